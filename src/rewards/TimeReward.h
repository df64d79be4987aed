// The timed reward: claimable `timeInMinutes` after the app started or after the last claim.
// One object serves the whole run (it survives scene loads; a later copy destroys itself), and
// its panel shows only in the main menu. The wait is not saved: every run starts a full wait.
#pragma once

#include <string>

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Statics.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace rewards {

class TimeReward final : public engine::Component {
public:
    static inline engine::Static<engine::Handle<TimeReward>> instance;

    int timeInMinutes = 0;
    int rewardCoins = 0;
    engine::Handle<ui::Button> claimButtom;
    engine::Handle<ui::Text> displayText;
    engine::Handle<ui::Text> coins;
    engine::Handle<engine::GameObject> claimimage;
    engine::Handle<engine::GameObject> timeRewardPanel;
    engine::Handle<audio::AudioSource> sound;
    audio::ClipRef coinSound;
    engine::Clock::TimePoint targetTime{};
    engine::Clock::Duration remainingTime{};

    void ClaimReward();

    // Minutes and seconds of `remaining` as "1 : 59"; hours are not shown.
    static std::string CountdownText(engine::Clock::Duration remaining);
    // The claim offer on the button: "Claim 50 coins: ➠".
    static std::string ClaimText(int coins);

protected:
    // Registering here rather than at Start keeps a duplicate from ever being drawn.
    void Awake() override;
    void Update() override;
};

}  // namespace rewards
