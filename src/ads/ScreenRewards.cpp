#include "ScreenRewards.h"

namespace ads {

namespace {

void AddCoins(engine::PrefStore& prefs, int coins) {
    prefs.SetInt("TotalScore", prefs.GetInt("TotalScore") + coins);
}

}  // namespace

void ScreenRewards::PayCompletedVideo(engine::Engine& engine) {
    if (coin100->IsSet()) {
        coin100->Clear();
        AddCoins(engine.prefs(), 100);
    }
    if (outcome->doubleReward.IsSet())
        AddCoins(engine.prefs(), 100);
    if (outcome->skip.IsSet())
        outcome->leave();
}

}  // namespace ads
