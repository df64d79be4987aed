/*
 * Breaks tagged bodies on contact: the sound and the particles come first, while the body's
 * transform can still be read, and the destruction comes last. Both effects may be absent without
 * stopping the break.
 */
#include "DestroyObjects.h"

#include "audio/AudioSource.h"
#include "engine/Engine.h"
#include "flow/QuestManager.h"
#include "physics/Collider.h"

namespace career {

void DestroyObjects::Awake() {
    QM = engine::Handle<flow::QuestManager>(engine().FindObjectOfType<flow::QuestManager>());
}

void DestroyObjects::Success() {
    if (isSuccess)
        isSuccess = false;
}

void DestroyObjects::OnTriggerEnter(physics::Collider& other) {
    engine::GameObject& body = other.gameObject();
    log().Info(body.tag());
    if (!body.CompareTag("DestObj"))
        return;
    // Played on this object's source rather than the body's, which is about to be destroyed.
    if (WoodDestroySound) {
        if (auto* source = gameObject().GetComponent<audio::AudioSource>())
            source->PlayOneShot(WoodDestroySound);
    }
    if (WoodParticles) {
        const engine::Transform& at = body.transform();
        engine().Instantiate(WoodParticles, at.position(), at.rotation());
    }
    engine().Destroy(&body);
}

}  // namespace career
