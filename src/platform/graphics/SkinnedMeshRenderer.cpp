#include "SkinnedMeshRenderer.h"

namespace graphics {

bool SkinnedMeshRenderer::CanSkin() const {
    if (!sharedMesh || sharedMesh->boneWeights().empty() || !sharedMesh->Problem().empty() ||
        bones.size() != sharedMesh->bindposes().size())
        return false;
    for (const auto& bone : bones) {
        if (!bone)
            return false;
    }
    return true;
}

std::vector<Mat4> SkinnedMeshRenderer::SkinMatrices() const {
    std::vector<Mat4> out;
    if (!CanSkin())
        return out;
    out.reserve(bones.size());
    for (std::size_t b = 0; b < bones.size(); ++b) {
        const engine::Transform& t = bones[b]->transform();
        out.push_back(Mat4::TRS(t.position(), t.rotation(), t.lossyScale()) *
                      sharedMesh->bindposes()[b]);
    }
    return out;
}

bool SkinnedMeshRenderer::Skin(std::vector<engine::Vec3>& world) const {
    world.clear();
    const std::vector<Mat4> matrices = SkinMatrices();
    if (matrices.empty())
        return false;
    const auto& rest = sharedMesh->vertices();
    const auto& weights = sharedMesh->boneWeights();
    world.resize(rest.size());
    for (std::size_t v = 0; v < rest.size(); ++v) {
        engine::Vec3 sum{0, 0, 0};
        for (std::size_t k = 0; k < 4; ++k) {
            const float w = weights[v].weight[k];
            if (w > 0)
                sum = sum + matrices[weights[v].bone[k]].MultiplyPoint3x4(rest[v]) * w;
        }
        world[v] = sum;
    }
    return true;
}

}  // namespace graphics
