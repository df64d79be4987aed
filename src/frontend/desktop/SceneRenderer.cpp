#include "SceneRenderer.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "BlobShadows.h"
#include "ProceduralTextures.h"
#include "SceneShaders.h"
#include "app/Application.h"
#include "engine/Math.h"
#include "graphics/Camera.h"
#include "graphics/Cameras.h"
#include "graphics/Primitives.h"
#include "graphics/RenderSettings.h"
#include "graphics/SkinnedMeshRenderer.h"

namespace frontend::desktop {

namespace {

// Where the sun stands (towards it), and its light. High and a little to the side, so that the
// tops and one flank of every shape are lit and the facets read apart.
const engine::Vec3 kToSun = engine::Vec3{0.45f, 1.0f, -0.35f}.Normalized();
constexpr engine::Color kSunColor{0.78f, 0.74f, 0.66f, 1};
// What a renderer without a material shows: a neutral clay.
constexpr engine::Color kFallbackColor{0.75f, 0.72f, 0.70f, 1};
constexpr float kShadowDarkness = 0.55f;

void SetColor3(GLint at, engine::Color c) {
    glUniform3f(at, c.r, c.g, c.b);
}
void SetVec3(GLint at, engine::Vec3 v) {
    glUniform3f(at, v.x, v.y, v.z);
}
// The matrix goes over untransposed, so Mat4 has to hold its numbers column by column, as
// DrawShadows fills it.
void SetMatrix(GLint at, const graphics::Mat4& m) {
    glUniformMatrix4fv(at, 1, GL_FALSE, m.m.data());
}

engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The menus' backdrop: a clear sky over a distant meadow, seen looking a little upwards so that
// the horizon runs low behind the buttons.
constexpr SkyColors kMenuSky{
    {0.20f, 0.45f, 0.78f, 1}, {0.74f, 0.87f, 0.95f, 1}, {0.33f, 0.58f, 0.25f, 1}};
// The forward axis rises 15 degrees (sine 0.259, cosine 0.966). With the 60 degree view that Draw
// passes, the horizon falls tan 15 / tan 30 = 0.46 below the middle in -1..1, about a quarter of
// the height from the bottom.
const SkyView kMenuView{engine::Vec3::Right(), engine::Vec3{0, 0.966f, -0.259f},
                        engine::Vec3{0, 0.259f, 0.966f}};

// The sky material's colour overhead, the haze at the horizon (the fog's colour, so that far
// hills melt into it); without a sky material, the camera's own background all over.
SkyColors SkyOf(const graphics::RenderSettings* settings, const graphics::Camera& camera) {
    if (!settings || !settings->skybox()) {
        const engine::Color c = camera.backgroundColor;
        return {c, c, c};
    }
    const engine::Color zenith = settings->skybox()->color;
    // Without fog the haze is the zenith moved 35% towards white: a channel of 0.2 becomes 0.2 +
    // 0.8 * 0.35 = 0.48.
    const engine::Color horizon =
        settings->fogEnabled() ? settings->fog().color : Mix(zenith, {1, 1, 1, 1}, 0.35f);
    return {zenith, horizon, horizon};
}

// The numbers have to match the fogMode branches in kFogFunction; missing settings count as no
// fog.
int FogModeNumber(const graphics::RenderSettings* settings) {
    if (!settings || !settings->fogEnabled())
        return 0;
    switch (settings->fog().mode) {
        case graphics::FogMode::Linear:
            return 1;
        case graphics::FogMode::Exponential:
            return 2;
        case graphics::FogMode::ExponentialSquared:
            return 3;
    }
    return 0;
}

}  // namespace

bool SceneRenderer::LitShader::Build(const std::string& fragment, std::string& error) {
    if (!program.Build(kMeshVertex, fragment)) {
        error = "lit shader: " + program.error();
        return false;
    }
    // Locations stay fixed once the program is linked, so they are looked up once here. A uniform
    // the build lacks gives -1, which glUniform calls ignore; that lets DrawMeshes set the pattern
    // values on the plain build too.
    model = program.Uniform("model");
    albedo = program.Uniform("albedo");
    accent = program.Uniform("accent");
    pattern = program.Uniform("pattern");
    cellsPerMetre = program.Uniform("cellsPerMetre");
    return true;
}

bool SceneRenderer::Init() {
    // kLitFragment only declares Visibility and Accent, so each build needs the fog function and
    // exactly one Accent in front of it.
    if (!plain_.Build(std::string(kFogFunction) + kNoPatternFunction + kLitFragment, error_) ||
        !patterned_.Build(std::string(kFogFunction) + kPatternFunction + kLitFragment, error_))
        return false;
    if (!sky_.Build(kSkyVertex, kSkyFragment)) {
        error_ = "sky shader: " + sky_.error();
        return false;
    }
    if (!shadow_.Build(kMeshVertex, kShadowFragment)) {
        error_ = "shadow shader: " + shadow_.error();
        return false;
    }
    glGenVertexArrays(1, &emptyArray_);
    shadowQuad_ = graphics::Primitives::Plane({1, 1});
    return true;
}

void SceneRenderer::Draw(engine::Engine& engine, const Viewport& viewport) {
    glEnable(GL_SCISSOR_TEST);
    if (const graphics::Camera* camera = graphics::Camera::Current(engine)) {
        DrawView(engine, *camera, viewport);
        // The insets (a minimap) over the view, each into its own part of it.
        if (const auto* cameras = engine.TryGet<graphics::Cameras>()) {
            for (const graphics::Camera* inset : cameras->Insets())
                DrawView(engine, *inset, InsetViewport(viewport, *inset));
        }
    } else {
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
        glClearDepth(1);
        glClear(GL_DEPTH_BUFFER_BIT);
        // Menus have no camera: they stand on an evening sky over the meadow.
        DrawSky(kMenuView, 60,
                static_cast<float>(viewport.width) / static_cast<float>(viewport.height), kMenuSky);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    meshes_.Sweep();
}

void SceneRenderer::DrawView(engine::Engine& engine, const graphics::Camera& camera,
                             const Viewport& viewport) {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearDepth(1);
    glClear(GL_DEPTH_BUFFER_BIT);
    const float aspect = static_cast<float>(viewport.width) / static_cast<float>(viewport.height);
    const graphics::Mat4 viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
    const SkyColors sky = SkyOf(engine.TryGet<graphics::RenderSettings>(), camera);
    const engine::Quat turn = camera.transform().rotation();
    DrawSky(
        {turn * engine::Vec3::Right(), turn * engine::Vec3::Up(), turn * engine::Vec3::Forward()},
        camera.fieldOfView, aspect, sky);
    const auto* app = engine.TryGet<app::Application>();
    const RenderQuality quality =
        RenderQualityFor(app ? app->qualityLevel() : app::Application::kDefaultQualityLevel);
    DrawMeshes(engine, camera, viewProjection, quality);
    if (quality.shadows)
        DrawShadows(engine, viewProjection);
}

void SceneRenderer::DrawSky(const SkyView& view, float fieldOfView, float aspect,
                            const SkyColors& colors) {
    const float tanHalf = std::tan(fieldOfView * engine::kDeg2Rad / 2);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    sky_.Use();
    SetVec3(sky_.Uniform("right"), view.right);
    SetVec3(sky_.Uniform("up"), view.up);
    SetVec3(sky_.Uniform("forward"), view.forward);
    glUniform2f(sky_.Uniform("lens"), tanHalf * aspect, tanHalf);
    SetColor3(sky_.Uniform("zenith"), colors.zenith);
    SetColor3(sky_.Uniform("horizon"), colors.horizon);
    SetColor3(sky_.Uniform("below"), colors.below);
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void SceneRenderer::DrawMeshes(engine::Engine& engine, const graphics::Camera& camera,
                               const graphics::Mat4& viewProjection, RenderQuality quality) {
    const graphics::RenderSettings* settings = engine.TryGet<graphics::RenderSettings>();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the engine's front faces run clockwise (graphics/Mesh.h)
    const engine::Color ambient =
        settings ? settings->ambientLight() : graphics::RenderSettings::Values{}.ambientLight;
    for (const LitShader* shader : {&plain_, &patterned_}) {
        const ShaderProgram& lit = shader->program;
        lit.Use();
        SetMatrix(lit.Uniform("viewProjection"), viewProjection);
        SetVec3(lit.Uniform("cameraPosition"), camera.transform().position());
        SetVec3(lit.Uniform("toSun"), kToSun);
        SetColor3(lit.Uniform("sunColor"), kSunColor);
        SetColor3(lit.Uniform("ambient"), ambient);
        glUniform1i(lit.Uniform("fogMode"), FogModeNumber(settings));
        if (settings) {
            const graphics::Fog& fog = settings->fog();
            glUniform4f(lit.Uniform("fogParams"), fog.start, fog.end, fog.density, 0);
            SetColor3(lit.Uniform("fogColor"), fog.color);
        }
    }
    const LitShader* inUse = &patterned_;
    drawList_.Gather(engine);
    poses_.Update(engine);
    // Skinned meshes are bent on the CPU, once a renderer, into world space.
    std::unordered_map<const graphics::Renderer*, bool> skinned;
    for (const graphics::DrawItem& item : drawList_.items()) {
        const graphics::Renderer* renderer = item.renderer.get();
        auto known = skinned.find(renderer);
        if (known == skinned.end()) {
            const auto* skin = dynamic_cast<const graphics::SkinnedMeshRenderer*>(renderer);
            const bool bent = skin && skin->Skin(skinnedVertices_);
            if (bent)
                meshes_.UploadSkinned(renderer, item.mesh, skinnedVertices_);
            known = skinned.emplace(renderer, bent).first;
        }
        const GLsizei count = known->second ? meshes_.BindSkinned(renderer, item.subMesh)
                                            : meshes_.Bind(item.mesh, item.subMesh);
        if (count == 0)
            continue;
        const ProceduralLook look = item.material ? textures_.For(*item.material, engine.log())
                                                  : ProceduralLook{kFallbackColor, kFallbackColor};
        const LitShader* shader =
            look.pattern == TexturePattern::Plain || !quality.patterns ? &plain_ : &patterned_;
        if (shader != inUse) {
            shader->program.Use();
            inUse = shader;
        }
        glUniform4f(shader->albedo, look.base.r, look.base.g, look.base.b, look.base.a);
        SetColor3(shader->accent, look.accent);
        glUniform1i(shader->pattern, static_cast<int>(look.pattern));
        glUniform1f(shader->cellsPerMetre, look.cellsPerMetre);
        const graphics::Mat4* pose = poses_.For(renderer);
        SetMatrix(shader->model, known->second ? graphics::Mat4::Identity()
                                 : pose        ? *pose * item.model
                                               : item.model);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_CULL_FACE);
}

void SceneRenderer::DrawShadows(const engine::Engine& engine,
                                const graphics::Mat4& viewProjection) {
    const std::vector<BlobShadow> shadows = FindBlobShadows(engine);
    if (shadows.empty())
        return;
    const GLsizei count = meshes_.Bind(shadowQuad_, 0);
    glEnable(GL_DEPTH_TEST);
    // Patches are tested against the meshes' depth but leave none of their own, so overlapping
    // patches darken each other instead of cutting one another out.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Drawn over the ground they lie on, never through it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the patch towards the viewer; level with the ground it would fail
    // GL_LESS or flicker.
    glPolygonOffset(-1, -4);
    shadow_.Use();
    SetMatrix(shadow_.Uniform("viewProjection"), viewProjection);
    glUniform1f(shadow_.Uniform("darkness"), kShadowDarkness);
    const GLint model = shadow_.Uniform("model");
    for (const BlobShadow& s : shadows) {
        // The unit quad spans -0.5..0.5: twice the half sizes covers the patch.
        graphics::Mat4 m;
        const engine::Vec3 x = s.across * 2, z = s.along * 2;
        // Column by column: the quad's x axis, a plain up axis, its z axis, the centre. A half
        // size of 0.4 gives an axis of length 0.8, so the edge at 0.5 lands 0.4 from the centre.
        m.m = {x.x, x.y, x.z, 0, 0,          1,          0,          0,
               z.x, z.y, z.z, 0, s.center.x, s.center.y, s.center.z, 1};
        SetMatrix(model, m);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    // glClear obeys the depth mask, so leaving it off would make the next frame's depth clear do
    // nothing.
    glDepthMask(GL_TRUE);
}

}  // namespace frontend::desktop
