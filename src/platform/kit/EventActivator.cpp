#include "EventActivator.h"

#include <fmt/format.h>

#include "EventSetting.h"
#include "StoryFlags.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace kit {

EventActivator::EventActivator() {
    Answer("ActivateEvent", [this] { ActivateEvent(); });
}

void EventActivator::ActivateEvent() {
    if (eventRunning)
        return;
    if (time().frameCount() == dialogueClosedFrame_.get())
        return;  // the press that closed a dialogue is spent
    if (!isActiveAndEnabled()) {
        log().Info(fmt::format("{}{}", kInactiveLine, gameObject().name()));
        return;
    }
    steps_.clear();
    for (EventSetting* step : gameObject().GetComponents<EventSetting>())
        steps_.emplace_back(step);
    if (steps_.empty()) {
        log().Info(fmt::format("{}{}", kNoStepsLine, gameObject().name()));
        return;
    }
    eventRunning = true;
    runEvent = 0;
    running_ = running_.get() + 1;
    onInteracting = true;
    log().Info(fmt::format("Event: {} starts", gameObject().name()));
    RunStep();
}

void EventActivator::ActivateTrigger() {
    if (activation != Activation::Key)
        return;
    if (StoryFlags::freezeAll || StoryFlags::freezePlayer)
        return;
    if (time().timeScale() == 0)
        return;  // paused
    ActivateEvent();
}

void EventActivator::Start() {
    if (activation == Activation::Start)
        ActivateEvent();
}

void EventActivator::OnDisable() {
    if (!eventRunning)
        return;
    if (runEvent < static_cast<int>(steps_.size())) {
        if (EventSetting* step = steps_[runEvent].get())
            step->Cancel();
    }
    EndEvent();
}

void EventActivator::RunStep() {
    while (runEvent < static_cast<int>(steps_.size())) {
        EventSetting* step = steps_[runEvent].get();
        if (step) {
            step->activator_ = engine::Handle<EventActivator>(this);
            step->Begin(*this);  // may run the rest of the event before it returns
            return;
        }
        ++runEvent;  // a step removed since the event started
    }
    EndEvent();
}

void EventActivator::Advance() {
    ++runEvent;
    RunStep();
}

void EventActivator::SetHold(Hold what, bool on) {
    engine::Static<bool>& flag =
        what == Hold::World ? StoryFlags::freezeAll : StoryFlags::freezePlayer;
    bool& mine = what == Hold::World ? holdsWorld_ : holdsPlayer_;
    if (on) {
        if (!flag) {
            flag = true;
            mine = true;
        }
        return;
    }
    flag = false;
    mine = false;
}

void EventActivator::EndEvent() {
    if (holdsWorld_)
        StoryFlags::freezeAll = false;
    if (holdsPlayer_)
        StoryFlags::freezePlayer = false;
    holdsWorld_ = false;
    holdsPlayer_ = false;
    eventRunning = false;
    runEvent = 0;
    running_ = running_.get() > 0 ? running_.get() - 1 : 0;
    onInteracting = running_.get() > 0;
    log().Info(fmt::format("Event: {} ends", gameObject().name()));
}

}  // namespace kit
