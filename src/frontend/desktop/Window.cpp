#include "Window.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace frontend::desktop {

namespace {

// A variable that is set but empty counts as missing, so DISPLAY="" alone gives false.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// SDL falls back to drivers that draw where no one sees (when DISPLAY names no server, say):
// the game would run unseen for ever, holding the save. They are taken only when the player
// names one through SDL's own variable.
bool ShowsNothing(std::string_view driver) {
    constexpr std::array<std::string_view, 3> kUnseen = {"offscreen", "dummy", "evdev"};
    for (const std::string_view unseen : kUnseen) {
        if (driver == unseen)
            return true;
    }
    return false;
}

bool DriverAsked() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && *asked;
}

std::string DisplayName() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (x11 && *x11)
        return x11;
    return wayland ? wayland : "";
}

}  // namespace

// The context goes before the window it was created for. Each step is guarded, because Open may
// have stopped before creating either.
Window::~Window() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    // The window is the last of SDL in the process: SDL_Quit also closes the session bus
    // connection SDL opened for the desktop's services.
    if (videoStarted_)
        SDL_Quit();
}

// Returns false so that Open can record the reason and leave in one statement.
bool Window::Fail(std::string why) {
    error_ = std::move(why);
    return false;
}

bool Window::Open(const char* title, app::WindowSize size, bool vsync) {
    if (!HasDisplay()) {
        noDisplay_ = true;
        return Fail("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        noDisplay_ = true;
        return Fail(std::string("cannot open the display: ") + SDL_GetError());
    }
    videoStarted_ = true;
    if (const char* driver = SDL_GetCurrentVideoDriver();
        !DriverAsked() && (!driver || ShowsNothing(driver))) {
        noDisplay_ = true;
        return Fail("cannot open the display " + DisplayName() + ": no X or Wayland server there");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_)
        return Fail(std::string("cannot create the window: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_)
        return Fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    return true;
}

engine::Vec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Vec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

app::WindowSize Window::displaySize() const {
    SDL_DisplayMode mode{};
    // A negative index means SDL could not tell which display the window is on; display 0 is asked
    // instead.
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0 || mode.w < 1)
        return {};
    return {mode.w, mode.h};
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0)
        return 0;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

bool Window::fullScreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of SDL_WINDOW_FULLSCREEN, so this test is
    // true for either kind of full screen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullScreen(bool on) {
    // Asks SDL for the present state instead of keeping a flag, and does nothing when the window
    // is already in the wanted mode.
    if (on != fullScreen())
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace frontend::desktop
