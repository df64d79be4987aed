/*
 * Finds the scene objects that count as figures by name or tag and measures a flat,
 * heading-aligned rectangle around each one's meshes. One list of renderers is fetched up front
 * and filtered per figure, and the corners of each mesh's bounds are projected onto the figure's
 * right and forward axes to grow an extent. That extent becomes a center and two half-axis
 * vectors. Nothing is kept between calls, so the result follows the scene as it stands.
 */
#include "BlobShadows.h"

#include <algorithm>
#include <array>
#include <limits>

#include "FigureMeshes.h"
#include "graphics/Mat4.h"
#include "graphics/Renderer.h"

namespace frontend::desktop {

namespace {

constexpr std::string_view kShadowTags[] = {"Animal", "Player", "Ally"};
// A little wider than the figure, as the light is soft; just above the ground it stands on.
constexpr float kMargin = 1.15f;
constexpr float kLift = 0.02f;

// The figure's extent along its own right (x) and forward (y) axes, from its origin.
struct Extent {
    // The limits start reversed, so the first point added sets both ends, and minX still above
    // maxX means no point was ever added.
    float minX = std::numeric_limits<float>::max(), maxX = -std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max(), maxY = -std::numeric_limits<float>::max();
    bool empty() const { return minX > maxX; }
    void Add(float x, float y) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
};

void AddRenderer(const graphics::Renderer& r, engine::Vec3 origin, engine::Vec3 right,
                 engine::Vec3 forward, Extent& extent) {
    const graphics::MeshRef mesh = r.DrawnMesh();
    if (!mesh || mesh->vertices().empty())
        return;
    const engine::Transform& t = r.transform();
    const graphics::Mat4 model = graphics::Mat4::TRS(t.position(), t.rotation(), t.lossyScale());
    // Measures the corners of the bounds rather than every vertex, which is cheaper but can come
    // out larger than the mesh itself.
    for (const engine::Vec3 corner : Corners(mesh->bounds(), model)) {
        const engine::Vec3 offset = corner - origin;
        extent.Add(engine::Dot(offset, right), engine::Dot(offset, forward));
    }
}

}  // namespace

bool CastsBlobShadow(const engine::GameObject& object) {
    if (object.name() == "Horse")
        return true;
    return std::any_of(std::begin(kShadowTags), std::end(kShadowTags),
                       [&](std::string_view tag) { return object.CompareTag(tag); });
}

std::vector<BlobShadow> FindBlobShadows(const engine::Engine& engine) {
    const std::vector<graphics::Renderer*> renderers =
        engine.FindObjectsOfType<graphics::Renderer>();
    std::vector<BlobShadow> shadows;
    engine.ForEachObject([&](engine::GameObject& object) {
        if (!object.activeInHierarchy() || !CastsBlobShadow(object))
            return;
        const engine::Transform& t = object.transform();
        // Flat on the ground: only the figure's heading counts, not its pitch.
        const engine::Vec3 forward = engine::OnGround(t.rotation() * engine::Vec3::Forward());
        // A figure pointing almost straight up or down leaves no heading on the ground, and
        // normalizing so short a vector would give a meaningless direction.
        if (forward.SqrLength() < 1e-6f)
            return;
        const engine::Vec3 ahead = forward.Normalized();
        const engine::Vec3 right = engine::Cross(engine::Vec3::Up(), ahead);
        const engine::Vec3 origin = t.position();
        Extent extent;
        for (const graphics::Renderer* r : renderers) {
            if (r->enabled() && IsBelow(r->transform(), t))
                AddRenderer(*r, origin, right, ahead, extent);
        }
        if (extent.empty())
            return;
        // The origin need not be the middle of the meshes. With x from -0.4 to 0.6 the center
        // moves 0.1 to the right, and the half width is 0.5 * 1.15 = 0.575.
        const float midX = (extent.minX + extent.maxX) / 2, midY = (extent.minY + extent.maxY) / 2;
        engine::Vec3 center = origin + right * midX + ahead * midY;
        // The height comes from the figure's origin, not from its meshes, so a leg lifted in
        // animation does not raise the patch.
        center.y = origin.y + kLift;
        shadows.push_back({center, right * ((extent.maxX - extent.minX) / 2 * kMargin),
                           ahead * ((extent.maxY - extent.minY) / 2 * kMargin)});
    });
    return shadows;
}

}  // namespace frontend::desktop
