#include "StartMessage.h"

#include "Gl.h"

namespace frontend::desktop {

namespace {

constexpr Uint32 kShownMs = 8000;
constexpr Uint32 kFrameMs = 33;

// True while the player has not dismissed the message.
bool StillShown(ImGuiLayer& imgui) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        imgui.ProcessEvent(event);
        if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN ||
            event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONDOWN)
            return false;
    }
    return true;
}

}  // namespace

void ShowStartMessage(Window& window, ImGuiLayer& imgui, const std::string& text) {
    const Uint32 start = SDL_GetTicks();
    while (SDL_GetTicks() - start < kShownMs && StillShown(imgui)) {
        const engine::Vec2 drawable = window.drawableSize();
        glViewport(0, 0, static_cast<int>(drawable.x), static_cast<int>(drawable.y));
        glClearColor(0.05f, 0.06f, 0.05f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        imgui.BeginFrame();
        ImDrawList& draw = *ImGui::GetForegroundDrawList();
        ImFont* font = imgui.font();
        const float size = font->FontSize;
        const engine::Vec2 area = window.size();
        // A long save path would run off a small window: the line wraps inside a margin.
        const float wrap = area.x * 0.85f;
        const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, wrap, text.c_str());
        draw.AddText(font, size, ImVec2((area.x - extent.x) / 2, (area.y - extent.y) / 2),
                     IM_COL32(240, 240, 230, 255), text.c_str(), nullptr, wrap);
        imgui.EndFrame();
        window.Swap();
        SDL_Delay(kFrameMs);
    }
}

}  // namespace frontend::desktop
