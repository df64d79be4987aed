// A character who gives one quest. Talking to it offers the quest (into the player's log), says
// how it goes while the quest runs, takes it in with its rewards once it is ready, and after
// that says it was done; each of those is an event of the kit, played for the player.
//
// It stands alone (`trigger`): the player walks into its volume and presses "e". Or another
// giver (a chain, a condition) drives it through ActivateQuest, and then its volume is ignored.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "kit/EventActivator.h"
#include "physics/TriggerReceiver.h"

namespace kit {
class QuestData;
class QuestProgress;
}  // namespace kit

namespace freemode {

class QuestClientEV final : public engine::Component, public physics::TriggerReceiver {
public:
    static constexpr std::string_view kAlreadyClearLine = "Already Clear";
    static constexpr std::string_view kClearLine = "Clear";

    int questId = 1;
    engine::Handle<engine::GameObject> questData;  // carries the quest data table
    bool enter = false;  // the player stands here, or the driving giver made this one current
    engine::Handle<kit::EventActivator> talkingEvent;
    engine::Handle<kit::EventActivator> ongoingQuestEvent;
    engine::Handle<kit::EventActivator> finishQuestEvent;
    engine::Handle<kit::EventActivator> alreadyFinishQuestEvent;
    bool trigger = true;  // false: driven by another giver
    std::string sendMsgWhenTakeQuest;
    std::string sendMsgWhenQuestComplete;
    bool repeatable = false;  // handing in resets the quest so it can be taken again

    // Talks to `player` for a driving giver; true once the quest was handed in here.
    bool ActivateQuest(engine::GameObject& player);
    void SetDialogue();
    void TakeQuest();
    void FinishQuest();
    // Grants the rewards of a ready quest without taking it out of the log.
    void CheckQuestCondition();
    // The player's progress carries the finished mark of this giver's quest.
    bool QuestFinished(const engine::GameObject& player) const;

    bool errorShown() const { return showError; }

    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine ShowError();
    void Play(const engine::Handle<kit::EventActivator>& event);
    static bool Running(const engine::Handle<kit::EventActivator>& event);
    const kit::QuestData* Table() const;
    kit::QuestProgress* Progress() const;
    void Send(const std::string& message);

    bool showError = false;
    bool acceptQuest = false;
    bool thisActive = false;
    bool questFinish = false;
    engine::Handle<engine::GameObject> player;
};

}  // namespace freemode
