// The game's window: SDL2 with an OpenGL 3.3 core context, resizable, with a full-screen mode
// on the desktop's own resolution.
#pragma once

#include <SDL.h>

#include <string>

#include "app/WindowSize.h"
#include "engine/Math.h"

namespace frontend::desktop {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window; false with the reason in error(). `noDisplay` tells the caller that
    // there is no screen to open it on (no X or Wayland display), as opposed to a driver fault.
    bool Open(const char* title, app::WindowSize size, bool vsync);
    const std::string& error() const { return error_; }
    bool noDisplay() const { return noDisplay_; }

    SDL_Window* sdl() const { return window_; }
    SDL_GLContext context() const { return context_; }
    // Window (event) pixels and framebuffer pixels; they differ on high-density screens.
    engine::Vec2 size() const;
    engine::Vec2 drawableSize() const;
    // The desktop's resolution, where full screen goes.
    app::WindowSize displaySize() const;
    // Frames a second the screen shows; 0 when it does not say.
    int refreshRate() const;

    bool fullScreen() const;
    void SetFullScreen(bool on);
    void Swap() { SDL_GL_SwapWindow(window_); }

private:
    bool Fail(std::string why);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool videoStarted_ = false;
    bool noDisplay_ = false;
    std::string error_;
};

}  // namespace frontend::desktop
