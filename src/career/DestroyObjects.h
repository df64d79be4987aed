// On the player's horse (or its attack volume): whatever it touches, its tag goes to the log;
// a breakable body ("DestObj") breaks: a crack on this object's sound source, a break effect
// where the body stood, and the body is destroyed. It neither counts nor ends the level.
#pragma once

#include "audio/AudioClip.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Template.h"
#include "physics/TriggerReceiver.h"

namespace flow {
class QuestManager;
}  // namespace flow

namespace career {

class DestroyObjects final : public engine::Component, public physics::TriggerReceiver {
public:
    engine::Handle<flow::QuestManager> QM;  // looked up when first activated
    audio::ClipRef WoodDestroySound;        // optional
    engine::TemplateRef WoodParticles;      // optional break effect
    bool isSuccess = true;

    // Clears `isSuccess` (nothing else reads it).
    void Success();
    void OnTriggerEnter(physics::Collider& other) override;

protected:
    void Awake() override;
};

}  // namespace career
