#include "QuestChain.h"

#include <string>

#include "engine/Engine.h"

namespace freemode {

QuestClientEV* QuestChain::Current() const {
    if (step_ >= 0 && step_ <= Last()) {
        if (QuestClientEV* giver = givers_[static_cast<std::size_t>(step_)].get())
            return giver;
    }
    owner_.engine().log().Error(owner_.gameObject().name() + ": no quest giver at step " +
                                std::to_string(step_) + " of a chain of " +
                                std::to_string(givers_.size()));
    return nullptr;
}

void QuestChain::SkipFinished(const engine::GameObject& player) {
    if (givers_.empty())
        return;
    if (step_ < 0)
        step_ = 0;
    while (step_ <= Last()) {
        const QuestClientEV* giver = givers_[static_cast<std::size_t>(step_)].get();
        if (!giver || !giver->QuestFinished(player))
            return;
        ++step_;
    }
    step_ = Last();
}

void QuestChain::Talk(engine::GameObject& player) {
    QuestClientEV* giver = Current();
    if (!giver || !giver->ActivateQuest(player))
        return;
    giver->enter = false;
    ++step_;
    if (step_ <= Last()) {
        if (QuestClientEV* next = Current())
            next->enter = true;
    } else {
        step_ = Last();
    }
}

}  // namespace freemode
