// What a move step of an event needs of a mover (the game's MovingLookingEvent): sent off toward
// an object or a point, it reports its arrival through `source->NextEvent()`. The step sets
// `source` to itself first.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace kit {

class EventSetting;

class EventMover : public engine::Component {
public:
    // The step advanced on arrival.
    engine::Handle<EventSetting> source;

    // Sets off toward `destination`, or toward `position` when no object is given.
    virtual void MoveTo(engine::Handle<engine::GameObject> destination, engine::Vec3 position) = 0;
};

}  // namespace kit
