// Draws the 3D scene from the active camera (graphics::Camera::Current), then from every inset
// camera (a minimap) into its corner over it: the sky, every mesh
// renderer lit and flat-shaded in its material's colour and texture pattern (ProceduralTextures)
// with the scene's fog (the animals' figures in the poses of their animators, FigurePoses), and
// the blob shadows under them. Needs a current OpenGL 3.3 context.
#pragma once

#include <string>
#include <vector>

#include "FigurePoses.h"
#include "MeshCache.h"
#include "ProceduralTextures.h"
#include "RenderQuality.h"
#include "ShaderProgram.h"
#include "Viewport.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "graphics/Camera.h"
#include "graphics/DrawList.h"
#include "graphics/Renderer.h"

namespace frontend::desktop {

// What the sky shader looks through: the view's axes in the world.
struct SkyView {
    engine::Vec3 right, up, forward;
};
struct SkyColors {
    engine::Color zenith, horizon, below;
};

class SceneRenderer {
public:
    // Builds the shaders; false (with the reason in error()) when the driver refuses them.
    bool Init();
    const std::string& error() const { return error_; }

    // Draws into the viewport; without a camera (the menus) only a backdrop sky is shown.
    void Draw(engine::Engine& engine, const Viewport& viewport);

private:
    void DrawView(engine::Engine& engine, const graphics::Camera& camera, const Viewport& viewport);
    void DrawSky(const SkyView& view, float fieldOfView, float aspect, const SkyColors& colors);
    void DrawMeshes(engine::Engine& engine, const graphics::Camera& camera,
                    const graphics::Mat4& viewProjection, RenderQuality quality);
    void DrawShadows(const engine::Engine& engine, const graphics::Mat4& viewProjection);

    // The lit shader and where its per-draw values go (-1 for a value a build does not use).
    struct LitShader {
        ShaderProgram program;
        GLint model = -1, albedo = -1, accent = -1, pattern = -1, cellsPerMetre = -1;
        bool Build(const std::string& fragment, std::string& error);
    };

    // Two builds of it: the plain one for surfaces without a texture pattern skips the
    // pattern's work, which a software renderer would pay on every pixel.
    LitShader plain_;
    LitShader patterned_;
    ShaderProgram sky_;
    ShaderProgram shadow_;
    GLuint emptyArray_ = 0;  // the sky's triangle needs a vertex array bound, but no data
    graphics::MeshRef shadowQuad_;
    MeshCache meshes_;
    graphics::DrawList drawList_;
    FigurePoses poses_;
    std::vector<engine::Vec3> skinnedVertices_;  // reused from one skinned mesh to the next
    ProceduralTextures textures_;
    std::string error_;
};

}  // namespace frontend::desktop
