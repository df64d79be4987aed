// The seven-day ladder of daily rewards in the main menu. The next day's due moment is saved
// ("year" ... "second"), so it survives restarts; "Days" is the next day to claim. Day 1 of a
// ladder can be claimed at once; every later day once its due moment, 24 hours after the last
// claim, has passed. The day buttons' interactable state is the only gate.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace rewards {

class DailyRewardManage final : public engine::Component {
public:
    using TimeSpan = engine::Clock::Duration;

    engine::Handle<engine::GameObject> panell;
    engine::Handle<engine::GameObject> dailybtn;
    engine::Handle<engine::GameObject> DayCoin;         // child i: the button of day i + 1
    std::vector<engine::Handle<engine::GameObject>> b;  // claimed-day markers, i for day i + 1
    engine::Color c{0.55f, 0.55f, 0.55f, 1};
    engine::Handle<ui::Image> myImage;
    engine::Handle<ui::Text> timer;
    engine::Handle<ui::Text> claimText;
    engine::Handle<ui::Text> score;
    engine::Handle<engine::GameObject> claimcoinimage;
    engine::Handle<audio::AudioSource> Sound;
    audio::ClipRef coinSound;
    int Days = 0;
    engine::Clock::TimePoint dateFixed{};
    engine::Clock::TimePoint currentTime{};
    TimeSpan remainingTime{};
    float timeRemaining = 0;

    void AvailDailyReward();
    void dailyrewardbtn();

    static constexpr int kLadderDays = 7;
    // The coins and the text of the claim with "Days" = `days` (0 to 6).
    static int LadderCoins(int days);
    static std::string LadderText(int days);
    // Hours, minutes and seconds of `remaining` as "5 : 7 : 30"; whole days are not shown.
    static std::string CountdownText(TimeSpan remaining);

protected:
    void Start() override;
    void Update() override;

private:
    // "Days" as the ladder reads it: a saved value outside 0 to 6 counts as day 1.
    int SavedDays() const;
    void Recompute();
    void SaveDueMoment();
    void SetDayButtonsInteractable(bool interactable);
    void SetDayButtonInteractable(int index, bool interactable);
};

}  // namespace rewards
