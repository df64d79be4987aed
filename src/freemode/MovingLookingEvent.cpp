#include "MovingLookingEvent.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "kit/EventSetting.h"
#include "physics/CharacterController.h"

namespace freemode {

namespace {

constexpr float kNoDirection = 1e-6f;
constexpr float kNoLength = 0.00001f;

}  // namespace

void MovingLookingEvent::MoveTo(engine::Handle<engine::GameObject> destination,
                                engine::Vec3 position) {
    destinationObject = destination;
    destinationPosition = position;
    onMoving = true;
    stopSending = false;
    SetEnabled(true);
}

void MovingLookingEvent::FixedUpdate() {
    const float step = time().deltaTime();
    if (onLooking)
        Look(step);
    if (onMoving)
        Move(step);
}

void MovingLookingEvent::Look(float step) {
    const engine::GameObject* target = lookAtObject.get();
    if (!target)
        return;
    engine::Vec3 direction = target->transform().position() - transform().position();
    if (lockYAngle)
        direction.y = 0;
    if (direction.Length() <= kNoDirection)
        return;
    transform().SetRotation(engine::Slerp(transform().rotation(),
                                          engine::Quat::LookRotation(direction), step * lookSpeed));
}

void MovingLookingEvent::Move(float step) {
    if (const engine::GameObject* goal = destinationObject.get())
        destinationPosition = goal->transform().position();
    if (useCharacterController && MoveByController(step))
        return;
    const engine::Vec3 position = transform().position();
    const float distance = engine::Distance(position, destinationPosition);
    if (distance >= reachDistance)
        transform().SetPosition(
            engine::MoveTowards(position, destinationPosition, moveSpeed * step));
    if (distance <= reachDistance)
        Arrive();
}

// False when there is no controller to move by (logged once): the plain move takes over.
bool MovingLookingEvent::MoveByController(float step) {
    auto* controller = gameObject().GetComponent<physics::CharacterController>();
    if (!controller) {
        if (!warned_) {
            warned_ = true;
            log().Info(fmt::format("MovingLookingEvent: {} has no character controller",
                                   gameObject().name()));
        }
        return false;
    }
    const engine::Vec3 direction = destinationPosition - transform().position();
    const float length = direction.Length();
    if (length > reachDistance) {
        const engine::Vec3 unit = length > kNoLength ? direction / length : engine::Vec3{};
        controller->Move(unit * (moveSpeed * step));
    } else {
        Arrive();
    }
    return true;
}

void MovingLookingEvent::Arrive() {
    if (stopWhenReach) {
        onMoving = false;
        onLooking = false;
    }
    if (!sendMsgWhenReact.empty())
        gameObject().SendMessage(sendMsgWhenReact, {}, false);
    if (source && !stopSending) {
        stopSending = true;
        source->NextEvent();
    }
}

}  // namespace freemode
