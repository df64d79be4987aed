#include "ScreenRewards.h"

#include "game/Counters.h"

namespace ads {

namespace {

void AddCoins(engine::Engine& engine, int coins) {
    game::GrantCoins(engine.prefs(), engine.log(), coins);
}

}  // namespace

void ScreenRewards::PayCompletedVideo(engine::Engine& engine) {
    if (coin100->IsSet()) {
        coin100->Clear();
        AddCoins(engine, 100);
    }
    if (outcome->doubleReward.IsSet())
        AddCoins(engine, 100);
    if (outcome->skip.IsSet())
        outcome->leave();
}

}  // namespace ads
