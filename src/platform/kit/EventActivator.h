// Plays the event settings (the steps) of its own object, in the order they were added.
// ActivateEvent() starts the first step unless an event already runs; each step ends by calling
// its NextEvent(), which starts the following one, and the last one ends the event. `runEvent`
// is the index of the running step (0 again once the event ended).
//
// Who starts it: the player's check (ActivateTrigger(), only for the key-started kind, and not
// while the world or the player is held or the game is paused), quest givers and conditions
// (ActivateEvent(), also answered as the message "ActivateEvent", so an object reacting to a
// story variable can start one), or the event itself when its object starts (the self-started
// kind).
//
// While any event runs, `onInteracting` is set. What an event's steps held (the world, the
// player) is let go when it ends, also when its object goes away midway, so an event never
// leaves the game held. The press that closes a dialogue starts no event in the same frame:
// otherwise the key that dismissed a talk would, read again by another part, start it over.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Statics.h"

namespace kit {

class EventSetting;

class EventActivator final : public engine::Component {
public:
    enum class Activation {
        Key,    // the player's check starts it (and any caller)
        Call,   // only callers start it: quest givers, conditions, other events
        Start,  // it starts itself once its object starts (and callers may start it again)
    };

    static constexpr std::string_view kNoStepsLine = "EventActivator: no event settings on ";
    static constexpr std::string_view kInactiveLine = "EventActivator: inactive, cannot start ";

    // An interaction (a running event) is in progress.
    static inline engine::Static<bool> onInteracting{false};

    Activation activation = Activation::Key;
    int runEvent = 0;
    bool eventRunning = false;
    // Whom the event plays for; set by whoever starts it.
    engine::Handle<engine::GameObject> player;

    EventActivator();

    void ActivateEvent();
    void ActivateTrigger();

    // The steps of the running event, or of the last one.
    const std::vector<engine::Handle<EventSetting>>& steps() const { return steps_; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    friend class EventSetting;
    enum class Hold { World, Player };

    // Starts the step at `runEvent`, skipping steps that are gone; ends the event after the last.
    void RunStep();
    // Called by the running step when it is done.
    void Advance();
    // A step holds (or lets go of) the world or the player. The event lets go at its end of
    // what it took itself; a flag that was already set belongs to someone else.
    void SetHold(Hold what, bool on);
    void EndEvent();
    // A dialogue of some event was closed by the player in the current frame.
    static void NoteDialogueClosed(std::uint64_t frame) { dialogueClosedFrame_ = frame; }

    std::vector<engine::Handle<EventSetting>> steps_;
    bool holdsWorld_ = false;
    bool holdsPlayer_ = false;

    static inline engine::Static<int> running_{0};
    static inline engine::Static<std::uint64_t> dialogueClosedFrame_{
        std::numeric_limits<std::uint64_t>::max()};
};

}  // namespace kit
