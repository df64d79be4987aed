// One step of an event, played by the event activator on the same object (EventActivator.h).
// Its `eventType` says what it does and which of its settings it reads:
//
//   Dialogue      shows `dialogueBox` with `speakerName` on `speakerText` and types its pages
//                 one after another through `dialogueText` (the box's typewriter, which calls
//                 FinishDialogue() when the player dismisses a page); the last page dismissed
//                 hides the box and ends the step. With `holdWorld` the world is held from the
//                 first page to the end of the event.
//   Move          sends `mover` toward `destination` (or `destinationPosition` without one);
//                 the step ends when the mover arrives.
//   SetVariable   sets entry `varId` of `globalInt` to `value`.
//   Wait          ends after `seconds` of game time.
//   FreezeAll     holds (`freeze`) or lets go of the world.
//   FreezePlayer  holds (`freeze`) or lets go of the player.
//   SendMessage   sends `message` to `target` (a receiver is required), for instance
//                 "StartEvent" to a condition that picks the next event.
//
// A step that cannot do its work (no pages, no text box, no mover, a variable out of range, no
// target) logs why and ends at once, so the event goes on. Only the running step advances its
// event: a late report from a mover of a step that already ended is logged and ignored.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "TextDialogue.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Statics.h"
#include "ui/Text.h"

namespace kit {

class DialogueText;
class EventActivator;
class EventMover;

class EventSetting final : public engine::Component {
public:
    static constexpr int kGlobalInts = 20;
    static constexpr std::string_view kNotRunningLine = "EventSetting: not the running step: ";

    // The global event variables, shared by the whole game.
    static inline engine::Static<std::array<int, kGlobalInts>> globalInt;

    enum class EventType {
        Dialogue,
        Move,
        SetVariable,
        Wait,
        FreezeAll,
        FreezePlayer,
        SendMessage
    };
    EventType eventType = EventType::Dialogue;

    // Dialogue. A page's lines are typed one under the other.
    std::vector<TextDialogue> pages;
    std::string speakerName;
    engine::Handle<engine::GameObject> dialogueBox;
    engine::Handle<DialogueText> dialogueText;
    engine::Handle<ui::Text> speakerText;
    bool holdWorld = true;

    // Move.
    engine::Handle<EventMover> mover;
    engine::Handle<engine::GameObject> destination;
    engine::Vec3 destinationPosition;

    // SetVariable.
    int varId = 0;
    int value = 1;

    // Wait.
    float seconds = 1;

    // FreezeAll, FreezePlayer.
    bool freeze = true;

    // SendMessage.
    engine::Handle<engine::GameObject> target;
    std::string message;

    // The step is done: its activator starts the next one or ends the event.
    void NextEvent();
    // The player dismissed the typed page: the next page, or the box hides and the step ends.
    void FinishDialogue();

    // This step is the one its event is playing.
    bool running() const;
    // The page of a dialogue being shown, from 0.
    int page() const { return page_; }
    // What a page types: its lines up to the last one that is not empty, one per line.
    static std::string PageText(const TextDialogue& page);

private:
    friend class EventActivator;

    // Called by the activator when this step's turn comes.
    void Begin(EventActivator& activator);
    // The event ended before this step did: stop what it started.
    void Cancel();
    void BeginDialogue(EventActivator& activator);
    void BeginMove();
    void ShowPage();
    engine::Routine WaitThenNext();
    void Skip(std::string_view why);

    engine::Handle<EventActivator> activator_;
    int page_ = 0;
};

}  // namespace kit
