// Moves and turns an object on the fixed step, for the moves of scripted events: it goes
// straight toward `destinationPosition` (or `destinationObject`, followed while it moves) at
// `moveSpeed`, by its character controller when `useCharacterController`, and turns to face
// `lookAtObject` at `lookSpeed` (only about the vertical with `lockYAngle`).
//
// Within `reachDistance` it has arrived: with `stopWhenReach` it stops moving and turning;
// `sendMsgWhenReact` goes to its own object on every step it is within reach; and the event
// step in `source` advances, once (`stopSending` records it; a new move clears it).
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "kit/EventMover.h"

namespace freemode {

class MovingLookingEvent final : public kit::EventMover {
public:
    engine::Vec3 destinationPosition;
    engine::Handle<engine::GameObject> destinationObject;
    float moveSpeed = 5;
    engine::Vec3 lookToRotation;  // kept for the scenes; the turn reads `lookAtObject`
    engine::Handle<engine::GameObject> lookAtObject;
    float lookSpeed = 5;
    bool onMoving = false;
    bool onLooking = false;
    bool useCharacterController = false;
    bool lockYAngle = false;
    float reachDistance = 0.1f;
    std::string sendMsgWhenReact;
    bool stopWhenReach = false;
    bool stopSending = false;  // the arrival was already reported to `source`

    // An event's move step: go there, and report the arrival afresh.
    void MoveTo(engine::Handle<engine::GameObject> destination, engine::Vec3 position) override;

protected:
    void FixedUpdate() override;

private:
    void Look(float step);
    void Move(float step);
    bool MoveByController(float step);
    void Arrive();

    bool warned_ = false;
};

}  // namespace freemode
