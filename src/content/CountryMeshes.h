// Low-poly meshes the countryside is made of, beyond the plain shapes of graphics::Primitives:
// a batch that merges many placed copies into one mesh (a whole fence or forest is one draw and
// one object), a gable roof, and a height field for rolling ground.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "graphics/Mesh.h"

namespace content {

// Copies of meshes, each placed, turned about y and scaled, merged into one mesh of several
// sub-meshes (one per material). Scales are taken by magnitude, so a copy is never turned
// inside out.
class MeshBatch {
public:
    // Every sub-mesh of `mesh` goes into sub-mesh `subMesh` of the batch.
    void Add(const graphics::Mesh& mesh, engine::Vec3 position, float yawDegrees = 0,
             engine::Vec3 scale = engine::Vec3::One(), int subMesh = 0);
    bool empty() const { return positions_.empty(); }
    graphics::MeshRef Build(std::string name) const;

private:
    std::vector<engine::Vec3> positions_;
    std::vector<engine::Vec3> normals_;
    std::vector<engine::Vec2> uv_;
    std::vector<std::vector<std::uint32_t>> triangles_;
};

// A roof of two slopes meeting in a ridge along z: size.x across its eaves, size.y from the eaves
// to the ridge, size.z along it. Centred like the primitives: eaves at -size.y / 2.
graphics::MeshRef GableRoof(engine::Vec3 size);

// Square ground `size` metres across, centred on the origin, of `cells` by `cells` quads; each
// corner at the height `height(x, z)`. Each triangle goes into the sub-mesh `region(x, z)` gives
// for its centre (clamped to 0..regions - 1), so regions take their own materials.
struct HeightFieldShape {
    float size = 100;
    int cells = 10;
    std::function<float(float, float)> height;
    std::function<int(float, float)> region;
    int regions = 1;
};
graphics::MeshRef HeightField(const HeightFieldShape& shape);

}  // namespace content
