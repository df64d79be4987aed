#include "FigureRig.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "graphics/Mat4.h"

namespace content {

using engine::Vec3;

namespace {

// Two axes square to `along`: across (as near to x as it can be) and the other way.
void Frame(Vec3 along, Vec3& across, Vec3& other) {
    const Vec3 reference = std::abs(along.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    across = (reference - along * engine::Dot(reference, along)).Normalized();
    other = engine::Cross(along, across).Normalized();
}

}  // namespace

void SkinBuilder::Tube(const std::vector<Ring>& rings, int subMesh, int sides) {
    if (rings.size() < 2 || sides < 3 || subMesh < 0)
        return;
    // An even count keeps a tube on the middle line alike left and right.
    sides += sides % 2;
    if (triangles_.size() <= static_cast<std::size_t>(subMesh))
        triangles_.resize(static_cast<std::size_t>(subMesh) + 1);
    auto& out = triangles_[static_cast<std::size_t>(subMesh)];
    const auto first = static_cast<std::uint32_t>(positions_.size());
    const std::size_t n = rings.size();
    const auto weightOf = [&](const Ring& r) {
        graphics::BoneWeight w;
        w.bone[0] = static_cast<std::uint16_t>(std::max(r.bone, 0));
        w.weight[0] = 1;
        if (r.blendBone >= 0 && r.blend > 0) {
            w.bone[1] = static_cast<std::uint16_t>(r.blendBone);
            w.weight[0] = 1 - r.blend;
            w.weight[1] = r.blend;
        }
        return w;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 ahead = rings[std::min(i + 1, n - 1)].centre;
        const Vec3 behind = rings[i == 0 ? 0 : i - 1].centre;
        Vec3 across, other;
        Frame((ahead - behind).Normalized(), across, other);
        for (int s = 0; s < sides; ++s) {
            const float a =
                2 * engine::kPi * (static_cast<float>(s) + 0.5f) / static_cast<float>(sides);
            positions_.push_back(rings[i].centre + across * (std::cos(a) * rings[i].halfWidth) +
                                 other * (std::sin(a) * rings[i].halfHeight));
            uv_.push_back({static_cast<float>(s) / static_cast<float>(sides),
                           static_cast<float>(i) / static_cast<float>(n - 1)});
            weights_.push_back(weightOf(rings[i]));
        }
    }
    // Faces point away from the path (the caps away from the tube): wound so that the cross
    // product of their edges points out, as Mesh.h asks.
    const auto face = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) {
        const Vec3 normal =
            engine::Cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
        if (engine::Dot(normal, outward) < 0)
            std::swap(b, c);
        out.insert(out.end(), {a, b, c});
    };
    const auto at = [&](std::size_t ring, int side) {
        return first + static_cast<std::uint32_t>(ring * static_cast<std::size_t>(sides) +
                                                  static_cast<std::size_t>(side % sides));
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (int s = 0; s < sides; ++s) {
            const std::uint32_t a = at(i, s), b = at(i, s + 1), c = at(i + 1, s + 1),
                                d = at(i + 1, s);
            const Vec3 middle = (rings[i].centre + rings[i + 1].centre) * 0.5f;
            const Vec3 centroid = (positions_[a] + positions_[b] + positions_[c]) * (1.0f / 3);
            face(a, b, c, centroid - middle);
            face(a, c, d, (positions_[a] + positions_[c] + positions_[d]) * (1.0f / 3) - middle);
        }
    }
    // The two ends, fans around their first corner.
    for (const std::size_t end : {std::size_t{0}, n - 1}) {
        const Vec3 outward = end == 0 ? rings[0].centre - rings[1].centre
                                      : rings[n - 1].centre - rings[n - 2].centre;
        for (int s = 1; s + 1 < sides; ++s)
            face(at(end, 0), at(end, s), at(end, s + 1), outward);
    }
}

void SkinBuilder::Pair(const std::vector<Ring>& rings, int subMesh, int sides) {
    const std::size_t firstVertex = positions_.size();
    const std::size_t firstIndex = static_cast<std::size_t>(subMesh) < triangles_.size()
                                       ? triangles_[static_cast<std::size_t>(subMesh)].size()
                                       : 0;
    Tube(rings, subMesh, sides);
    if (positions_.size() == firstVertex)
        return;
    // The mirror image vertex for vertex, so that both sides are exactly alike; a bone named
    // "Left..." becomes its "Right..." twin.
    const auto twin = [&](std::uint16_t bone) {
        const std::string& name = skeleton_[bone].name;
        if (name.rfind("Left", 0) != 0)
            return bone;
        const std::string right = "Right" + name.substr(4);
        for (std::size_t b = 0; b < skeleton_.size(); ++b) {
            if (skeleton_[b].name == right)
                return static_cast<std::uint16_t>(b);
        }
        return bone;
    };
    const std::size_t count = positions_.size() - firstVertex;
    const auto offset = static_cast<std::uint32_t>(count);
    for (std::size_t v = firstVertex; v < firstVertex + count; ++v) {
        const Vec3 p = positions_[v];
        positions_.push_back({-p.x, p.y, p.z});
        uv_.push_back(uv_[v]);
        graphics::BoneWeight w = weights_[v];
        for (std::uint16_t& b : w.bone)
            b = twin(b);
        weights_.push_back(w);
    }
    // A mirror turns the winding over: each copied triangle runs the other way.
    auto& out = triangles_[static_cast<std::size_t>(subMesh)];
    const std::size_t end = out.size();
    for (std::size_t i = firstIndex; i < end; i += 3)
        out.insert(out.end(), {out[i] + offset, out[i + 2] + offset, out[i + 1] + offset});
}

graphics::MeshRef SkinBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<graphics::Mesh>(std::move(name));
    mesh->SetVertices(positions_);
    mesh->SetUV(uv_);
    for (std::size_t s = 0; s < triangles_.size(); ++s)
        mesh->SetTriangles(triangles_[s], static_cast<int>(s));
    std::vector<graphics::Mat4> bindposes;
    bindposes.reserve(skeleton_.size());
    for (const BonePlace& bone : skeleton_)
        bindposes.push_back(graphics::Mat4::Translation(bone.at * -1));
    mesh->SetSkin(weights_, std::move(bindposes));
    return mesh;
}

std::vector<engine::Handle<engine::GameObject>> AddBones(engine::GameObject& root,
                                                         const Skeleton& skeleton) {
    std::vector<engine::GameObject*> made;
    std::vector<engine::Handle<engine::GameObject>> bones;
    for (const BonePlace& place : skeleton) {
        const bool top = place.parent < 0;
        engine::GameObject& parent = top ? root : *made[static_cast<std::size_t>(place.parent)];
        const Vec3 from = top ? Vec3{0, 0, 0} : skeleton[static_cast<std::size_t>(place.parent)].at;
        engine::GameObject& bone = root.engine().CreateObject(place.name, &parent.transform());
        bone.transform().SetLocalPosition(place.at - from);
        made.push_back(&bone);
        bones.emplace_back(bone);
    }
    return bones;
}

engine::GameObject* FindBelow(engine::GameObject& root, std::string_view name) {
    for (engine::Transform* child : root.transform().children()) {
        engine::GameObject& object = child->gameObject();
        if (object.name() == name)
            return &object;
        if (engine::GameObject* found = FindBelow(object, name))
            return found;
    }
    return nullptr;
}

std::vector<engine::Handle<engine::GameObject>> FindBones(engine::GameObject& root,
                                                          const Skeleton& skeleton) {
    std::vector<engine::Handle<engine::GameObject>> bones;
    engine::GameObject* top = skeleton.empty() ? nullptr : FindBelow(root, skeleton[0].name);
    if (!top)
        return {};
    for (const BonePlace& place : skeleton) {
        engine::GameObject* bone = place.name == top->name() ? top : FindBelow(*top, place.name);
        if (!bone)
            return {};
        bones.emplace_back(*bone);
    }
    return bones;
}

graphics::SkinnedMeshRenderer& AddSkinnedChild(
    engine::GameObject& owner, std::string name, graphics::MeshRef mesh,
    std::vector<graphics::MaterialRef> materials,
    std::vector<engine::Handle<engine::GameObject>> bones) {
    engine::GameObject& child = owner.engine().CreateObject(std::move(name), &owner.transform());
    auto& skinned = child.AddComponent<graphics::SkinnedMeshRenderer>();
    skinned.sharedMesh = std::move(mesh);
    skinned.materials = std::move(materials);
    skinned.bones = std::move(bones);
    return skinned;
}

}  // namespace content
