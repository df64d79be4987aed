#include "ImGuiLayer.h"

#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <filesystem>

namespace frontend::desktop {

namespace {

// Baked large: scaled down it stays sharp on every window size.
constexpr float kFontPixels = 48;

// Debian's fonts-dejavu-core; other systems keep it in one of these places too.
constexpr const char* kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
};

ImFont* LoadFont(ImGuiIO& io) {
    for (const char* path : kFontPaths) {
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            if (ImFont* font = io.Fonts->AddFontFromFileTTF(path, kFontPixels))
                return font;
        }
    }
    return io.Fonts->AddFontDefault();
}

}  // namespace

ImGuiLayer::~ImGuiLayer() {
    if (renderer_)
        ImGui_ImplOpenGL3_Shutdown();
    if (platform_)
        ImGui_ImplSDL2_Shutdown();
    if (started_)
        ImGui::DestroyContext();
}

bool ImGuiLayer::Init(SDL_Window* window, SDL_GLContext context) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    started_ = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of ImGui's own to remember between runs
    io.LogFilename = nullptr;
    font_ = LoadFont(io);
    platform_ = ImGui_ImplSDL2_InitForOpenGL(window, context);
    renderer_ = platform_ && ImGui_ImplOpenGL3_Init("#version 330 core");
    return renderer_;
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiLayer::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace frontend::desktop
