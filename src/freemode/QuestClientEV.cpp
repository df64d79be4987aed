#include "QuestClientEV.h"

#include "PlayEventFor.h"
#include "QuestConditions.h"
#include "engine/Engine.h"
#include "game/CursorLock.h"
#include "input/Input.h"
#include "kit/QuestData.h"
#include "kit/QuestProgress.h"
#include "physics/Collider.h"

namespace freemode {

const kit::QuestData* QuestClientEV::Table() const {
    const kit::QuestData* table = questData ? questData->GetComponent<kit::QuestData>() : nullptr;
    if (!table)
        log().Error(gameObject().name() + ": the quest giver of quest " + std::to_string(questId) +
                    " has no quest table (questData)");
    return table;
}

kit::QuestProgress* QuestClientEV::Progress() const {
    auto* progress = player ? player->GetComponent<kit::QuestProgress>() : nullptr;
    if (!progress)
        log().Error(gameObject().name() + ": no player with a quest progress to give quest " +
                    std::to_string(questId) + " to");
    return progress;
}

bool QuestClientEV::QuestFinished(const engine::GameObject& who) const {
    const auto* progress = who.GetComponent<kit::QuestProgress>();
    const kit::QuestData* table = Table();
    return progress && table && QuestConditions::Finished(*progress, *table, questId);
}

bool QuestClientEV::Running(const engine::Handle<kit::EventActivator>& event) {
    return event && (event->runEvent > 0 || event->eventRunning);
}

void QuestClientEV::Play(const engine::Handle<kit::EventActivator>& event) {
    PlayEventFor(event, player);
}

void QuestClientEV::Send(const std::string& message) {
    if (!message.empty())
        gameObject().SendMessage(message);
}

void QuestClientEV::SetDialogue() {
    if (!player)
        player = engine::Handle<engine::GameObject>(engine().FindWithTag("Player"));
    kit::QuestProgress* progress = Progress();
    const kit::QuestData* table = Table();
    if (!progress || !table)
        return;
    if (QuestConditions::Finished(*progress, *table, questId)) {
        if (Running(finishQuestEvent))
            return;
        Play(alreadyFinishQuestEvent);
        log().Info(std::string(kAlreadyClearLine));
        return;
    }
    // A repeatable quest is out of the log (and not marked finished) while its hand-in still
    // plays: it is offered again only once that has ended.
    if (repeatable && Running(finishQuestEvent))
        return;
    if (!acceptQuest) {
        Play(talkingEvent);
        TakeQuest();
        return;
    }
    if (QuestConditions::Ready(*progress, *table, questId)) {
        Play(finishQuestEvent);
        FinishQuest();
        return;
    }
    if (!Running(talkingEvent))
        Play(ongoingQuestEvent);
}

void QuestClientEV::TakeQuest() {
    game::SetCursorLocked(engine(), true);
    kit::QuestProgress* progress = Progress();
    if (!progress)
        return;
    if (progress->AddQuest(questId)) {  // true: the log is full
        StartCoroutine(ShowError());
        return;
    }
    acceptQuest = progress->CheckQuestSlot(questId);
    Send(sendMsgWhenTakeQuest);
}

engine::Routine QuestClientEV::ShowError() {
    showError = true;
    co_await engine::WaitForSeconds{1};
    showError = false;
}

void QuestClientEV::FinishQuest() {
    kit::QuestProgress* progress = Progress();
    kit::QuestData* table = questData ? questData->GetComponent<kit::QuestData>() : nullptr;
    if (!progress || !table) {
        Table();  // logs the missing table
        return;
    }
    table->QuestClear(questId, player.get());
    progress->Clear(questId);
    // Out of the log now: the next talk during the same stay offers it (when repeatable) or
    // says it is done, never that it is still going on.
    acceptQuest = false;
    log().Info(std::string(kClearLine));
    questFinish = true;
    Send(sendMsgWhenQuestComplete);
    game::SetCursorLocked(engine(), true);
    if (repeatable) {
        if (questId >= 0 && questId < static_cast<int>(progress->questProgress.size()))
            progress->questProgress[static_cast<std::size_t>(questId)] = 0;
        questFinish = false;
    }
}

void QuestClientEV::CheckQuestCondition() {
    kit::QuestProgress* progress = Progress();
    kit::QuestData* table = questData ? questData->GetComponent<kit::QuestData>() : nullptr;
    if (progress && table && QuestConditions::Ready(*progress, *table, questId))
        table->QuestClear(questId, player.get());
}

bool QuestClientEV::ActivateQuest(engine::GameObject& who) {
    player = engine::Handle<engine::GameObject>(&who);
    const auto* progress = who.GetComponent<kit::QuestProgress>();
    acceptQuest = progress && progress->CheckQuestSlot(questId);
    thisActive = false;
    trigger = false;
    SetDialogue();
    return questFinish;
}

void QuestClientEV::OnTriggerEnter(physics::Collider& other) {
    if (!trigger || !other.gameObject().CompareTag("Player"))
        return;
    player = engine::Handle<engine::GameObject>(&other.gameObject());
    const auto* progress = player->GetComponent<kit::QuestProgress>();
    acceptQuest = progress && progress->CheckQuestSlot(questId);
    enter = true;
    thisActive = true;
}

void QuestClientEV::OnTriggerExit(physics::Collider& other) {
    // Only the player leaving ends its stay: a wolf running through the volume does not.
    if (!trigger || !other.gameObject().CompareTag("Player"))
        return;
    enter = false;
    game::SetCursorLocked(engine(), true);
    thisActive = false;
    showError = false;
}

void QuestClientEV::OnDisable() {
    // A hidden giver hears no exit: the player is no longer at it.
    thisActive = false;
    showError = false;
}

void QuestClientEV::Update() {
    const auto* input = engine().TryGet<input::Input>();
    if (input && input->GetKeyDown("e") && enter && thisActive && !showError)
        SetDialogue();
}

}  // namespace freemode
