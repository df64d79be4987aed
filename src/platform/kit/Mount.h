// Something the free-mode character can get on and ride (tagged "Mount"). Its object carries a
// character controller to walk on, a trigger volume around it, a legacy Animation and its clips
// (MountLegacyC), and a saddle point: the child object the rider sits on.
//
// A character (tag "Player") coming into the volume is offered "[E] Ride" through its attack
// trigger's activation slot; leaving takes the offer back. E gets it on: the rider plays
// `getOnAnimation` and sits on the saddle as its child, the story's `freezePlayer` is set and
// the rider's own walker is switched off (so its gravity does not pull it off the saddle), and
// the follow camera follows the mount. Once the clip is over, the rider plays
// `ridingAnimation`, the mount walks on the same joystick and keys with its own speeds (it is
// a walker too), playing `movingAnimation` while it goes and `idleAnimation` while it stands,
// and "[E] Get off" is offered. E again plays `getOffAnimation`, then puts the rider beside the
// mount (`getOffOffset`, in the mount's axes), gives it its walker back, clears `freezePlayer`
// and hands the camera back. A mount takes one rider; another character near it is not offered
// the ride, and a character already riding is not offered another mount.
//
// A map change: a teleporter sends "DestroySelf" to every object tagged "Mount" before it loads
// the next map. The mount lets its rider go at once (Dismount: no clip; the rider is a root
// again, so it leaves with the character that survives the load) and is destroyed with its
// scene. A mount destroyed any other way while ridden takes its rider with it.
//
// The rider's clips play on its legacy Animation (on its status component's `mainModel`, else
// on its own object); without one they go to its animator bridge as "PlayAnim".
#pragma once

#include <string>
#include <string_view>

#include "FollowCamera.h"
#include "MountLegacyC.h"
#include "Walker.h"
#include "animation/Animation.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "physics/TriggerReceiver.h"

namespace kit {

class AttackTrigger;

class Mount final : public Walker, public physics::TriggerReceiver {
public:
    // The messages the mount answers: its two offers, and the map change's.
    static constexpr std::string_view kGetOnMessage = "GetOn";
    static constexpr std::string_view kGetOffMessage = "GetOff";
    static constexpr std::string_view kDestroySelfMessage = "DestroySelf";

    enum class Phase { Free, GettingOn, Riding, GettingOff };

    Mount();

    // The child the rider sits on.
    engine::Handle<engine::GameObject> saddle;
    // The camera that follows the rider; the scene's first follow camera when unset.
    engine::Handle<FollowCamera> followCamera;
    std::string rideText = "Ride";
    std::string getOffText = "Get off";
    // Where the rider stands after getting off, in the mount's axes: to its left.
    engine::Vec3 getOffOffset{-1.5f, 0, 0};
    // Going faster than this (metres per second), it plays its moving clip.
    float movingSpeed = 0.1f;

    Phase phase() const { return phase_; }
    engine::GameObject* rider() const { return rider_.get(); }

    // E near the mount: the character in the volume gets on.
    void GetOn();
    // E while riding: the rider gets off after its clip.
    void GetOff();
    // Lets the rider go at once, without a clip (a map change).
    void Dismount();

    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine Mounting(float seconds);
    engine::Routine Unmounting(float seconds);
    // Offers what E does now to the character near it or on it.
    void Offer();
    void Withdraw();
    AttackTrigger* TriggerOf(engine::GameObject& character) const;
    // The character's rider parts, switched for riding or back.
    void HoldRider(engine::GameObject& character, bool riding);
    void Release(engine::GameObject& character);
    void PlayOnRider(const animation::AnimationClip& clip);
    void PlayOwn(const animation::AnimationClip& clip);
    // The rider went without getting off (destroyed): the flags and the camera come back.
    void ForgetGoneRider();
    std::string Named() const;

    engine::Handle<MountLegacyC> clips_;
    engine::Handle<animation::Animation> animation_;
    engine::Handle<engine::GameObject> near_;   // the character in the volume
    engine::Handle<engine::GameObject> rider_;  // on it, getting on or off
    engine::Handle<engine::GameObject> cameraWasOn_;
    Phase phase_ = Phase::Free;
};

}  // namespace kit
