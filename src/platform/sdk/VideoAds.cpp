#include "VideoAds.h"

#include <algorithm>
#include <utility>

namespace sdk {

std::string_view ToString(VideoInitError error) {
    switch (error) {
        case VideoInitError::UNKNOWN:
            return "UNKNOWN";
        case VideoInitError::INTERNAL_ERROR:
            return "INTERNAL_ERROR";
        case VideoInitError::INVALID_ARGUMENT:
            return "INVALID_ARGUMENT";
        case VideoInitError::AD_BLOCKER_DETECTED:
            return "AD_BLOCKER_DETECTED";
    }
    return "UNKNOWN";
}

std::string_view ToString(VideoLoadError error) {
    switch (error) {
        case VideoLoadError::UNKNOWN:
            return "UNKNOWN";
        case VideoLoadError::INITIALIZE_FAILED:
            return "INITIALIZE_FAILED";
        case VideoLoadError::INTERNAL_ERROR:
            return "INTERNAL_ERROR";
        case VideoLoadError::INVALID_ARGUMENT:
            return "INVALID_ARGUMENT";
        case VideoLoadError::NO_FILL:
            return "NO_FILL";
        case VideoLoadError::TIMEOUT:
            return "TIMEOUT";
    }
    return "UNKNOWN";
}

std::string_view ToString(VideoShowError error) {
    switch (error) {
        case VideoShowError::UNKNOWN:
            return "UNKNOWN";
        case VideoShowError::NOT_INITIALIZED:
            return "NOT_INITIALIZED";
        case VideoShowError::NOT_READY:
            return "NOT_READY";
        case VideoShowError::VIDEO_PLAYER_ERROR:
            return "VIDEO_PLAYER_ERROR";
        case VideoShowError::INVALID_ARGUMENT:
            return "INVALID_ARGUMENT";
        case VideoShowError::NO_CONNECTION:
            return "NO_CONNECTION";
        case VideoShowError::ALREADY_SHOWING:
            return "ALREADY_SHOWING";
        case VideoShowError::INTERNAL_ERROR:
            return "INTERNAL_ERROR";
    }
    return "UNKNOWN";
}

std::string_view ToString(VideoShowCompletion state) {
    switch (state) {
        case VideoShowCompletion::SKIPPED:
            return "SKIPPED";
        case VideoShowCompletion::COMPLETED:
            return "COMPLETED";
        case VideoShowCompletion::UNKNOWN:
            return "UNKNOWN";
    }
    return "UNKNOWN";
}

VideoAds::VideoAds(engine::Engine& engine) : engine_(engine) {}

void VideoAds::Later(double delay, std::function<void()> callback) {
    dispatcher_.After(engine_.time().unscaledTime(), delay,
                      [this, callback = std::move(callback)] { dispatcher_.ToMain(callback); });
}

void VideoAds::Initialize(std::string gameId, bool testMode, VideoInitListener listener) {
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
    Later(kAnswerSeconds, [this, listener] {
        initialising_ = false;
        initialized_ = true;
        if (listener.OnInitializationComplete)
            listener.OnInitializationComplete();
    });
}

void VideoAds::Load(std::string placement, VideoLoadListener listener) {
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
            break;
    }
}

bool VideoAds::IsLoaded(std::string_view placement) const {
    const auto it = loaded_.find(placement);
    return it != loaded_.end() && it->second;
}

void VideoAds::Show(std::string placement, VideoShowListener listener) {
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
    loaded_[placement] = false;  // a shown video is used up
    showing_ = placement;
    countdown_ = kPlaySeconds;
    showListener_ = listener;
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
    Complete(VideoShowCompletion::COMPLETED);
    return true;
}

bool VideoAds::CloseShown() {
    if (showing_.empty())
        return false;
    Complete(countdown_ <= 0 ? VideoShowCompletion::COMPLETED : VideoShowCompletion::SKIPPED);
    return true;
}

void VideoAds::Complete(VideoShowCompletion state) {
    const std::string placement = std::move(showing_);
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
    if (!showing_.empty())
        countdown_ = std::max(0.0f, countdown_ - engine_.time().unscaledDeltaTime());
    dispatcher_.Deliver(engine_.time().unscaledTime());
}

void VideoAds::Restart() {
    dispatcher_.Clear();
    initialized_ = false;
    initialising_ = false;
    loaded_.clear();
    showing_.clear();
    showListener_ = {};
    countdown_ = 0;
}

}  // namespace sdk
