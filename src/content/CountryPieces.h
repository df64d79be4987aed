// The pieces the countryside's maps are built of: colliders where a merged mesh shows the
// thing, rail fences, flat strips on the ground and broadleaf trees, each merged into a batch
// (CountryMeshes.h) so that a whole fence or wood is one draw.
#pragma once

#include <string>
#include <vector>

#include "CountryMeshes.h"
#include "engine/GameObject.h"
#include "graphics/Material.h"
#include "graphics/Mesh.h"

namespace content {

// The shapes the pieces are made of, made once per build.
struct CountryShapes {
    graphics::MeshRef cube;
    graphics::MeshRef trunk;
    graphics::MeshRef crown;
    graphics::MeshRef frond;
    graphics::MeshRef bale;

    CountryShapes();
};

// A collider only: what the horse bumps into where a merged mesh shows the thing.
engine::GameObject& AddSolid(engine::GameObject& parent, std::string name, engine::Vec3 center,
                             engine::Vec3 size, float yaw = 0);

// A rail fence from a to b on the ground: posts every 2.5 m and two rails, merged into `look`;
// one thin collider along it.
void AddFenceRun(engine::GameObject& parent, MeshBatch& look, const CountryShapes& shapes,
                 engine::Vec2 a, engine::Vec2 b);

// A flat strip on the ground from a to b, `width` wide, overlapping its ends by half its width
// so that strips meeting at a corner leave no gap.
void AddStrip(MeshBatch& batch, const CountryShapes& shapes, engine::Vec2 a, engine::Vec2 b,
              float width, float top);

// A broadleaf tree of the farm and the meadow: a short trunk (sub-mesh 0) and a round low-poly
// crown (sub-mesh 1).
void AddFarmTree(MeshBatch& batch, const CountryShapes& shapes, engine::Vec3 at, float size);

// A child of `parent` showing the merged batch, one material per sub-mesh.
engine::GameObject& AddBatch(engine::GameObject& parent, std::string name, const MeshBatch& batch,
                             std::vector<graphics::MaterialRef> materials);

}  // namespace content
