// The second video-ad network's SDK stand-in, a subsystem of the engine: initialise with a
// game identifier and a test-mode flag, ask whether it is initialised, load a placement by
// name and show it. Every answer goes to the listener given with the call, on the main loop
// (see Dispatcher.h), with the network's error kinds and completion states. A placement
// loads or fails as the "video" fill setting says; a shown placement plays until the player
// watches it to its end (completed) or closes it early (skipped), and is then used up.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "AdFill.h"
#include "AdTypes.h"
#include "Dispatcher.h"
#include "engine/Engine.h"
#include "engine/Subsystem.h"

namespace sdk {

enum class VideoInitError { UNKNOWN, INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED };
enum class VideoLoadError {
    UNKNOWN,
    INITIALIZE_FAILED,
    INTERNAL_ERROR,
    INVALID_ARGUMENT,
    NO_FILL,
    TIMEOUT
};
enum class VideoShowError {
    UNKNOWN,
    NOT_INITIALIZED,
    NOT_READY,
    VIDEO_PLAYER_ERROR,
    INVALID_ARGUMENT,
    NO_CONNECTION,
    ALREADY_SHOWING,
    INTERNAL_ERROR
};
enum class VideoShowCompletion { SKIPPED, COMPLETED, UNKNOWN };

// The names of the values, as the network spells them.
std::string_view ToString(VideoInitError error);
std::string_view ToString(VideoLoadError error);
std::string_view ToString(VideoShowError error);
std::string_view ToString(VideoShowCompletion state);

struct VideoInitListener {
    std::function<void()> OnInitializationComplete;
    std::function<void(VideoInitError, const std::string&)> OnInitializationFailed;
};

struct VideoLoadListener {
    std::function<void(const std::string& placement)> OnAdLoaded;
    std::function<void(const std::string& placement, VideoLoadError, const std::string&)>
        OnFailedToLoad;
};

struct VideoShowListener {
    std::function<void(const std::string& placement, VideoShowError, const std::string&)>
        OnShowFailure;
    std::function<void(const std::string& placement)> OnShowStart;
    std::function<void(const std::string& placement)> OnShowClick;
    std::function<void(const std::string& placement, VideoShowCompletion)> OnShowComplete;
};

class VideoAds final : public engine::Subsystem {
public:
    static constexpr double kAnswerSeconds = 0.5;
    static constexpr float kPlaySeconds = 30;

    explicit VideoAds(engine::Engine& engine);

    void Initialize(std::string gameId, bool testMode, VideoInitListener listener);
    bool isInitialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }
    void Load(std::string placement, VideoLoadListener listener);
    void Show(std::string placement, VideoShowListener listener);
    bool IsLoaded(std::string_view placement) const;

    // Applies to loads asked for from now on ("video" of the ad fills).
    void SetFill(Fill fill) { fill_ = fill; }
    Fill fill() const { return fill_; }

    // The placement on screen, or nothing.
    std::optional<ShownAd> Showing() const;
    const std::string& showingPlacement() const { return showing_; }
    // The player watches the video on screen to its end, or closes it early; false when none.
    bool WatchShown();
    bool CloseShown();

    void DeliverCallbacks() override;
    void EndFrame() override;
    void Restart() override;

private:
    void Later(double delay, std::function<void()> callback);
    void Complete(VideoShowCompletion state);

    engine::Engine& engine_;
    Dispatcher dispatcher_;
    Fill fill_ = Fill::Fill;
    bool initialized_ = false;
    bool initialising_ = false;
    std::string gameId_;
    bool testMode_ = false;
    std::map<std::string, bool, std::less<>> loaded_;  // placement -> ready to show
    std::string showing_;
    float countdown_ = 0;
    VideoShowListener showListener_;
};

}  // namespace sdk
