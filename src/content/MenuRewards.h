// What the main menu adds for coins outside the levels and for feedback: the daily reward
// panel with its seven day buttons, the timed reward (one object for the whole run) and the
// rate-us dialog.
#pragma once

#include "engine/Engine.h"
#include "ui/Text.h"

namespace content {

// The timed reward's wait and pay.
struct TimedRewardSettings {
    static constexpr int kTimeInMinutes = 2;
    static constexpr int kRewardCoins = 50;
};

// The daily panel, its opening button and the claim notice, under the menu.
void AddDailyReward(engine::Engine& engine, engine::GameObject& menu, ui::Text& score);
// The timed reward's object; a copy made on a later visit to the menu destroys itself.
void AddTimedReward(engine::Engine& engine);
// The rate-us dialog, hidden until its button under the menu opens it.
void AddRateUsDialog(engine::Engine& engine, engine::GameObject& menu);

}  // namespace content
