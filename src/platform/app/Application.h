// Application services the game asks of the platform: opening links, quitting, the screen
// (size, full screen, orientation), frame rate, quality level, the operating system, internet
// reachability, and pause/resume. The game sets and reads these; the front ends act on them
// (the desktop opens the links, closes on quit, resizes its window) and report the device.
//
//     auto& application = engine.AddSubsystem<app::Application>(engine);
//
// [SECTION] links and quitting
// [SECTION] screen
// [SECTION] frame rate and quality
// [SECTION] device
// [SECTION] pause and resume
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Reachability.h"
#include "ScreenOrientation.h"
#include "engine/Engine.h"
#include "engine/Subsystem.h"

namespace app {

struct Resolution {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const Resolution&) const = default;
};

class Application final : public engine::Subsystem {
public:
    static constexpr Resolution kDefaultScreen{1280, 720};
    static constexpr Resolution kDefaultDisplay{1920, 1080};
    static constexpr int kDefaultQualityLevel = 3;
    static constexpr int kDefaultFrameRate = -1;  // the platform's own rate

    explicit Application(engine::Engine& engine);

    // [SECTION] links and quitting -------------------------------------------------------------

    // Logs the link and records it; the desktop front end opens what it finds here.
    void OpenURL(std::string url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // [SECTION] screen -------------------------------------------------------------------------

    int screenWidth() const { return screen_.width; }
    int screenHeight() const { return screen_.height; }
    Resolution screen() const { return screen_; }
    bool fullScreen() const { return fullScreen_; }
    // The game asks for a window size and mode. Sizes below 1 are logged and ignored.
    void SetResolution(int width, int height, bool fullScreen);
    void SetFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }
    // The front end reports the size it really has (a window resized by the player).
    void SetScreenSize(int width, int height);
    // The display's own resolution (full screen uses it).
    Resolution currentResolution() const { return display_; }
    void SetDisplayResolution(int width, int height);
    ScreenOrientation orientation() const { return orientation_; }
    void SetOrientation(ScreenOrientation orientation) { orientation_ = orientation; }

    // [SECTION] frame rate and quality ---------------------------------------------------------

    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Levels 0 ("Very Low") to 5 ("Ultra").
    int qualityLevel() const { return qualityLevel_; }
    const std::vector<std::string>& qualityNames() const { return qualityNames_; }
    const std::string& qualityName() const { return qualityNames_[qualityLevel_]; }
    // Out of range is logged and clamped to the nearest level.
    void SetQualityLevel(int level);

    // [SECTION] device -------------------------------------------------------------------------

    // Like "Android OS 11 / API-30 (RP1A.200720.012)".
    const std::string& operatingSystem() const { return operatingSystem_; }
    void SetOperatingSystem(std::string description) { operatingSystem_ = std::move(description); }
    Reachability internetReachability() const { return reachability_; }
    void SetInternetReachability(Reachability reachability) { reachability_ = reachability; }

    // [SECTION] pause and resume ---------------------------------------------------------------

    bool paused() const { return paused_; }
    // The application goes to the background (true) or comes back (false): every active
    // behaviour hears OnApplicationPause. Setting the state it already has does nothing.
    void SetPaused(bool paused);

    // A restart is a new run on the same device: quit, pause, orientation, frame rate and
    // quality go back to their defaults; the screen, device, reachability and the record of
    // opened links stay.
    void Restart() override;

private:
    engine::Engine& engine_;
    std::vector<std::string> openedUrls_;
    bool quitRequested_ = false;
    Resolution screen_ = kDefaultScreen;
    Resolution display_ = kDefaultDisplay;
    bool fullScreen_ = false;
    ScreenOrientation orientation_ = ScreenOrientation::AutoRotation;
    int targetFrameRate_ = kDefaultFrameRate;
    std::vector<std::string> qualityNames_;
    int qualityLevel_ = kDefaultQualityLevel;
    std::string operatingSystem_ = "Android OS 11 / API-30 (RP1A.200720.012)";
    Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
    bool paused_ = false;
};

}  // namespace app
