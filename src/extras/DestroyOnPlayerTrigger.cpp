#include "DestroyOnPlayerTrigger.h"

#include "TempAudioSoundPlayer.h"
#include "engine/Engine.h"
#include "kit/Animal.h"
#include "physics/Collider.h"
#include "physics/Rigidbody.h"

namespace extras {

namespace {

// The body that entered: the rigid body that carries the collider, or the collider's object.
const engine::GameObject& Body(const physics::Collider& collider) {
    if (const physics::Rigidbody* body = collider.attachedRigidbody())
        return body->gameObject();
    return collider.gameObject();
}

}  // namespace

void DestroyOnPlayerTrigger::Start() {
    if (auto* collider = gameObject().GetComponent<physics::Collider>())
        collider->SetIsTrigger(true);
}

void DestroyOnPlayerTrigger::OnTriggerEnter(physics::Collider& other) {
    if (!Body(other).GetComponent<kit::Animal>())
        return;
    if (engine::GameObject* next = Next.get())
        next->SetActive(true);
    TempAudioSoundPlayer::PlayTempSound(*this, Clip);
    engine().Destroy(&gameObject());
}

}  // namespace extras
