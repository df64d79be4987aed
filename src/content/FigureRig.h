// The figure generator: a skeleton of named bones, and a low-poly skin of tubes around it, each
// ring of a tube weighted to one bone or blended between two. A horse, a foal, a rider, the
// tack and the countryside's animals are all drawn from it: their shapes are lists of rings.
//
// Everything is given in the figure's own frame at rest (x right, y up, z forward, metres, the
// origin at its feet); bones rest unturned, so a bone's bind pose is the step from its rest
// position back to the origin.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "graphics/Material.h"
#include "graphics/Mesh.h"
#include "graphics/SkinnedMeshRenderer.h"

namespace content {

// One bone of a skeleton: its name, its parent and where it rests.
struct BonePlace {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for the skeleton's root
    engine::Vec3 at;  // rest position in the figure's frame
};

using Skeleton = std::vector<BonePlace>;

// One cross-section of a tube: an ellipse `halfWidth` across and `halfHeight` the other way,
// square to the tube's path. Its vertices follow `bone`, or `bone` and `blendBone` mixed by
// `blend` (0: all `bone`).
struct Ring {
    engine::Vec3 centre;
    float halfWidth = 0;
    float halfHeight = 0;
    int bone = 0;
    int blendBone = -1;
    float blend = 0;
};

class SkinBuilder {
public:
    explicit SkinBuilder(const Skeleton& skeleton) : skeleton_(skeleton) {}

    // A closed tube through `rings` (two or more) of `sides` facets (an odd count is rounded
    // up), in sub-mesh `subMesh`.
    void Tube(const std::vector<Ring>& rings, int subMesh, int sides = 8);
    // The same tube and its mirror image across x = 0 (legs, ears, eyes).
    void Pair(const std::vector<Ring>& rings, int subMesh, int sides = 8);
    // A mesh weighted to the skeleton's bones, with one bind pose per bone.
    graphics::MeshRef Build(std::string name) const;

private:
    const Skeleton& skeleton_;
    std::vector<engine::Vec3> positions_;
    std::vector<engine::Vec2> uv_;
    std::vector<graphics::BoneWeight> weights_;
    std::vector<std::vector<std::uint32_t>> triangles_;
};

// The bones as objects under `root`, each a child of its parent bone, in skeleton order.
std::vector<engine::Handle<engine::GameObject>> AddBones(engine::GameObject& root,
                                                         const Skeleton& skeleton);
// The bones of `skeleton` found by name below `root`; empty when one is missing.
std::vector<engine::Handle<engine::GameObject>> FindBones(engine::GameObject& root,
                                                          const Skeleton& skeleton);

// A child of `owner` named `name` drawing `mesh` bent by `bones`.
graphics::SkinnedMeshRenderer& AddSkinnedChild(
    engine::GameObject& owner, std::string name, graphics::MeshRef mesh,
    std::vector<graphics::MaterialRef> materials,
    std::vector<engine::Handle<engine::GameObject>> bones);

// The object named `name` at any depth below `root`, or nullptr.
engine::GameObject* FindBelow(engine::GameObject& root, std::string_view name);

}  // namespace content
