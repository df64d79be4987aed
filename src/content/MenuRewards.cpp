#include "MenuRewards.h"

#include <fmt/format.h>

#include <string>

#include "SceneWidgets.h"
#include "audio/AudioSource.h"
#include "audio/Synth.h"
#include "extras/RateUsStarManager.h"
#include "flow/CrossPromotion.h"
#include "game/SetShown.h"
#include "rewards/DailyRewardManage.h"
#include "rewards/RewardScript.h"
#include "rewards/TimeReward.h"
#include "ui/Canvas.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Rect;
using extras::RateUsStarManager;
using rewards::DailyRewardManage;

constexpr engine::Color kClaimed{0.55f, 0.55f, 0.55f, 1};
constexpr int kDialogStars = 5;

audio::ClipRef CoinSound(engine::Engine& engine) {
    return audio::Synth(engine.log()).Chime("CoinSound", 880, 0.4f, 0.4f);
}

// A button of the rate-us dialog: what a press asks of the dialog's behaviour.
struct DialogButton {
    std::string_view name;
    std::string_view label;
    Rect rect;
    void (*press)(RateUsStarManager&);
};

constexpr DialogButton kDialogButtons[] = {
    {.name = "buttonRateUs_dialog",
     .label = "Rate us",
     .rect = {.x = 540, .y = 380, .width = 200, .height = 60},
     .press = [](RateUsStarManager& r) { r.Rateus(); }},
    {.name = "buttonWriteUs_dialog",
     .label = "Write to us",
     .rect = {.x = 540, .y = 380, .width = 200, .height = 60},
     .press = [](RateUsStarManager& r) { r.SendEmail(); }},
    {.name = "test",
     .label = "Show me",
     .rect = {.x = 380, .y = 480, .width = 160, .height = 60},
     .press = [](RateUsStarManager& r) { r.test(); }},
    {.name = "close_RateUsStarManager",
     .label = "Close",
     .rect = {.x = 740, .y = 480, .width = 160, .height = 60},
     .press = [](RateUsStarManager& r) { r.gameObject().SetActive(false); }},
};

}  // namespace

void AddDailyReward(SceneBuild& build, GameObject& menu) {
    GameObject& holder = AddChild(menu, "DailyRewardManage");
    holder.AddComponent<audio::AudioSource>();
    build.OnClick(AddButton(menu, "dailyrewardbtn", "Daily reward",
                            {.x = 20, .y = 100, .width = 180, .height = 60}),
                  "menu/DailyRewardManage", &DailyRewardManage::dailyrewardbtn);
    // Between the menu's left column and the timed reward's panel, over neither.
    GameObject& panel = AddPanel(build.engine(), &menu,
                                 {.name = "panell",
                                  .rect = {.x = 205, .y = 110, .width = 785, .height = 440},
                                  .active = false});
    AddText(panel, "dailyTitle", "Daily reward", {.x = 497, .y = 120, .width = 200, .height = 50});
    GameObject& days = AddChild(panel, "DayCoin");
    for (int i = 0; i < DailyRewardManage::kLadderDays; ++i) {
        const Rect rect{
            .x = 223 + 108 * static_cast<float>(i), .y = 200, .width = 96, .height = 120};
        // Shut until the reward manager opens the day that is due.
        ui::Button& day =
            AddButton(days, fmt::format("Day{}", i + 1),
                      fmt::format("Day {}\n{}", i + 1, DailyRewardManage::LadderCoins(i)), rect,
                      [](ui::Button& b) { b.interactable = false; });
        build.OnClick(day, "menu/DailyRewardManage", &DailyRewardManage::AvailDailyReward);
        // Shown over the day's button once that day is claimed.
        GameObject& marker = AddButton(panel, fmt::format("b{}", i), "Claimed", rect).gameObject();
        marker.AddComponentWith<ui::Image>([&](ui::Image& image) { image.rect = rect; }, "claimed");
        marker.SetActive(false);
    }
    AddPicture(panel, "myImage", "gauge", {.x = 223, .y = 360, .width = 744, .height = 30});
    AddText(panel, "timer", "", {.x = 497, .y = 400, .width = 200, .height = 50});
    build.OnClick<DailyRewardManage>(
        AddButton(panel, "close_panell", "Close", {.x = 497, .y = 470, .width = 200, .height = 60}),
        "menu/DailyRewardManage", [](DailyRewardManage& d) {
            game::SetShown(d.panell, false);
            game::SetShown(d.dailybtn, true);
        });
    GameObject& notice = AddPanel(build.engine(), &menu,
                                  {.name = "claimcoinimage",
                                   .rect = {.x = 440, .y = 220, .width = 400, .height = 260},
                                   .active = false});
    AddPicture(notice, "rewardIcon", "coin", {.x = 600, .y = 240, .width = 80, .height = 80})
        .gameObject()
        .AddComponentWith<rewards::RewardScript>([](rewards::RewardScript& r) { r.speed = 90; });
    AddText(notice, "claimText", "", {.x = 460, .y = 330, .width = 360, .height = 50});
    build.OnClick<DailyRewardManage>(AddButton(notice, "close_claimcoinimage", "OK",
                                               {.x = 540, .y = 400, .width = 200, .height = 60}),
                                     "menu/DailyRewardManage", [](DailyRewardManage& d) {
                                         game::SetShown(d.claimcoinimage, false);
                                     });
    holder.AddComponentWith<DailyRewardManage>([&](DailyRewardManage& d) {
        build.Link(d, "panell", d.panell, "menu/panell");
        build.Link(d, "dailybtn", d.dailybtn, "menu/dailyrewardbtn");
        build.Link(d, "DayCoin", d.DayCoin, "panell/DayCoin");
        d.b.resize(DailyRewardManage::kLadderDays);
        for (std::size_t i = 0; i < d.b.size(); ++i)
            build.Link(d, fmt::format("b[{}]", i), d.b[i], fmt::format("panell/b{}", i));
        d.c = kClaimed;
        build.Link(d, "myImage", d.myImage, "panell/myImage");
        build.Link(d, "timer", d.timer, "panell/timer");
        build.Link(d, "claimText", d.claimText, "claimcoinimage/claimText");
        build.Link(d, "score", d.score, "menu/score");
        build.Link(d, "claimcoinimage", d.claimcoinimage, "menu/claimcoinimage");
        build.Link(d, "Sound", d.Sound, "menu/DailyRewardManage");
        d.coinSound = CoinSound(build.engine());
    });
}

void AddTimedReward(SceneBuild& build) {
    GameObject& holder = AddCanvas(build.engine(), "TimeReward");
    holder.AddComponent<audio::AudioSource>();
    // Named at its top, with a coin: the countdown below it reads as the wait for free coins.
    GameObject& panel = AddPanel(
        build.engine(), &holder,
        {.name = "timeRewardPanel", .rect = {.x = 1000, .y = 80, .width = 260, .height = 112}});
    AddText(panel, "timeRewardTitle", "Free coins",
            {.x = 1015, .y = 88, .width = 170, .height = 36});
    AddImage(panel, "timeRewardIcon", "coin", {.x = 1200, .y = 86, .width = 40, .height = 40});
    ui::Button& claim =
        AddButton(panel, "claimButtom", "", {.x = 1010, .y = 130, .width = 240, .height = 55});
    build.OnClick(claim, "TimeReward", &rewards::TimeReward::ClaimReward, &holder);
    // The button's label is the countdown or the claim offer.
    claim.gameObject().transform().GetChild(0)->gameObject().SetName("displayText");
    // After a claim, a strip below the panel: the coin, the balance beside it, and OK.
    GameObject& notice = AddPanel(build.engine(), &panel,
                                  {.name = "claimimage",
                                   .rect = {.x = 1000, .y = 196, .width = 260, .height = 56},
                                   .active = false});
    AddImage(notice, "claimCoin", "coin", {.x = 1012, .y = 202, .width = 44, .height = 44});
    AddText(notice, "coins_timeRewardPanel", "", {.x = 1060, .y = 200, .width = 100, .height = 48});
    build.OnClick<rewards::TimeReward>(
        AddButton(notice, "close_claimimage", "OK",
                  {.x = 1172, .y = 202, .width = 76, .height = 44}),
        "TimeReward", [](rewards::TimeReward& t) { game::SetShown(t.claimimage, false); }, &holder);
    holder.AddComponentWith<rewards::TimeReward>([&](rewards::TimeReward& t) {
        t.timeInMinutes = TimedRewardSettings::kTimeInMinutes;
        t.rewardCoins = TimedRewardSettings::kRewardCoins;
        build.Link(t, "claimButtom", t.claimButtom, "timeRewardPanel/claimButtom", &holder);
        build.Link(t, "displayText", t.displayText, "claimButtom/displayText", &holder);
        build.Link(t, "coins", t.coins, "claimimage/coins_timeRewardPanel", &holder);
        build.Link(t, "claimimage", t.claimimage, "timeRewardPanel/claimimage", &holder);
        build.Link(t, "timeRewardPanel", t.timeRewardPanel, "TimeReward/timeRewardPanel", &holder);
        build.Link(t, "sound", t.sound, "TimeReward", &holder);
        t.coinSound = CoinSound(build.engine());
    });
}

void AddRateUsDialog(SceneBuild& build, GameObject& menu) {
    GameObject& dialog = AddPanel(build.engine(), &menu,
                                  {.name = "RateUsStarManager",
                                   .rect = {.x = 340, .y = 150, .width = 600, .height = 420},
                                   .active = false});
    build.OnClick<RateUsStarManager>(AddButton(menu, "open_RateUsStarManager", "Rate the game",
                                               {.x = 20, .y = 180, .width = 180, .height = 60}),
                                     "menu/RateUsStarManager",
                                     [](RateUsStarManager& r) { r.gameObject().SetActive(true); });
    AddText(dialog, "rateQuestion", "How do you like Meadow?",
            {.x = 390, .y = 170, .width = 500, .height = 50});
    for (int i = 0; i < kDialogStars; ++i) {
        const Rect rect{
            .x = 400 + 100 * static_cast<float>(i), .y = 250, .width = 80, .height = 80};
        ui::Button& star = AddStarButton(dialog, fmt::format("OnClicked{}", i), rect);
        build.OnClick<RateUsStarManager>(
            star, "RateUsStarManager", [i](RateUsStarManager& r) { r.OnClicked(i); }, &dialog);
        AddPicture(star.gameObject(), fmt::format("stars{}_dialog", i), "star", rect,
                   MenuColors::kLit);
    }
    for (const DialogButton& row : kDialogButtons) {
        build.OnClick<RateUsStarManager>(
            AddButton(dialog, std::string(row.name), std::string(row.label), row.rect),
            "RateUsStarManager", row.press, &dialog);
    }
    dialog.AddComponentWith<RateUsStarManager>([&](RateUsStarManager& r) {
        r.stars.resize(kDialogStars);
        for (std::size_t i = 0; i < r.stars.size(); ++i) {
            build.Link(r, fmt::format("stars[{}]", i), r.stars[i],
                       fmt::format("OnClicked{}/stars{}_dialog", i, i), &dialog);
        }
        build.Link(r, "buttonRateUs", r.buttonRateUs, "buttonRateUs_dialog", &dialog);
        build.Link(r, "buttonWriteUs", r.buttonWriteUs, "buttonWriteUs_dialog", &dialog);
        r.mailto = "support@meadowgames.example";
        r.subject = "Meadow%20feedback";
        r.body = "Dear%20Meadow%20team,";
        r.storePage = flow::StorePage("com.meadowgames.meadow");
    });
}

}  // namespace content
