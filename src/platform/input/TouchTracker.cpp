/*
 * Turns queued finger events into the touch list of one frame. Latch first ages the old list, then
 * offers the pending events to Apply in order. An event that Apply refuses stays queued for the
 * next Latch, together with the later events of the same finger.
 */
#include "TouchTracker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace input {

namespace {

bool Lifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

void TouchTracker::Latch() {
    // Lifted touches must go before new events are applied, because Apply refuses a new touch
    // while the finger's lifted entry is still listed.
    std::erase_if(touches_, [](const Touch& t) { return Lifted(t.phase); });
    for (Touch& t : touches_)
        t.phase = TouchPhase::Stationary;

    // Events of one finger stay in order: once one waits, the later ones wait too.
    std::vector<Touch> waiting;
    std::vector<int> waitingFingers;
    for (const Touch& event : pending_) {
        const bool fingerWaits = std::find(waitingFingers.begin(), waitingFingers.end(),
                                           event.fingerId) != waitingFingers.end();
        // With Began, Ended, Began queued for one finger, the first Latch shows Began, the second
        // Ended and the third the new Began.
        if (fingerWaits || !Apply(event)) {
            waiting.push_back(event);
            waitingFingers.push_back(event.fingerId);
        }
    }
    pending_ = std::move(waiting);
}

void TouchTracker::Reset() {
    pending_.clear();
    touches_.clear();
}

Touch* TouchTracker::FindFinger(int fingerId) {
    const auto it = std::find_if(touches_.begin(), touches_.end(),
                                 [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

bool TouchTracker::Apply(const Touch& event) {
    if (!std::isfinite(event.position.x) || !std::isfinite(event.position.y)) {
        log_.Error(fmt::format("input: touch {} at a position that is not a number; ignored",
                               event.fingerId));
        // True means the event is used up, even when it was dropped; false would bring it back,
        // and log it again, every frame.
        return true;
    }
    Touch* touch = FindFinger(event.fingerId);
    if (Lifted(event.phase)) {
        if (!touch) {
            log_.Error(
                fmt::format("input: touch {} ended without beginning; ignored", event.fingerId));
            return true;
        }
        if (touch->phase == TouchPhase::Began)
            return false;  // show the Began for a frame first
        // A second lift in the same frame is swallowed and the first one stands.
        if (!Lifted(touch->phase))
            *touch = {event.fingerId, event.position, event.phase};
        return true;
    }
    if (!touch) {
        if (event.phase != TouchPhase::Began) {
            log_.Info(fmt::format("input: touch {} moved before it began; taken as a new touch",
                                  event.fingerId));
        }
        touches_.push_back({event.fingerId, event.position, TouchPhase::Began});
        return true;
    }
    if (Lifted(touch->phase))
        return false;  // lifted this frame; a new touch waits
    touch->position = event.position;
    // A touch that began this frame takes the new position but keeps its Began phase, so the game
    // does not miss the start.
    if (touch->phase == TouchPhase::Stationary && event.phase != TouchPhase::Stationary) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

}  // namespace input
