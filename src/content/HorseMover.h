// Stands in for the horse's controls until they exist: walks the horse through its character
// controller by the HUD joystick, in the current camera's ground axes (stick up: away from the
// camera), turns it to face where it goes, and shows on the HUD how far it has walked.
#pragma once

#include <string>

#include "animation/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "physics/CharacterController.h"
#include "ui/Text.h"

namespace content {

class HorseMover final : public engine::Component {
public:
    float speed = 6;        // metres per second at full stick
    float turnSpeed = 720;  // degrees per second
    engine::Handle<ui::Text> distanceText;

    // Metres walked on the ground since the scene started.
    float distanceWalked() const { return walked_; }
    // What the HUD shows for `metres`: "Walked 12 m".
    static std::string DistanceLine(float metres);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The stick as a ground direction, at most one long.
    engine::Vec3 WantedDirection() const;
    void TurnTowards(engine::Vec3 direction);
    void ShowDistance();

    engine::Handle<physics::CharacterController> controller_;
    engine::Handle<animation::Animator> animator_;
    float walked_ = 0;
    long shownMetres_ = -1;
};

}  // namespace content
