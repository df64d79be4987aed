// The tap-to-attack: the player taps an enemy or target on screen; the view switches to an
// orbiting action camera in half-speed slow motion, the horse charges at the prey through its
// character controller, bites twice and a bite picture flashes on screen. When the bite ends, a
// prey with a status takes it as physical damage; anything else about the prey is the level's
// business. Armed once per level.
//
// A prey destroyed before the horse reaches it ends the attack where it is: the slow motion
// lifts and the main camera comes back, so nothing charges at or orbits a missing object.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "ui/Image.h"

namespace horse {

class FuriousAttack final : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    // The distance at which the charge ends and the bite begins.
    static constexpr float kBiteDistance = 3.5f;
    static constexpr float kChargeSpeed = 14;  // metres per second of scaled time
    static constexpr float kOrbitSpeed = 70;   // degrees per second of scaled time
    static constexpr float kSlowMotion = 0.5f;

    std::vector<Object> Enemies;
    Object ActionCamera;
    std::vector<Object> Cams = std::vector<Object>(3);
    std::vector<Object> players = std::vector<Object>(3);
    Object player;
    Object MainCam;
    Object mainModel;
    engine::Handle<ui::Image> biteImage;
    Object PreyObject;
    float speed = 10;
    bool enableAttack = true;
    bool run = true;
    bool rotate = false;
    bool startFollow = true;
    // What the bite does to a prey with a status when the horse has none of its own.
    int biteDamage = 10;

    void Update() override;

private:
    void StartLookup();
    void TryStartAttack();
    void OrbitActionCamera();
    void Approach();
    void StartSlowMotion();
    void LeaveSlowMotion();
    void SetActionFieldOfView(float degrees);
    void StopRunClip();
    engine::Routine Bite();
    void HurtPrey();
    engine::Routine FlashBitePicture();
};

}  // namespace horse
