/*
 * Keeps the list of bones a state is limited to and answers whether it moves a given bone. Bones
 * are held by handle, so each use allows for one that is gone.
 */
#include "AnimationState.h"

#include <algorithm>

namespace animation {

void AnimationState::AddMixingTransform(engine::Transform& bone, bool recursive) {
    for (MixingTransform& m : mixing_) {
        // One entry per bone: adding it again only changes its recursive flag.
        if (m.bone.get() == &bone.gameObject()) {
            m.recursive = recursive;
            return;
        }
    }
    mixing_.push_back({engine::Handle<engine::GameObject>(bone.gameObject()), recursive});
}

void AnimationState::RemoveMixingTransform(const engine::Transform& bone) {
    std::erase_if(mixing_, [&](const MixingTransform& m) {
        return !m.bone || m.bone.get() == &bone.gameObject();
    });
}

bool AnimationState::Animates(const engine::Transform& bone) const {
    // An empty list means no limit, whereas a list whose bones are all gone animates nothing.
    if (mixing_.empty())
        return true;
    return std::any_of(mixing_.begin(), mixing_.end(), [&](const MixingTransform& m) {
        const engine::GameObject* root = m.bone.get();
        if (!root)
            return false;
        if (&root->transform() == &bone)
            return true;
        return m.recursive && bone.IsChildOf(root->transform());
    });
}

}  // namespace animation
