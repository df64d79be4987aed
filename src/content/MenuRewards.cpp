#include "MenuRewards.h"

#include <fmt/format.h>

#include <string>

#include "MenuWidgets.h"
#include "audio/AudioSource.h"
#include "audio/Synth.h"
#include "extras/RateUsStarManager.h"
#include "flow/CrossPromotion.h"
#include "rewards/DailyRewardManage.h"
#include "rewards/RewardScript.h"
#include "rewards/TimeReward.h"
#include "ui/Canvas.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Rect;

constexpr engine::Color kClaimed{0.55f, 0.55f, 0.55f, 1};
constexpr engine::Color kStar{1.0f, 0.85f, 0.2f, 1};

std::function<void()> Shows(GameObject& object, bool shown) {
    return [target = Handle<GameObject>(object), shown] {
        if (GameObject* o = target.get())
            o->SetActive(shown);
    };
}

audio::ClipRef CoinSound(engine::Engine& engine) {
    return audio::Synth(engine.log()).Chime("CoinSound", 880, 0.4f, 0.4f);
}

}  // namespace

void AddDailyReward(engine::Engine& engine, GameObject& menu, ui::Text& score) {
    GameObject& holder = engine.CreateObject("DailyRewardManage", &menu.transform());
    auto& source = holder.AddComponent<audio::AudioSource>();
    ui::Button& open =
        AddButton(menu, "dailyrewardbtn", "Daily reward", {20, 100, 180, 60},
                  CallOn<rewards::DailyRewardManage>(
                      holder, [](rewards::DailyRewardManage& d) { d.dailyrewardbtn(); }));
    GameObject& panel = AddPanel(engine, &menu, "panell", "panel", {200, 110, 880, 440}, false);
    AddText(panel, "dailyTitle", "Daily reward", {540, 120, 200, 50});
    GameObject& days = AddChild(panel, "DayCoin");
    std::vector<Handle<GameObject>> markers;
    const auto claim = CallOn<rewards::DailyRewardManage>(
        holder, [](rewards::DailyRewardManage& d) { d.AvailDailyReward(); });
    for (int i = 0; i < rewards::DailyRewardManage::kLadderDays; ++i) {
        const Rect rect{230 + 120 * static_cast<float>(i), 200, 100, 120};
        ui::Button& day =
            AddButton(days, fmt::format("Day{}", i + 1),
                      fmt::format("Day {}\n{}", i + 1, rewards::DailyRewardManage::LadderCoins(i)),
                      rect, claim);
        day.interactable = false;
        // Shown over the day's button once that day is claimed.
        ui::Button& marker = AddButton(panel, fmt::format("b{}", i), "Claimed", rect);
        marker.gameObject().AddComponent<ui::Image>("claimed").rect = rect;
        marker.gameObject().SetActive(false);
        markers.emplace_back(marker.gameObject());
    }
    ui::Image& gauge = AddPicture(panel, "myImage", "gauge", {230, 360, 820, 30});
    ui::Text& timer = AddText(panel, "timer", "", {540, 400, 200, 50});
    AddButton(panel, "close_panell", "Close", {540, 470, 200, 60},
              [open = Handle<GameObject>(open.gameObject()), p = Handle<GameObject>(panel)] {
                  if (GameObject* o = p.get())
                      o->SetActive(false);
                  if (GameObject* b = open.get())
                      b->SetActive(true);
              });
    GameObject& notice =
        AddPanel(engine, &menu, "claimcoinimage", "panel", {440, 220, 400, 260}, false);
    AddPicture(notice, "rewardIcon", "coin", {600, 240, 80, 80})
        .gameObject()
        .AddComponent<rewards::RewardScript>()
        .speed = 90;
    ui::Text& claimText = AddText(notice, "claimText", "", {460, 330, 360, 50});
    AddButton(notice, "close_claimcoinimage", "OK", {540, 400, 200, 60}, Shows(notice, false));
    holder.AddComponentWith<rewards::DailyRewardManage>([&](rewards::DailyRewardManage& d) {
        d.panell = Handle<GameObject>(panel);
        d.dailybtn = Handle<GameObject>(open.gameObject());
        d.DayCoin = Handle<GameObject>(days);
        d.b = markers;
        d.c = kClaimed;
        d.myImage = Handle<ui::Image>(gauge);
        d.timer = Handle<ui::Text>(timer);
        d.claimText = Handle<ui::Text>(claimText);
        d.score = Handle<ui::Text>(score);
        d.claimcoinimage = Handle<GameObject>(notice);
        d.Sound = Handle<audio::AudioSource>(source);
        d.coinSound = CoinSound(engine);
    });
}

void AddTimedReward(engine::Engine& engine) {
    GameObject& holder = engine.CreateObject("TimeReward");
    holder.AddComponent<ui::Canvas>();
    auto& source = holder.AddComponent<audio::AudioSource>();
    GameObject& panel = AddPanel(engine, &holder, "timeRewardPanel", "panel", {1000, 90, 260, 150});
    ui::Button& claim = AddButton(
        panel, "claimButtom", "", {1010, 100, 240, 60},
        CallOn<rewards::TimeReward>(holder, [](rewards::TimeReward& t) { t.ClaimReward(); }));
    // The button's label is the countdown or the claim offer.
    GameObject& label = claim.gameObject().transform().GetChild(0)->gameObject();
    label.SetName("displayText");
    ui::Text& coins = AddText(panel, "coins_timeRewardPanel", "", {1010, 170, 240, 50});
    GameObject& notice = AddPanel(engine, &panel, "claimimage", "coin", {1010, 170, 60, 60}, false);
    AddButton(notice, "close_claimimage", "OK", {1080, 175, 80, 50}, Shows(notice, false));
    holder.AddComponentWith<rewards::TimeReward>([&](rewards::TimeReward& t) {
        t.timeInMinutes = TimedRewardSettings::kTimeInMinutes;
        t.rewardCoins = TimedRewardSettings::kRewardCoins;
        t.claimButtom = Handle<ui::Button>(claim);
        t.displayText = Handle<ui::Text>(*label.GetComponent<ui::Text>());
        t.coins = Handle<ui::Text>(coins);
        t.claimimage = Handle<GameObject>(notice);
        t.timeRewardPanel = Handle<GameObject>(panel);
        t.sound = Handle<audio::AudioSource>(source);
        t.coinSound = CoinSound(engine);
    });
}

void AddRateUsDialog(engine::Engine& engine, GameObject& menu) {
    GameObject& dialog =
        AddPanel(engine, &menu, "RateUsStarManager", "panel", {340, 150, 600, 420}, false);
    AddButton(menu, "open_RateUsStarManager", "Rate the game", {20, 180, 180, 60},
              Shows(dialog, true));
    AddText(dialog, "rateQuestion", "How do you like Meadow?", {390, 170, 500, 50});
    std::vector<Handle<ui::Image>> stars;
    for (int i = 0; i < 5; ++i) {
        const Rect rect{400 + 100 * static_cast<float>(i), 250, 80, 80};
        ui::Button& star =
            AddButton(dialog, fmt::format("OnClicked{}", i), "*", rect,
                      CallOn<extras::RateUsStarManager>(
                          dialog, [i](extras::RateUsStarManager& r) { r.OnClicked(i); }));
        stars.emplace_back(
            AddPicture(star.gameObject(), fmt::format("stars{}_dialog", i), "star", rect, kStar));
    }
    ui::Button& rateUs = AddButton(dialog, "buttonRateUs_dialog", "Rate us", {540, 380, 200, 60},
                                   CallOn<extras::RateUsStarManager>(
                                       dialog, [](extras::RateUsStarManager& r) { r.Rateus(); }));
    ui::Button& writeUs =
        AddButton(dialog, "buttonWriteUs_dialog", "Write to us", {540, 380, 200, 60},
                  CallOn<extras::RateUsStarManager>(
                      dialog, [](extras::RateUsStarManager& r) { r.SendEmail(); }));
    AddButton(
        dialog, "test", "Show me", {380, 480, 160, 60},
        CallOn<extras::RateUsStarManager>(dialog, [](extras::RateUsStarManager& r) { r.test(); }));
    AddButton(dialog, "close_RateUsStarManager", "Close", {740, 480, 160, 60},
              Shows(dialog, false));
    dialog.AddComponentWith<extras::RateUsStarManager>([&](extras::RateUsStarManager& r) {
        r.stars = stars;
        r.buttonRateUs = Handle<GameObject>(rateUs.gameObject());
        r.buttonWriteUs = Handle<GameObject>(writeUs.gameObject());
        r.mailto = "support@meadowgames.example";
        r.subject = "Meadow%20feedback";
        r.body = "Dear%20Meadow%20team,";
        r.storePage = flow::StorePage("com.meadowgames.meadow");
    });
}

}  // namespace content
