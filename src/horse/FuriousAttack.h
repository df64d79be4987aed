// The tap-to-attack: the player taps an enemy or target on screen; the view switches to an
// orbiting action camera in half-speed slow motion, the horse charges at the prey through its
// character controller, bites twice and a bite picture flashes on screen. It is presentation
// only: it hurts nothing and ends no level; what happens to the prey is the level's business.
// Armed once per level.
//
// A prey destroyed before the horse reaches it, or a level decided meanwhile (the time-out, a
// win), ends the charge where it is: the slow motion lifts and the main camera comes back, so
// nothing charges at a missing object or into a goal after the outcome. A decided level takes
// no new attack. However the attack ends (the horse itself destroyed or hidden mid-attack too),
// the time scale goes back to 1.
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

    void Update() override;

protected:
    void OnDisable() override;

private:
    void StartLookup();
    void TryStartAttack();
    void OrbitActionCamera();
    void Approach();
    void StartSlowMotion();
    void LeaveSlowMotion();
    void SetActionFieldOfView(float degrees);
    void StopRunClip();
    void EndCharge();
    engine::Routine Bite();
    engine::Routine FlashBitePicture();
};

}  // namespace horse
