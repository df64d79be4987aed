#include "EventSetting.h"

#include <fmt/format.h>

#include "DialogueText.h"
#include "EventActivator.h"
#include "EventMover.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace kit {

bool EventSetting::running() const {
    const EventActivator* activator = activator_.get();
    if (!activator || !activator->eventRunning)
        return false;
    const auto& steps = activator->steps();
    const int at = activator->runEvent;
    return at >= 0 && at < static_cast<int>(steps.size()) && steps[at].get() == this;
}

void EventSetting::NextEvent() {
    if (!running()) {
        log().Info(fmt::format("{}{}", kNotRunningLine, gameObject().name()));
        return;
    }
    activator_->Advance();
}

void EventSetting::FinishDialogue() {
    if (!running() || eventType != EventType::Dialogue) {
        log().Info(fmt::format("{}{}", kNotRunningLine, gameObject().name()));
        return;
    }
    const std::uint64_t frame = time().frameCount();
    if (page_ + 1 < static_cast<int>(pages.size())) {
        ++page_;
        ShowPage();
    } else {
        if (dialogueBox)
            dialogueBox->SetActive(false);
        NextEvent();
    }
    // After what the dismissal itself started: those may start events, later readers of the
    // same press may not.
    EventActivator::NoteDialogueClosed(frame);
}

std::string EventSetting::PageText(const TextDialogue& page) {
    const std::array<const std::string*, 4> lines{&page.textLine1, &page.textLine2, &page.textLine3,
                                                  &page.textLine4};
    std::size_t count = lines.size();
    while (count > 0 && lines[count - 1]->empty())
        --count;
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += '\n';
        text += *lines[i];
    }
    return text;
}

void EventSetting::Begin(EventActivator& activator) {
    switch (eventType) {
        case EventType::Dialogue:
            BeginDialogue(activator);
            return;
        case EventType::Move:
            BeginMove();
            return;
        case EventType::SetVariable:
            if (varId < 0 || varId >= kGlobalInts) {
                Skip(fmt::format("no event variable {}", varId));
                return;
            }
            globalInt->at(varId) = value;
            NextEvent();
            return;
        case EventType::Wait:
            StartCoroutine(WaitThenNext());
            return;
        case EventType::FreezeAll:
            activator.SetHold(EventActivator::Hold::World, freeze);
            NextEvent();
            return;
        case EventType::FreezePlayer:
            activator.SetHold(EventActivator::Hold::Player, freeze);
            NextEvent();
            return;
        case EventType::SendMessage:
            if (!target) {
                Skip("no target for its message");
                return;
            }
            target->SendMessage(message);
            NextEvent();
            return;
    }
}

void EventSetting::BeginDialogue(EventActivator& activator) {
    if (holdWorld)
        activator.SetHold(EventActivator::Hold::World, true);
    if (pages.empty()) {
        Skip("a dialogue without pages");
        return;
    }
    if (!dialogueText) {
        Skip("no dialogue text");
        return;
    }
    page_ = 0;
    if (speakerText)
        speakerText->text = speakerName;
    if (dialogueBox)
        dialogueBox->SetActive(true);
    ShowPage();
}

void EventSetting::ShowPage() {
    DialogueText* box = dialogueText.get();
    if (!box) {
        Skip("no dialogue text");
        return;
    }
    box->source = engine::Handle<EventSetting>(this);
    box->SetEnabled(true);
    box->StartAnimate(PageText(pages[page_]));
}

void EventSetting::BeginMove() {
    EventMover* walker = mover.get();
    if (!walker) {
        Skip("no mover");
        return;
    }
    walker->source = engine::Handle<EventSetting>(this);
    walker->MoveTo(destination, destinationPosition);
}

engine::Routine EventSetting::WaitThenNext() {
    co_await engine::WaitForSeconds{seconds};
    NextEvent();
}

void EventSetting::Cancel() {
    StopAllCoroutines();
    if (eventType == EventType::Dialogue && dialogueBox)
        dialogueBox->SetActive(false);
    if (EventMover* walker = mover.get(); walker && walker->source.get() == this)
        walker->source.reset();
}

void EventSetting::Skip(std::string_view why) {
    log().Info(fmt::format("EventSetting: {}: {}, skipped", gameObject().name(), why));
    NextEvent();
}

}  // namespace kit
