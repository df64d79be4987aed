// What the main menu adds for coins outside the levels and for feedback: the daily reward
// panel with its seven day buttons, the timed reward (one object for the whole run) and the
// rate-us dialog.
#pragma once

#include "SceneBuild.h"
#include "engine/Engine.h"

namespace content {

// The timed reward's wait and pay.
struct TimedRewardSettings {
    static constexpr int kTimeInMinutes = 2;
    static constexpr int kRewardCoins = 50;
};

// The daily panel, its opening button and the claim notice, under the menu; the claim counts
// up the menu's "score".
void AddDailyReward(SceneBuild& build, engine::GameObject& menu);
// The timed reward's object; a copy made on a later visit to the menu destroys itself.
void AddTimedReward(SceneBuild& build);
// The rate-us dialog, hidden until its button under the menu opens it.
void AddRateUsDialog(SceneBuild& build, engine::GameObject& menu);

}  // namespace content
