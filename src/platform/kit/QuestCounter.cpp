#include "QuestCounter.h"

#include <string>

#include "QuestProgress.h"
#include "engine/Engine.h"
#include "physics/Collider.h"

namespace kit {

void QuestCounter::Awake() {
    if (!countOnStart)
        return;
    if (engine::GameObject* player = engine().FindWithTag("Player"))
        Count(*player);
}

void QuestCounter::OnTriggerEnter(physics::Collider& other) {
    if (countOnStart || !other.gameObject().CompareTag("Player"))
        return;
    Count(other.gameObject());
}

void QuestCounter::Count(engine::GameObject& player) {
    auto* quests = player.GetComponent<QuestProgress>();
    if (!quests) {
        log().Error(std::string(kNoProgressLine) + player.name());
        return;
    }
    // Only a quest being done takes the step: a thing collected before it was asked for stays.
    if (!quests->CheckQuestSlot(questId))
        return;
    // Once per run of the quest: a quest taken again (repeatable, or cancelled and taken anew)
    // starts below the progress this step left, and a place may count for it again.
    const int now = quests->CheckQuestProgress(questId);
    if (counted_ && now >= countedAt_)
        return;
    quests->Progress(questId);
    counted_ = true;
    countedAt_ = quests->CheckQuestProgress(questId);
    log().Info(gameObject().name() + ": quest " + std::to_string(questId) + " at " +
               std::to_string(quests->CheckQuestProgress(questId)));
    if (removeWhenCounted)
        engine().Destroy(&gameObject());
}

}  // namespace kit
