#include "VideoAds.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sdk {

namespace {

// These tables are indexed by enum value, so a new enum value needs its name at the same position.
constexpr std::array<std::string_view, 4> kInitErrors{"UNKNOWN", "INTERNAL_ERROR",
                                                      "INVALID_ARGUMENT", "AD_BLOCKER_DETECTED"};
constexpr std::array<std::string_view, 6> kLoadErrors{
    "UNKNOWN", "INITIALIZE_FAILED", "INTERNAL_ERROR", "INVALID_ARGUMENT", "NO_FILL", "TIMEOUT"};
constexpr std::array<std::string_view, 8> kShowErrors{
    "UNKNOWN",          "NOT_INITIALIZED", "NOT_READY",       "VIDEO_PLAYER_ERROR",
    "INVALID_ARGUMENT", "NO_CONNECTION",   "ALREADY_SHOWING", "INTERNAL_ERROR"};
constexpr std::array<std::string_view, 3> kCompletions{"SKIPPED", "COMPLETED", "UNKNOWN"};

// The enums list their values in the order of these names.
template <std::size_t N, typename E>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    // The bounds check makes a value outside the table read "UNKNOWN"; a negative one turns into a
    // huge index and is caught as well.
    const auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : std::string_view("UNKNOWN");
}

}  // namespace

std::string_view ToString(VideoInitError error) {
    return NameOf(kInitErrors, error);
}
std::string_view ToString(VideoLoadError error) {
    return NameOf(kLoadErrors, error);
}
std::string_view ToString(VideoShowError error) {
    return NameOf(kShowErrors, error);
}
std::string_view ToString(VideoShowCompletion state) {
    return NameOf(kCompletions, state);
}

VideoAds::VideoAds(engine::Engine& engine) : engine_(engine) {}

// The job on the SDK thread only queues the callback, so the state changed inside callbacks stays
// on the main thread.
void VideoAds::Later(double delay, std::function<void()> callback) {
    dispatcher_.After(engine_.time().unscaledTime(), delay,
                      [this, callback = std::move(callback)] { dispatcher_.ToMain(callback); });
}

void VideoAds::Initialize(std::string gameId, bool testMode, VideoInitListener listener) {
    // An empty identifier changes no state, so a network initialised earlier stays usable after
    // this failure.
    if (gameId.empty()) {
        Later(kAnswerSeconds, [listener] {
            if (listener.OnInitializationFailed)
                listener.OnInitializationFailed(VideoInitError::INVALID_ARGUMENT,
                                                "the game identifier is empty");
        });
        return;
    }
    gameId_ = std::move(gameId);
    testMode_ = testMode;
    initialising_ = true;
    // Until this answer arrives initialized_ is not set by this call, so a Load or Show made
    // straight after a first Initialize is refused.
    Later(kAnswerSeconds, [this, listener] {
        initialising_ = false;
        initialized_ = true;
        if (listener.OnInitializationComplete)
            listener.OnInitializationComplete();
    });
}

void VideoAds::Load(std::string placement, VideoLoadListener listener) {
    // The check is made at the time of the call, not when the answer is due. The refusal has no
    // delay but still goes through the dispatcher, so the listener never runs inside Load.
    if (!initialized_) {
        Later(0, [placement, listener] {
            if (listener.OnFailedToLoad)
                listener.OnFailedToLoad(placement, VideoLoadError::INITIALIZE_FAILED,
                                        "the network is not initialised");
        });
        return;
    }
    switch (fill_) {
        case Fill::Fill:
            Later(kAnswerSeconds, [this, placement, listener] {
                // The placement is marked before the listener runs, so OnAdLoaded can call Show
                // directly. It is a flag, not a count: two loads of one placement still allow only
                // one show.
                loaded_[placement] = true;
                if (listener.OnAdLoaded)
                    listener.OnAdLoaded(placement);
            });
            break;
        case Fill::Fail:
            Later(kAnswerSeconds, [placement, listener] {
                if (listener.OnFailedToLoad)
                    listener.OnFailedToLoad(placement, VideoLoadError::NO_FILL,
                                            "no fill for placement " + placement);
            });
            break;
        case Fill::Never:
            // Neither listener function is called, so a caller that needs an answer has to keep
            // its own timeout.
            break;
    }
}

bool VideoAds::IsLoaded(std::string_view placement) const {
    const auto it = loaded_.find(placement);
    // Using find keeps the query from adding an entry; a placement that was used up stays in the
    // map as false.
    return it != loaded_.end() && it->second;
}

void VideoAds::Show(std::string placement, VideoShowListener listener) {
    // The checks run in order and the first that applies gives the error: with a video up, an
    // unloaded placement reports ALREADY_SHOWING, not NOT_READY. A non-empty `why` marks the
    // refusal, so each branch must set one.
    VideoShowError error = VideoShowError::UNKNOWN;
    std::string why;
    if (!initialized_) {
        error = VideoShowError::NOT_INITIALIZED;
        why = "the network is not initialised";
    } else if (!showing_.empty()) {
        error = VideoShowError::ALREADY_SHOWING;
        why = "another video is showing";
    } else if (!IsLoaded(placement)) {
        error = VideoShowError::NOT_READY;
        why = "placement " + placement + " is not ready";
    }
    if (!why.empty()) {
        Later(0, [placement, listener, error, why] {
            if (listener.OnShowFailure)
                listener.OnShowFailure(placement, error, why);
        });
        return;
    }
    // From here the placement can be loaded again while its video plays, ready for the next show.
    loaded_[placement] = false;  // a shown video is used up
    showing_ = placement;
    countdown_ = kPlaySeconds;
    showListener_ = listener;
    // The start is heard at a later delivery, but showing_ is already set, so a second Show in the
    // same frame is refused.
    Later(0, [placement, listener] {
        if (listener.OnShowStart)
            listener.OnShowStart(placement);
    });
}

std::optional<ShownAd> VideoAds::Showing() const {
    if (showing_.empty())
        return std::nullopt;
    return ShownAd{AdKind::Video, AdPosition::Absolute, 0, 0, {}, true, countdown_};
}

bool VideoAds::WatchShown() {
    if (showing_.empty())
        return false;
    // The countdown is not consulted: watching counts as completed however much time was left.
    Complete(VideoShowCompletion::COMPLETED);
    return true;
}

bool VideoAds::CloseShown() {
    if (showing_.empty())
        return false;
    // Closing with 2 seconds left gives SKIPPED; once the countdown has reached zero the same call
    // gives COMPLETED.
    Complete(countdown_ <= 0 ? VideoShowCompletion::COMPLETED : VideoShowCompletion::SKIPPED);
    return true;
}

void VideoAds::Complete(VideoShowCompletion state) {
    const std::string placement = std::move(showing_);
    // The screen is freed before the listener is told, so OnShowComplete can show another loaded
    // placement without being refused. Moved-from strings have an unspecified value, hence the
    // explicit clear.
    showing_.clear();
    countdown_ = 0;
    VideoShowListener listener = std::move(showListener_);
    showListener_ = {};
    Later(0, [placement, listener, state] {
        if (listener.OnShowComplete)
            listener.OnShowComplete(placement, state);
    });
}

void VideoAds::DeliverCallbacks() {
    // Clamped at zero: with 0.3 seconds left, a frame of 0.5 gives 0, not -0.2. Counting precedes
    // delivery, so a video shown by a callback loses no time in that frame.
    if (!showing_.empty())
        countdown_ = std::max(0.0f, countdown_ - engine_.time().unscaledDeltaTime());
    dispatcher_.Deliver(engine_.time().unscaledTime());
}

void VideoAds::EndFrame() {
    dispatcher_.Flush();
}

void VideoAds::Restart() {
    // Queued answers are dropped before the state is reset, so an old load cannot mark a placement
    // as ready in the new run. The game must initialise again; the fill setting is kept.
    dispatcher_.Clear();
    initialized_ = false;
    initialising_ = false;
    loaded_.clear();
    showing_.clear();
    showListener_ = {};
    countdown_ = 0;
}

}  // namespace sdk
