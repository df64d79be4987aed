#include "TimeReward.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/Engine.h"
#include "game/Counters.h"
#include "game/KeepFirst.h"
#include "game/Scenes.h"

namespace rewards {

std::string TimeReward::CountdownText(engine::Clock::Duration remaining) {
    const auto left = std::chrono::floor<std::chrono::seconds>(
        std::max(remaining, engine::Clock::Duration::zero()));
    // Whole hours are dropped first, so 75 minutes 5 seconds reads as 15 : 5.
    const std::chrono::hh_mm_ss parts{left % std::chrono::hours(1)};
    return fmt::format("{} : {}", parts.minutes().count(), parts.seconds().count());
}

std::string TimeReward::ClaimText(int coins) {
    return fmt::format("Claim {} coins: ➠", coins);
}

void TimeReward::Awake() {
    if (!game::KeepFirst(*this, instance))
        return;
    targetTime = engine().clock().Now() + std::chrono::minutes(timeInMinutes);
}

void TimeReward::Update() {
    if (instance->get() != this)
        return;  // a duplicate on its way out
    if (engine::GameObject* panel = timeRewardPanel.get())
        panel->SetActive(engine().activeScene() == game::Scenes::kMainMenu);
    const engine::Clock::TimePoint now = engine().clock().Now();
    if (targetTime <= now) {
        if (claimButtom)
            claimButtom->interactable = true;
        if (displayText)
            displayText->text = ClaimText(rewardCoins);
        return;
    }
    if (claimButtom)
        claimButtom->interactable = false;
    remainingTime = targetTime - now;
    if (displayText)
        displayText->text = CountdownText(remainingTime);
}

void TimeReward::ClaimReward() {
    if (engine::GameObject* image = claimimage.get())
        image->SetActive(true);
    targetTime = engine().clock().Now() + std::chrono::minutes(timeInMinutes);
    const int total = game::GrantCoins(prefs(), log(), rewardCoins);
    if (coins)
        coins->text = std::to_string(total);
    if (claimButtom)
        claimButtom->interactable = false;
    if (audio::AudioSource* source = sound.get(); source && coinSound)
        source->PlayOneShot(coinSound);
}

}  // namespace rewards
