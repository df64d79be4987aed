#include "career/MateStride.h"

#include "engine/Engine.h"

namespace career {

void MateStride::Update() {
    const animation::Animator* a = animator.get();
    if (!a || !a->GetBool("run"))
        return;
    engine::Vec3 ahead = transform().forward();
    ahead.y = 0;  // it looks at the horse's position; it walks on the ground
    ahead = ahead.Normalized();
    transform().SetPosition(transform().position() + ahead * (speed * time().deltaTime()));
}

}  // namespace career
