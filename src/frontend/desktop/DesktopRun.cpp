#include "DesktopRun.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "AdOverlay.h"
#include "ControllerPorts.h"
#include "DatedPath.h"
#include "DesktopInput.h"
#include "FullScreenKey.h"
#include "Gl.h"
#include "ImGuiLayer.h"
#include "LayoutFit.h"
#include "NameTags.h"
#include "PicturesFolder.h"
#include "RecordedMoves.h"
#include "Recording.h"
#include "RecordingMark.h"
#include "SceneRenderer.h"
#include "Screenshot.h"
#include "StartMessage.h"
#include "UiPainter.h"
#include "Window.h"
#include "app/Application.h"
#include "audio/sdl/SdlAudioOutput.h"
#include "content/Bootstrap.h"
#include "content/DeviceSetup.h"
#include "content/RunStart.h"
#include "engine/Engine.h"
#include "input/Input.h"

namespace frontend::desktop {

namespace {

// Screenshots are taken on a fixed step, so that N frames are the same game time on every
// machine, however fast it draws.
constexpr float kScreenshotStep = 1.0f / 60;

// Returns why the game cannot start, or an empty string.
std::string SetUpEngine(engine::Engine& engine, const DesktopOptions& options) {
    if (std::string why =
            content::StartRun(engine, {options.prefsPath, options.seed, !options.quiet});
        !why.empty())
        return why;
    if (options.clockStart)
        engine.clock().Fix(*options.clockStart);
    // Screenshots and scripts are silent: they run in tests and on machines without speakers.
    std::unique_ptr<audio::AudioOutput> sound;
    if (options.screenshotPath.empty() && !options.play)
        sound = std::make_unique<audio::sdl::SdlAudioOutput>(engine.log());
    content::Bootstrap(engine, std::move(sound));
    content::ApplyDeviceSetup(engine, options.device);
    if (!engine.HasScene(options.firstScene))
        return fmt::format("the game has no scene \"{}\" to start in", options.firstScene);
    return {};
}

Viewport ViewportOf(const LayoutFit& fit, engine::Vec2 drawable) {
    const engine::Rect area = fit.Area();
    // glViewport counts from the bottom.
    return {static_cast<int>(area.x + 0.5f),
            static_cast<int>(drawable.y - (area.y + area.height) + 0.5f),
            static_cast<int>(area.width + 0.5f), static_cast<int>(area.height + 0.5f)};
}

// Where F9 puts a recording: beside the save, in "recordings", else in the working folder.
std::filesystem::path RecordingsFolder(const std::string& prefsPath) {
    if (prefsPath.empty())
        return ".";
    return std::filesystem::path(prefsPath).parent_path() / "recordings";
}

class FrontEnd {
public:
    FrontEnd(engine::Engine& engine, Window& window, ImGuiLayer& imgui, SceneRenderer& renderer,
             ControllerPorts& controllers, const DesktopOptions& options)
        : engine_(engine),
          window_(window),
          imgui_(imgui),
          renderer_(renderer),
          controllers_(controllers),
          input_(engine),
          painter_(imgui.font()),
          ads_(engine),
          recording_(engine, [this](float seconds) { RunFrame(seconds); }),
          moves_(engine, recording_),
          recordingStart_{options.seed, options.device, options.clockStart},
          recordings_(RecordingsFolder(options.prefsPath)),
          beforeEvents_(options.beforeEvents) {}

    // One frame of the window, in this order:
    //   1. window events; presses on the ads and the consent form go to the SDKs (AdOverlay),
    //      the rest of what the player does to the game's input (DesktopInput), controllers
    //      come and go (ControllerPorts); while recording, to the recording as steps
    //      (RecordedMoves), each played at once with the frames it runs
    //   2. the held direction keys and sticks hold the HUD joystick and the camera pad
    //   3. the game's frame (input latched, simulation, OnGUI); while recording, only when no
    //      step ran frames, as a recorded `frame` of this frame's length
    //   4. F5 toggles full screen if the game's frame did not answer it; the window follows
    //      what the game asked for: full screen, the cursor, links, quitting
    //   5. drawing: the scene from the current camera, the interface on top, the ads over all
    // Returns false once the window closes or the game quits.
    bool Frame(float seconds) {
        if (beforeEvents_)
            beforeEvents_(engine_);
        if (!PumpEvents())
            return false;
        if (recording_.active()) {
            const std::int64_t before = recording_.framesRun();
            moves_.AfterEvents();
            if (recording_.framesRun() == before)
                recording_.Frame(seconds);
        } else {
            RunFrame(seconds);
        }
        return !engine_.Get<app::Application>().quitRequested();
    }

    void Present() {
        window_.Swap();
        drawnNotShown_ = false;
    }
    // A screenshot or a script drives the window: no links open, and F9 records nothing (the
    // script is the record already).
    void SetScripted() {
        opensLinks_ = false;
        recordKey_ = false;
    }

    // Records into `path` from now on; the game starts again from its save. Returns why it
    // cannot write there (it then records nothing), or an empty string.
    std::string StartRecording(const std::string& path) {
        input_.LetGo();
        moves_.Reset();
        std::string why = recording_.Start(path, recordingStart_);
        ads_.KeepBannerClicks(why.empty());
        if (!why.empty())
            engine_.log().Error(
                fmt::format("record: cannot write a recording to {}: {}", path, why));
        return why;
    }
    void StopRecording() {
        if (!recording_.active())
            return;
        moves_.Finish();
        recording_.Stop();
        ads_.KeepBannerClicks(false);
    }

private:
    LayoutFit WindowFit() const { return LayoutFit::For(window_.size()); }

    // Steps 2 to 5 of a frame; a frame drawn before is shown first, so that a step of several
    // frames shows each.
    void RunFrame(float seconds) {
        if (drawnNotShown_)
            Present();
        if (!recording_.active())
            input_.BeforeFrame(seconds);
        engine_.Frame(seconds);
        fullScreenKey_.AfterFrame(engine_.Get<app::Application>());
        FollowGame();
        Draw();
        drawnNotShown_ = true;
        if (screenshotAsked_) {
            screenshotAsked_ = false;
            SaveToPictures();
        }
    }

    void ToggleRecording() {
        if (recording_.active()) {
            StopRecording();
            return;
        }
        std::error_code error;
        std::filesystem::create_directories(recordings_, error);
        StartRecording(FreeDatedPath(recordings_, LocalNow(), ".script").string());
    }

    bool PumpEvents() {
        bool open = true;
        SDL_Event event;
        const LayoutFit fit = WindowFit();
        while (SDL_PollEvent(&event)) {
            imgui_.ProcessEvent(event);
            if (const std::string line = controllers_.Handle(event); !line.empty())
                engine_.log().Info(line);
            if (event.type == SDL_QUIT)
                open = false;
            if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) &&
                event.key.keysym.sym == DesktopInput::kRecordKey) {
                if (event.type == SDL_KEYDOWN && !event.key.repeat && recordKey_)
                    ToggleRecording();
                continue;
            }
            if (recording_.active()) {
                Record(event, fit);
                continue;
            }
            if (ads_.Handle(event, fit))
                continue;
            switch (input_.Handle(event, fit)) {
                case WindowAction::ToggleFullScreen:
                    fullScreenKey_.Pressed(engine_.Get<app::Application>());
                    break;
                case WindowAction::SaveScreenshot:
                    screenshotAsked_ = true;
                    break;
                case WindowAction::None:
                    break;
            }
        }
        return open;
    }

    // An event while recording: the ads overlay's answers are written as the steps that give
    // them, the rest becomes the player's moves.
    void Record(const SDL_Event& event, const LayoutFit& fit) {
        if (ads_.Handle(event, fit)) {
            if (const std::string answer = ads_.TakeAnswer(); !answer.empty())
                recording_.Note(answer);
            return;
        }
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == DesktopInput::kScreenshotKey &&
            !event.key.repeat)
            screenshotAsked_ = true;
        moves_.Handle(event, fit);
    }

    void FollowGame() {
        app::Application& app = engine_.Get<app::Application>();
        window_.SetFullScreen(app.fullScreen());
        SDL_ShowCursor(engine_.Get<input::Input>().cursorVisible() ? SDL_ENABLE : SDL_DISABLE);
        const auto& urls = app.openedUrls();
        for (; linksOpened_ < urls.size(); ++linksOpened_) {
            if (opensLinks_)
                SDL_OpenURL(urls[linksOpened_].c_str());
        }
    }

    // F12: the picture as drawn, before it is shown, into the player's pictures folder.
    void SaveToPictures() {
        const std::filesystem::path folder = UserPicturesFolder();
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::filesystem::path path = FreeScreenshotPath(folder, LocalNow());
        const engine::Vec2 size = window_.drawableSize();
        if (SaveScreenshot(path.string(), static_cast<int>(size.x), static_cast<int>(size.y))) {
            engine_.log().Info(fmt::format("desktop: screenshot saved to {}", path.string()));
        } else {
            engine_.log().Error(fmt::format("desktop: cannot save a screenshot in {}{}",
                                            folder.string(),
                                            error ? ": " + error.message() : std::string()));
        }
    }

    void Draw() {
        const engine::Vec2 drawable = window_.drawableSize();
        glViewport(0, 0, static_cast<int>(drawable.x), static_cast<int>(drawable.y));
        // The bars beside a layout that does not fill the window.
        glClearColor(0.05f, 0.06f, 0.05f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer_.Draw(engine_, ViewportOf(LayoutFit::For(drawable), drawable));
        imgui_.BeginFrame();
        PaintNameTags(engine_, WindowFit(), imgui_.font());
        painter_.SetHighlighted(input_.focusedByController());
        painter_.Paint(engine_, WindowFit());
        ads_.Paint(*ImGui::GetForegroundDrawList(), imgui_.font(), WindowFit());
        if (recording_.active())
            PaintRecordingMark(*ImGui::GetForegroundDrawList(), imgui_.font(), WindowFit(),
                               moves_.typing());
        imgui_.EndFrame();
    }

    engine::Engine& engine_;
    Window& window_;
    ImGuiLayer& imgui_;
    SceneRenderer& renderer_;
    ControllerPorts& controllers_;
    DesktopInput input_;
    UiPainter painter_;
    AdOverlay ads_;
    FullScreenKey fullScreenKey_;
    Recording recording_;
    RecordedMoves moves_;
    RecordingStart recordingStart_;
    std::filesystem::path recordings_;
    std::function<void(engine::Engine&)> beforeEvents_;
    std::size_t linksOpened_ = 0;
    bool opensLinks_ = true;
    bool recordKey_ = true;
    bool screenshotAsked_ = false;
    bool drawnNotShown_ = false;
};

int Screenshot(FrontEnd& frontEnd, const Window& window, const DesktopOptions& options,
               std::ostream& errors) {
    for (int frame = 1; frame <= options.frames; ++frame) {
        if (!frontEnd.Frame(kScreenshotStep))
            break;
        if (frame < options.frames)
            frontEnd.Present();
    }
    const engine::Vec2 size = window.drawableSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    if (!SaveScreenshot(options.screenshotPath, width, height)) {
        errors << fmt::format("meadow: cannot write the screenshot to {}\n",
                              options.screenshotPath);
        return kFailed;
    }
    std::printf("meadow: screenshot of %d x %d pixels written to %s\n", width, height,
                options.screenshotPath.c_str());
    return kDone;
}

// A script's frames: each frame is shown before the next one runs, so that a screenshot reads
// the frame just drawn, before it is shown.
class ScriptedFrames final : public WindowFrames {
public:
    ScriptedFrames(FrontEnd& frontEnd, const Window& window)
        : frontEnd_(frontEnd), window_(window) {}

    void Run(float seconds) override {
        if (drawn_)
            frontEnd_.Present();
        // Closing the window does not stop a script: it plays to its end or first failure.
        frontEnd_.Frame(seconds);
        drawn_ = true;
    }

    std::string Screenshot(const std::string& path) override {
        if (!drawn_)
            return "no frame has been drawn yet";
        const engine::Vec2 size = window_.drawableSize();
        if (!SaveScreenshot(path, static_cast<int>(size.x), static_cast<int>(size.y)))
            return fmt::format("cannot write the screenshot to {}", path);
        return {};
    }

    void Finish() {
        if (drawn_)
            frontEnd_.Present();
    }

private:
    FrontEnd& frontEnd_;
    const Window& window_;
    bool drawn_ = false;
};

int PlayScript(FrontEnd& frontEnd, engine::Engine& engine, const Window& window,
               const DesktopOptions& options) {
    ScriptedFrames frames(frontEnd, window);
    const int code = options.play(engine, frames);
    frames.Finish();
    std::fflush(stdout);
    return code;
}

// Frames are paced to the game's own frame rate when it sets one, else to the screen's; the swap
// waits for the screen too, but not everywhere (a virtual display), and a loop that never
// waits burns a core for nothing.
constexpr int kFallbackFrameRate = 60;

void Play(FrontEnd& frontEnd, const app::Application& app, const Window& window) {
    const int screenRate = window.refreshRate() > 0 ? window.refreshRate() : kFallbackFrameRate;
    const double tick = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (;;) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const float seconds = static_cast<float>(static_cast<double>(now - last) / tick);
        last = now;
        if (!frontEnd.Frame(seconds))
            return;
        frontEnd.Present();
        const int rate = app.targetFrameRate() > 0 ? app.targetFrameRate() : screenRate;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / tick;
        const double left = 1.0 / rate - spent;
        if (left > 0.001)
            SDL_Delay(static_cast<Uint32>(left * 1000));
    }
}

}  // namespace

int RunDesktop(const DesktopOptions& options, std::ostream& errors) {
    const bool screenshot = !options.screenshotPath.empty();
    // Screenshots and scripts run frames as fast as they are drawn.
    const bool paced = !screenshot && !options.play;
    Window window;
    if (!window.Open("Meadow", options.window, paced)) {
        if (window.noDisplay()) {
            errors << "meadow: cannot open a window: " << window.error()
                   << "; use --headless --script FILE to play without one\n";
            return kCannotStart;
        }
        errors << "meadow: " << window.error() << '\n';
        return kFailed;
    }
    SceneRenderer renderer;
    if (!renderer.Init()) {
        errors << "meadow: " << renderer.error() << '\n';
        return kFailed;
    }
    ImGuiLayer imgui;
    if (!imgui.Init(window.sdl(), window.context())) {
        errors << "meadow: Dear ImGui cannot draw in this window\n";
        return kFailed;
    }

    engine::Engine engine;
    if (const std::string why = SetUpEngine(engine, options); !why.empty()) {
        errors << "meadow: " << why << '\n';
        if (engine.prefs().HeldByAnotherGame() && paced)
            ShowStartMessage(window, imgui, why);
        return kCannotStart;
    }
    const app::WindowSize display = window.displaySize();
    engine.Get<app::Application>().SetDisplayResolution(display.width, display.height);
    engine.StartIn(options.firstScene);

    ControllerPorts controllers;
    if (!controllers.started())
        engine.log().Info("desktop: no game controllers: " + std::string(SDL_GetError()));
    FrontEnd frontEnd(engine, window, imgui, renderer, controllers, options);
    if (screenshot) {
        frontEnd.SetScripted();
        return Screenshot(frontEnd, window, options, errors);
    }
    if (options.play) {
        frontEnd.SetScripted();
        return PlayScript(frontEnd, engine, window, options);
    }
    if (!options.recordPath.empty()) {
        if (const std::string why = frontEnd.StartRecording(options.recordPath); !why.empty()) {
            errors << fmt::format("meadow: --record {}: {}\n", options.recordPath, why);
            return kCannotStart;
        }
    }
    Play(frontEnd, engine.Get<app::Application>(), window);
    frontEnd.StopRecording();
    std::fflush(stdout);
    return kDone;
}

}  // namespace frontend::desktop
