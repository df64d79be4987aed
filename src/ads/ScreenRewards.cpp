/*
 * Pays the pending marks into TotalScore; the checks are independent, so one video can pay both
 * 100-coin rewards, 200 in all.
 */
#include "ScreenRewards.h"

#include "flow/QuestManager.h"

namespace ads {

namespace {

void AddCoins(engine::PrefStore& prefs, int coins) {
    prefs.SetInt("TotalScore", prefs.GetInt("TotalScore") + coins);
}

}  // namespace

void ScreenRewards::PayCompletedVideo(engine::Engine& engine) {
    if (coin100->IsSet()) {
        // Cleared so that the next video does not pay this offer again.
        coin100->Clear();
        AddCoins(engine.prefs(), 100);
    }
    if (flow::QuestManager* quest = flow::QuestManager::instance->get()) {
        if (quest->coinGive)
            AddCoins(engine.prefs(), 100);
        if (quest->skipLevel)
            quest->onhomeSuccess();
    }
}

}  // namespace ads
