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
    if (counted_)
        return;
    auto* quests = player.GetComponent<QuestProgress>();
    if (!quests) {
        log().Error(std::string(kNoProgressLine) + player.name());
        return;
    }
    // Only a quest being done takes the step: a thing collected before it was asked for stays.
    if (!quests->CheckQuestSlot(questId))
        return;
    counted_ = true;
    quests->Progress(questId);
    log().Info(gameObject().name() + ": quest " + std::to_string(questId) + " at " +
               std::to_string(quests->CheckQuestProgress(questId)));
    if (removeWhenCounted)
        engine().Destroy(&gameObject());
}

}  // namespace kit
