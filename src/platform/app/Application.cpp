/*
 * Holds the requests the game makes of the platform and the device facts reported back to it. Most
 * calls only validate, log and store, leaving the front end to read the result. SetPaused is the
 * exception, as it also passes the change on to the engine.
 */
#include "Application.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/EngineInternal.h"

namespace app {

Application::Application(engine::Engine& engine)
    : engine_(engine), qualityNames_{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"} {}

void Application::OpenURL(std::string url) {
    engine_.log().Info(fmt::format("application: open URL {}", url));
    openedUrls_.push_back(std::move(url));
}

void Application::Quit() {
    engine_.log().Info("application: quit");
    quitRequested_ = true;
}

void Application::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) {
        // Nothing is stored on this path, so the full-screen mode keeps its old value along with
        // the size.
        engine_.log().Error(
            fmt::format("application: resolution {} x {} is not a size; kept {} x {}", width,
                        height, screen_.width, screen_.height));
        return;
    }
    screen_ = {width, height};
    fullScreen_ = fullScreen;
}

void Application::SetScreenSize(int width, int height) {
    if (width < 1 || height < 1) {
        engine_.log().Error(
            fmt::format("application: screen size {} x {} is not a size; ignored", width, height));
        return;
    }
    screen_ = {width, height};
}

void Application::SetDisplayResolution(int width, int height) {
    if (width < 1 || height < 1) {
        engine_.log().Error(fmt::format(
            "application: display resolution {} x {} is not a size; ignored", width, height));
        return;
    }
    display_ = {width, height};
}

void Application::SetQualityLevel(int level) {
    const int last = static_cast<int>(qualityNames_.size()) - 1;
    // A level of 9 becomes 5 and -2 becomes 0, which keeps qualityLevel_ a valid index for
    // qualityName().
    const int clamped = std::clamp(level, 0, last);
    if (clamped != level) {
        engine_.log().Error(
            fmt::format("application: quality level {} does not exist; using {} ({})", level,
                        clamped, qualityNames_[clamped]));
    }
    qualityLevel_ = clamped;
}

void Application::SetPaused(bool paused) {
    if (paused_ == paused)
        return;
    // Stored before the engine is told, so code that runs during the notification already reads
    // the new state.
    paused_ = paused;
    engine_.log().Info(paused ? "application: paused" : "application: resumed");
    engine::Internals(engine_).SetApplicationPaused(paused);
}

void Application::Restart() {
    quitRequested_ = false;
    // Set directly, not through SetPaused, so a restart neither logs a resume nor notifies the
    // engine.
    paused_ = false;
    orientation_ = ScreenOrientation::AutoRotation;
    targetFrameRate_ = kDefaultFrameRate;
    qualityLevel_ = kDefaultQualityLevel;
}

}  // namespace app
