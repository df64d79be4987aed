// The user-consent SDK stand-in, a subsystem of the engine: the consent-information update
// with its request parameters, whether a form is available, the consent status, loading the
// form and showing it with a dismissal callback. Answers come after a short delay on the SDK
// thread and reach the game on the main loop (see Dispatcher.h). The mode says what the
// region and the network make of it: consent not required, required, no form available, or
// an error at the update, the form load or the dismissal.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Dispatcher.h"
#include "engine/Engine.h"
#include "engine/Subsystem.h"

namespace sdk {

enum class ConsentMode { NotRequired, Required, NoForm, UpdateError, LoadError, DismissError };
std::optional<ConsentMode> ParseConsentMode(std::string_view text);
std::string_view ToString(ConsentMode mode);

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
// The status's own name, as the SDK spells it.
std::string_view ToString(ConsentStatus status);

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings debugSettings;
};

struct FormError {
    int errorCode = 0;
    std::string message;
};

using ConsentCallback = std::function<void(std::optional<FormError>)>;

class UserConsent;

class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
public:
    explicit ConsentForm(UserConsent& sdk) : sdk_(sdk) {}
    // Shows the form; `onDismissed` runs when the player closes it.
    void Show(ConsentCallback onDismissed);

private:
    UserConsent& sdk_;
};

class UserConsent final : public engine::Subsystem {
public:
    static constexpr double kAnswerSeconds = 0.3;

    explicit UserConsent(engine::Engine& engine);

    void Update(const ConsentRequestParameters& request, ConsentCallback onUpdated);
    // After a successful update.
    bool IsConsentFormAvailable() const { return formAvailable_; }
    ConsentStatus status() const { return status_; }
    void LoadConsentForm(
        std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> onLoaded);

    ConsentMode mode() const { return mode_; }
    // Applies to requests asked for from now on.
    void SetMode(ConsentMode mode) { mode_ = mode; }
    // The last update's request, as the SDK received it.
    const std::optional<ConsentRequestParameters>& lastRequest() const { return lastRequest_; }

    // A form is on screen.
    bool formShowing() const { return static_cast<bool>(onDismissed_); }
    // The player closes the form on screen; false when none is.
    bool DismissForm();

    void DeliverCallbacks() override;
    void EndFrame() override;
    void Restart() override;

private:
    friend class ConsentForm;
    // `callback` runs on the main loop after the SDK's answer time.
    void Later(std::function<void()> callback);

    engine::Engine& engine_;
    Dispatcher dispatcher_;
    ConsentMode mode_ = ConsentMode::NotRequired;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    std::optional<ConsentRequestParameters> lastRequest_;
    ConsentCallback onDismissed_;
};

}  // namespace sdk
