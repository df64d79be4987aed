// Dear ImGui for the window: its context, the SDL2 and OpenGL 3 back ends and the interface
// font. The game draws no ImGui windows; UiPainter paints on its draw lists.
#pragma once

#include <SDL.h>
#include <imgui.h>

#include <string>

namespace frontend::desktop {

class ImGuiLayer {
public:
    ImGuiLayer() = default;
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    bool Init(SDL_Window* window, SDL_GLContext context);
    // The interface font; ImGui's own small one when no TrueType font was found.
    ImFont* font() const { return font_; }

    void ProcessEvent(const SDL_Event& event);
    void BeginFrame();
    void EndFrame();

private:
    bool started_ = false, platform_ = false, renderer_ = false;
    ImFont* font_ = nullptr;
};

}  // namespace frontend::desktop
