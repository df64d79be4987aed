// The hunting levels' prey: it waits in its place until the horse comes within sight, then
// runs at it and bites it (physical damage of its own attack) every `bitePeriod` while it is
// close. A kick that lands (the "Flinch" of an attack volume) staggers it: it stands still for
// a moment and its next bite comes a full period later. It only hunts while the level is being
// played (its clock runs), so it waits through the opening and stops once the level is decided.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "kit/Status.h"
#include "physics/CharacterController.h"

namespace combat {

class EnemyChase final : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;  // the horse
    float sightRange = 6;                       // metres on the ground
    float biteRange = 1.8f;
    float bitePeriod = 1.5f;  // seconds
    float speed = 3.5f;       // metres per second
    float staggerTime = 0.4f;

    void Awake() override;
    void Update() override;

private:
    void Bite(engine::GameObject& horse);

    engine::Handle<physics::CharacterController> body_;
    engine::Handle<kit::Status> status_;
    float biteWait_ = 0;
    float stagger_ = 0;
};

}  // namespace combat
