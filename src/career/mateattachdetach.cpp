/*
 * Awake publishes this mate so that mateon can find it and set `atachted`; until then Update
 * returns early and neither turns the mate nor touches its animator.
 */
#include "mateattachdetach.h"

#include "engine/Engine.h"

namespace career {

void mateattachdetach::Awake() {
    instance = engine::Handle<mateattachdetach>(*this);
}

void mateattachdetach::Update() {
    const engine::GameObject* player = myPlayer.get();
    if (!atachted || !player)
        return;
    const engine::Vec3 target = player->transform().position();
    transform().LookAt(target, engine::Vec3::Up());
    if (animation::Animator* animator = me.get())
        animator->SetBool("run", engine::Distance(transform().position(), target) > kRunDistance);
}

}  // namespace career
