#include "UserConsent.h"

#include <array>
#include <utility>

namespace sdk {

namespace {

// The order must match ConsentMode, because both conversions use the position as the enum value:
// "no-form" at index 2 is ConsentMode::NoForm.
constexpr std::array<std::string_view, 6> kModeNames{"not-required", "required",   "no-form",
                                                     "update-error", "load-error", "dismiss-error"};

}  // namespace

// Only an exact, case-sensitive match is accepted; other text gives nullopt, leaving the fallback
// to the caller.
std::optional<ConsentMode> ParseConsentMode(std::string_view text) {
    for (std::size_t i = 0; i < kModeNames.size(); ++i) {
        if (kModeNames[i] == text)
            return static_cast<ConsentMode>(i);
    }
    return std::nullopt;
}

std::string_view ToString(ConsentMode mode) {
    return kModeNames[static_cast<std::size_t>(mode)];
}

std::string_view ToString(ConsentStatus status) {
    constexpr std::array<std::string_view, 4> kNames{"Unknown", "NotRequired", "Required",
                                                     "Obtained"};
    const auto i = static_cast<std::size_t>(status);
    // A value outside the enum reads as "Unknown" instead of indexing past the array.
    return i < kNames.size() ? kNames[i] : kNames[0];
}

// An empty callback is replaced by one that does nothing, since an empty onDismissed_ would mean
// that no form is on screen and DismissForm would return false.
void ConsentForm::Show(ConsentCallback onDismissed) {
    // One form at a time: a second show replaces the first one's callback, as the form on
    // screen is the same.
    sdk_.onDismissed_ = onDismissed ? std::move(onDismissed) : [](std::optional<FormError>) {};
}

UserConsent::UserConsent(engine::Engine& engine) : engine_(engine) {}

void UserConsent::Later(std::function<void()> callback) {
    dispatcher_.After(engine_.time().unscaledTime(), kAnswerSeconds,
                      [this, callback = std::move(callback)] { dispatcher_.ToMain(callback); });
}

void UserConsent::Update(const ConsentRequestParameters& request, ConsentCallback onUpdated) {
    lastRequest_ = request;
    const ConsentMode mode = mode_;
    Later([this, mode, onUpdated = std::move(onUpdated)] {
        // A failed update leaves the status and the form flag from any earlier update untouched.
        if (mode == ConsentMode::UpdateError) {
            if (onUpdated)
                onUpdated(FormError{2, "Error making request: network unavailable."});
            return;
        }
        // LoadError still reports a form as available and consent as required; the failure appears
        // only when the form is loaded. NoForm gives no form and a status of NotRequired.
        formAvailable_ = mode != ConsentMode::NoForm;
        // A consent given earlier in the run stays given.
        if (status_ != ConsentStatus::Obtained) {
            const bool required = mode == ConsentMode::Required ||
                                  mode == ConsentMode::DismissError ||
                                  mode == ConsentMode::LoadError;
            status_ = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
        }
        if (onUpdated)
            onUpdated(std::nullopt);
    });
}

void UserConsent::LoadConsentForm(
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> onLoaded) {
    const ConsentMode mode = mode_;
    Later([this, mode, onLoaded = std::move(onLoaded)] {
        if (!onLoaded)
            return;
        if (mode == ConsentMode::LoadError || mode == ConsentMode::NoForm) {
            onLoaded(nullptr, FormError{3, "Form unavailable: no form configured."});
            return;
        }
        onLoaded(std::make_shared<ConsentForm>(*this), std::nullopt);
    });
}

bool UserConsent::DismissForm() {
    if (!onDismissed_)
        return false;
    ConsentCallback done = std::move(onDismissed_);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly. The form
    // is off screen from here, although its answer comes 0.3 seconds later.
    onDismissed_ = nullptr;
    const ConsentMode mode = mode_;
    Later([this, mode, done = std::move(done)] {
        if (mode == ConsentMode::DismissError) {
            done(FormError{5, "Form dismissal failed: internal error."});
            return;
        }
        // Only a required consent becomes obtained; dismissing a form under NotRequired leaves the
        // status alone. With DismissError the status stays Required, so the form can be loaded and
        // shown again.
        if (status_ == ConsentStatus::Required)
            status_ = ConsentStatus::Obtained;
        done(std::nullopt);
    });
    return true;
}

void UserConsent::DeliverCallbacks() {
    dispatcher_.Deliver(engine_.time().unscaledTime());
}

void UserConsent::EndFrame() {
    dispatcher_.Flush();
}

void UserConsent::Restart() {
    // Pending answers go first, so none from before the restart can change the state reset below.
    // The mode is kept.
    dispatcher_.Clear();
    onDismissed_ = nullptr;
    formAvailable_ = false;
    lastRequest_.reset();
    // The status is kept on the device across runs; a new run asks again all the same.
    status_ = status_ == ConsentStatus::Obtained ? status_ : ConsentStatus::Unknown;
}

}  // namespace sdk
