#include "DailyRewardManage.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <string_view>

#include "engine/Engine.h"
#include "game/Counters.h"
#include "game/PrefKeys.h"
#include "ui/Button.h"

namespace rewards {

namespace {

using std::chrono::floor;

// One day of remaining time is a full gauge.
constexpr float kGaugePerSecond = 1.1574074e-5f;

struct Rung {
    int coins;
    const char* text;
};

// Indexed by "Days", not by day number: "Days" = 2 pays the third rung, 300 coins. Each amount is
// stated twice, so change the number and its text together.
constexpr std::array<Rung, DailyRewardManage::kLadderDays> kLadder{{
    {100, "You Got 100 Coins"},
    {200, "You Got 200 Coins"},
    {300, "You Got 300 Coins"},
    {400, "You Got 400 Coins"},
    {500, "You Got 500 Coins"},
    {600, "You Got 600 Coins"},
    {1000, "You Got 1000 Coins"},
}};

constexpr std::array<std::string_view, 6> kDueKeys{game::Keys::year,   game::Keys::month,
                                                   game::Keys::day,    game::Keys::hour,
                                                   game::Keys::minute, game::Keys::second};

bool ValidDays(int days) {
    return days >= 0 && days < DailyRewardManage::kLadderDays;
}

ui::Button* ButtonOf(engine::Transform* t) {
    return t ? t->gameObject().GetComponent<ui::Button>() : nullptr;
}

}  // namespace

int DailyRewardManage::LadderCoins(int days) {
    return ValidDays(days) ? kLadder[static_cast<std::size_t>(days)].coins : 0;
}

std::string DailyRewardManage::LadderText(int days) {
    return ValidDays(days) ? kLadder[static_cast<std::size_t>(days)].text : "";
}

std::string DailyRewardManage::CountdownText(TimeSpan remaining) {
    // Never below zero: a due moment that has passed reads as nothing left.
    const auto left = floor<std::chrono::seconds>(std::max(remaining, TimeSpan::zero()));
    // The modulo drops whole days before the split: 26 hours 5 minutes reads as 2 : 5 : 0.
    const std::chrono::hh_mm_ss parts{left % std::chrono::days(1)};
    return fmt::format("{} : {} : {}", parts.hours().count(), parts.minutes().count(),
                       parts.seconds().count());
}

int DailyRewardManage::SavedDays() const {
    const int days = prefs().GetInt(game::Keys::Days);
    return ValidDays(days) ? days : 0;
}

void DailyRewardManage::Start() {
    if (const int saved = prefs().GetInt(game::Keys::Days); !ValidDays(saved)) {
        log().Info(
            fmt::format("DailyRewardManage: saved Days {} is not a day of the ladder; "
                        "starting again at day 1",
                        saved));
        prefs().DeleteKey(game::Keys::Days);
    }
    Days = SavedDays();
    const engine::Clock::TimePoint now = engine().clock().Now();
    if (prefs().HasKey(game::Keys::year)) {
        const engine::LocalDateTime saved{
            prefs().GetInt(game::Keys::year),   prefs().GetInt(game::Keys::month),
            prefs().GetInt(game::Keys::day),    prefs().GetInt(game::Keys::hour),
            prefs().GetInt(game::Keys::minute), prefs().GetInt(game::Keys::second)};
        if (const auto due = saved.ToTimePoint()) {
            dateFixed = *due;
        } else {
            log().Info(fmt::format(
                "DailyRewardManage: saved due moment {}-{}-{} {}:{}:{} is not "
                "a date; the next reward falls due in 24 hours",
                saved.year, saved.month, saved.day, saved.hour, saved.minute, saved.second));
            dateFixed = now + std::chrono::hours(24);
            SaveDueMoment();
        }
    } else {
        dateFixed = now + std::chrono::hours(24);
        SaveDueMoment();
    }
    Recompute();
    SetDayButtonsInteractable(false);
    if (Days == 0)
        SetDayButtonInteractable(0, true);  // a ladder's first day is there at once
}

void DailyRewardManage::Update() {
    Days = SavedDays();
    if (Days >= 1) {
        // With Days = 3 this marks entries 0 to 2, the days already claimed; a shorter marker list
        // ends the loop early.
        for (int i = 0; i < Days && i < static_cast<int>(b.size()); ++i) {
            engine::GameObject* marker = b[static_cast<std::size_t>(i)].get();
            if (!marker)
                continue;
            marker->SetActive(true);
            marker->transform().SetLocalScale(engine::Vec3::One());
            if (auto* button = marker->GetComponent<ui::Button>())
                button->interactable = false;
            if (auto* image = marker->GetComponent<ui::Image>())
                image->color = c;
        }
    }
    // The gauge follows the clock, not only frame time: after a pause or a sleep, when frames
    // stood still but the clock moved on, it is empty as soon as the due moment has passed.
    Recompute();
    if (myImage && myImage->fillAmount() > 0) {
        if (timer)
            timer->text = CountdownText(remainingTime);
        return;
    }
    if (timer)
        timer->text = CountdownText(TimeSpan::zero());
    if (engine::GameObject* parent = DayCoin.get()) {
        const int count = parent->transform().childCount();
        // Only the child at index Days opens: with Days = 3 that is day 4, and the days after it
        // stay closed until it is claimed.
        for (int i = 1; i < count; ++i)
            SetDayButtonInteractable(i, i == Days);
    }
}

void DailyRewardManage::Recompute() {
    currentTime = engine().clock().Now();
    remainingTime = dateFixed - currentTime;
    timeRemaining = static_cast<float>(
        std::chrono::duration<double, std::ratio<3600>>(remainingTime).count() * 3600.0);
    // Six hours left is 21600 seconds, which fills about 0.25 of the gauge. A passed due moment
    // gives a negative value, which the clamp turns into the exact 0 that Update tests for.
    if (ui::Image* gauge = myImage.get())
        gauge->SetFillAmount(std::max(timeRemaining * kGaugePerSecond, 0.0f));
}

void DailyRewardManage::SaveDueMoment() {
    const engine::LocalDateTime parts = engine::LocalDateTime::From(dateFixed);
    const std::array<int, 6> values{parts.year, parts.month,  parts.day,
                                    parts.hour, parts.minute, parts.second};
    for (std::size_t i = 0; i < kDueKeys.size(); ++i)
        prefs().SetInt(kDueKeys[i], values[i]);
}

void DailyRewardManage::SetDayButtonsInteractable(bool interactable) {
    if (engine::GameObject* parent = DayCoin.get()) {
        for (int i = 0; i < parent->transform().childCount(); ++i)
            SetDayButtonInteractable(i, interactable);
    }
}

void DailyRewardManage::SetDayButtonInteractable(int index, bool interactable) {
    if (engine::GameObject* parent = DayCoin.get()) {
        if (ui::Button* button = ButtonOf(parent->transform().GetChild(index)))
            button->interactable = interactable;
    }
}

void DailyRewardManage::AvailDailyReward() {
    dateFixed = engine().clock().Now() + std::chrono::hours(24);
    SaveDueMoment();
    Recompute();
    if (audio::AudioSource* source = Sound.get(); source && coinSound)
        source->PlayOneShot(coinSound);
    const int total = game::GrantCoins(prefs(), log(), LadderCoins(Days));
    if (claimText)
        claimText->text = LadderText(Days);
    if (score)
        score->text = std::to_string(total);
    if (engine::GameObject* button = dailybtn.get())
        button->SetActive(true);
    prefs().SetInt(game::Keys::Days, Days + 1);
    SetDayButtonsInteractable(false);
    if (prefs().GetInt(game::Keys::Days) == kLadderDays)
        prefs().DeleteKey(game::Keys::Days);  // after day 7 the ladder starts again at day 1
    log().Info(std::to_string(total));
    if (engine::GameObject* panel = panell.get())
        panel->SetActive(false);
    if (engine::GameObject* image = claimcoinimage.get())
        image->SetActive(true);
}

void DailyRewardManage::dailyrewardbtn() {
    if (engine::GameObject* button = dailybtn.get())
        button->SetActive(false);
    if (engine::GameObject* panel = panell.get())
        panel->SetActive(true);
}

}  // namespace rewards
