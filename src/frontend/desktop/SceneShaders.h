// The renderer's GLSL, in the subset OpenGL 3.3 core and OpenGL ES 3.0 share (ShaderProgram
// puts the version line in front).
//
// [SECTION] lit      flat-shaded meshes in their material colour and texture pattern, sun and
//                    ambient light, fog
// [SECTION] sky      a gradient from the haze at the horizon to the sky colour overhead
// [SECTION] shadow   the soft patch under an animal
#pragma once

namespace frontend::desktop {

// [SECTION] lit ---------------------------------------------------------------------------------

// Meshes and the shadow patches: world position for the light and fog, the mesh's own for the
// texture patterns and the patch's falloff.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 restPosition;  // where a skinned mesh's vertex is at rest
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec3 localPosition;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    localPosition = restPosition;
    gl_Position = viewProjection * world;
}
)";

// Fog modes: 0 off, 1 linear, 2 exponential, 3 exponential squared (graphics::Fog).
inline constexpr const char* kFogFunction = R"(
uniform int fogMode;
uniform vec4 fogParams;  // start, end, density
float Visibility(float d) {
    if (fogMode == 1) {
        if (fogParams.y <= fogParams.x) return d < fogParams.x ? 1.0 : 0.0;
        return clamp((fogParams.y - d) / (fogParams.y - fogParams.x), 0.0, 1.0);
    }
    if (fogMode == 2) return clamp(exp(-fogParams.z * d), 0.0, 1.0);
    if (fogMode == 3) { float k = fogParams.z * d; return clamp(exp(-k * k), 0.0, 1.0); }
    return 1.0;
}
)";

// The materials' texture patterns (TexturePattern in ProceduralTextures.h, by number), painted
// from the mesh's own coordinates in metres so that they stay on a figure as it moves and bends.
// Each gives how much of the accent colour covers the point.
inline constexpr const char* kPatternFunction = R"(
uniform int pattern;
uniform float cellsPerMetre;
float Hash(vec3 cell) {
    return fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
}
float Band(float x) {
    return step(0.5, fract(x));
}
float Accent(vec3 p) {
    vec3 q = p * cellsPerMetre;
    if (pattern == 1) {
        // One ball per cell, nudged off the middle so that they do not line up; a flat face
        // cuts them into round patches of many sizes, soft at the rim.
        vec3 cell = floor(q);
        vec3 nudge = vec3(Hash(cell), Hash(cell + 17.0), Hash(cell + 31.0)) - 0.5;
        float d = length(fract(q) - 0.5 - nudge * 0.2);
        return 1.0 - smoothstep(0.28, 0.4, d);
    }
    if (pattern == 2) {
        // Rows and columns at half strength each: where both cross, the full accent.
        return 0.5 * (Band(q.y) + Band(q.x + q.z));
    }
    if (pattern == 3) {
        float rib = fract(q.x + q.y + q.z);
        return 0.45 * smoothstep(0.2, 0.5, rib) * (1.0 - smoothstep(0.5, 0.8, rib));
    }
    if (pattern == 4) {
        // Along the mesh's length (z): a band tinted towards the thread within one cell of
        // the middle line, the seams' dashes in the thread itself a little further out.
        float across = abs(q.x);
        float band = 1.0 - step(1.0, across);
        float seam = step(1.6, across) * (1.0 - step(1.9, across)) * Band(q.z * 1.5);
        return max(band * 0.3, seam);
    }
    return 0.0;
}
)";

// The same for the surfaces without a pattern, most of the world: under a software renderer the
// pattern's branches cost every pixel, taken or not.
inline constexpr const char* kNoPatternFunction = R"(
float Accent(vec3 p) {
    return 0.0;
}
)";

// The face normal from the slope of the surface on screen: every triangle is one flat facet,
// whatever normals the mesh carries, which is the low-poly look of the game.
inline constexpr const char* kLitFragment = R"(
in vec3 worldPosition;
in vec3 localPosition;
uniform vec4 albedo;
uniform vec3 accent;
uniform vec3 cameraPosition;
uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 ambient;
uniform vec3 fogColor;
out vec4 color;
float Visibility(float d);
float Accent(vec3 p);
void main() {
    vec3 n = normalize(cross(dFdx(worldPosition), dFdy(worldPosition)));
    vec3 toCamera = cameraPosition - worldPosition;
    if (dot(n, toCamera) < 0.0) n = -n;
    float sun = max(dot(n, toSun), 0.0);
    // A little light from the sky above fills the faces the sun misses.
    float sky = 0.5 + 0.5 * n.y;
    vec3 surface = mix(albedo.rgb, accent, Accent(localPosition));
    vec3 lit = surface * (ambient * (0.6 + 0.6 * sky) + sunColor * sun);
    float seen = Visibility(length(toCamera));
    color = vec4(mix(fogColor, lit, seen), albedo.a);
}
)";

// [SECTION] sky ---------------------------------------------------------------------------------

inline constexpr const char* kSkyVertex = R"(
out vec2 ndc;
void main() {
    // One triangle that covers the viewport.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    ndc = corner * 2.0 - 1.0;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(
in vec2 ndc;
uniform vec3 right;
uniform vec3 up;
uniform vec3 forward;
uniform vec2 lens;  // tan(fov / 2) * aspect, tan(fov / 2)
uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 below;  // under the horizon, where no ground was drawn
out vec4 color;
void main() {
    vec3 view = normalize(forward + right * ndc.x * lens.x + up * ndc.y * lens.y);
    vec3 sky = mix(horizon, zenith, smoothstep(0.0, 0.45, view.y));
    vec3 ground = mix(horizon, below, smoothstep(0.0, 0.04, -view.y));
    color = vec4(view.y >= 0.0 ? sky : ground, 1.0);
}
)";

// [SECTION] shadow ------------------------------------------------------------------------------

// The patch is the unit quad in x and z (-0.5..0.5), dark in the middle, fading to its rim.
inline constexpr const char* kShadowFragment = R"(
in vec3 localPosition;
uniform float darkness;
out vec4 color;
void main() {
    float r = length(localPosition.xz * 2.0);
    color = vec4(0.0, 0.0, 0.0, darkness * (1.0 - smoothstep(0.3, 1.0, r)));
}
)";

}  // namespace frontend::desktop
