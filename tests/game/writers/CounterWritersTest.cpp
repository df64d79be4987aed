// Every writer that adds to a counter of the save, from the top of the int range: the level's
// coin counter, the daily and timed rewards, the shop's video offer and the double reward paid
// by a completed video, the ad layer's pending rewards, and the unlocks of a won level in both
// modes. Each keeps the counter at the largest value instead of wrapping it, and the first add
// the bound cuts short logs one line for its key, however many follow in the run.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "ads/MediationManager.h"
#include "ads/ScreenRewards.h"
#include "career/myScore.h"
#include "flow/QuestManager.h"
#include "game/Counters.h"
#include "game/PrefKeys.h"
#include "rewards/DailyRewardManage.h"
#include "rewards/TimeReward.h"
#include "support/LevelFixture.h"
#include "support/NamedCase.h"

namespace game {
namespace {

// Failure messages name the case.
using ::PrintTo;

constexpr int kTop = std::numeric_limits<int>::max();

// A screen with a pending 100-coin offer, as the shop has.
class ShopOffer final : public engine::Component {
public:
    bool coin100 = false;
};

class CounterWriters : public LevelFixture {
public:
    // Enters level `level` of `mode`.
    void EnterLevel(int mode, int level) { Enter(mode, level); }
    // Enters career level 1 with the writer `extra` builds.
    void EnterWith(const std::function<void(engine::Engine&)>& extra) { Enter(kCareer, 1, extra); }
    // The writer's component, on `holder`.
    template <typename T>
    T& Writer() {
        return *holder->GetComponent<T>();
    }
    engine::Engine& Engine() { return e; }
    flow::QuestManager& Outcome() { return outcome(); }
    ads::MediationManager& Ads() { return *ads::MediationManager::Instance->get(); }
    void Frames(int n) { RunFrames(n); }
    void Seconds(float s) { RunFor(s); }

    engine::Handle<engine::GameObject> holder;  // the object of the writer that enter built
};

struct WriterCase {
    const char* name;
    std::string_view key;
    int start;
    void (*enter)(CounterWriters&);
    void (*write)(CounterWriters&);  // one grant or unlock
    int writes;                      // how many times it is written
    int lines;                       // the saturation lines logged for the key
};

// The writers, each entered and then written. The coin counter pays each time its popup is
// shown.
void EnterCoinCounter(CounterWriters& t) {
    t.EnterWith([&t](engine::Engine& engine) {
        engine::GameObject& popup = engine.CreateObject("scuccessPopupOfTest");
        popup.SetActive(false);
        engine.CreateObject("myScoreText", &popup.transform()).AddComponent<career::myScore>();
        t.holder = popup;
    });
}
void ShowCoinCounter(CounterWriters& t) {
    t.holder->SetActive(false);
    t.holder->SetActive(true);
    t.Seconds(1.1f);
}

void EnterDaily(CounterWriters& t) {
    t.EnterWith([&t](engine::Engine& engine) {
        t.holder = engine.CreateObject("DailyReward");
        t.holder->AddComponent<rewards::DailyRewardManage>();
    });
}
void ClaimDaily(CounterWriters& t) {
    t.Writer<rewards::DailyRewardManage>().AvailDailyReward();
}

template <int Coins>
void EnterTimed(CounterWriters& t) {
    t.EnterWith([&t](engine::Engine& engine) {
        t.holder = engine.CreateObject("TimeReward");
        t.holder->AddComponentWith<rewards::TimeReward>(
            [](rewards::TimeReward& r) { r.rewardCoins = Coins; });
    });
}
void ClaimTimed(CounterWriters& t) {
    t.Writer<rewards::TimeReward>().ClaimReward();
}

void EnterShopOffer(CounterWriters& t) {
    t.EnterWith([&t](engine::Engine& engine) {
        t.holder = engine.CreateObject("shop");
        t.holder->AddComponent<ShopOffer>();
    });
}
void WatchShopOffer(CounterWriters& t) {
    ShopOffer& shop = t.Writer<ShopOffer>();
    shop.coin100 = true;
    ads::ScreenRewards::AskCoin100(shop, shop.coin100);
    ads::ScreenRewards::PayCompletedVideo(t.Engine());
}

void EnterLevelOne(CounterWriters& t) {
    t.EnterLevel(LevelFixture::kCareer, 1);
}
void WatchDoubleReward(CounterWriters& t) {
    t.Outcome().TwoXReward();
    ads::ScreenRewards::PayCompletedVideo(t.Engine());
}

template <const std::string_view& PendingKey>
void EarnPending(CounterWriters& t) {
    t.Engine().prefs().SetInt(PendingKey, 1);
    t.Ads().userEarnRewd();
}

void EnterCareerLevelThree(CounterWriters& t) {
    t.EnterLevel(LevelFixture::kCareer, 3);
}
void EnterRaceLevelTwo(CounterWriters& t) {
    t.EnterLevel(LevelFixture::kRace, 2);
}
void WinNext(CounterWriters& t) {
    t.Outcome().next();
    t.Frames(1);
}

class CounterWritersTable : public CounterWriters,
                            public ::testing::WithParamInterface<WriterCase> {};

TEST_P(CounterWritersTable, KeepTheCounterAtTheLargestValueAndLogOnce) {
    const WriterCase& c = GetParam();
    e.prefs().SetInt(c.key, c.start);
    c.enter(*this);
    for (int i = 0; i < c.writes; ++i)
        c.write(*this);
    EXPECT_EQ(e.prefs().GetInt(c.key), kTop);
    EXPECT_EQ(LogCount(std::string(c.key) + " is at its largest value"), c.lines);
}

constexpr int k50Below = kTop - 50;

INSTANTIATE_TEST_SUITE_P(
    Writers, CounterWritersTable,
    ::testing::Values(
        WriterCase{"CoinCounterAtTheTop", Keys::TotalScore, kTop, EnterCoinCounter, ShowCoinCounter,
                   2, 1},
        WriterCase{"CoinCounter50Below", Keys::TotalScore, k50Below, EnterCoinCounter,
                   ShowCoinCounter, 2, 1},
        WriterCase{"DailyRewardAtTheTop", Keys::TotalScore, kTop, EnterDaily, ClaimDaily, 2, 1},
        WriterCase{"DailyReward50Below", Keys::TotalScore, k50Below, EnterDaily, ClaimDaily, 2, 1},
        WriterCase{"TimedRewardAtTheTop", Keys::TotalScore, kTop, EnterTimed<100>, ClaimTimed, 2,
                   1},
        WriterCase{"TimedReward50Below", Keys::TotalScore, k50Below, EnterTimed<100>, ClaimTimed, 2,
                   1},
        // 50 coins from 50 below reach the top exactly: nothing is lost, nothing logged.
        WriterCase{"TimedRewardOf50From50Below", Keys::TotalScore, k50Below, EnterTimed<50>,
                   ClaimTimed, 1, 0},
        WriterCase{"ShopVideoOfferAtTheTop", Keys::TotalScore, kTop, EnterShopOffer, WatchShopOffer,
                   2, 1},
        WriterCase{"ShopVideoOffer50Below", Keys::TotalScore, k50Below, EnterShopOffer,
                   WatchShopOffer, 2, 1},
        WriterCase{"DoubleRewardAtTheTop", Keys::TotalScore, kTop, EnterLevelOne, WatchDoubleReward,
                   2, 1},
        WriterCase{"DoubleReward50Below", Keys::TotalScore, k50Below, EnterLevelOne,
                   WatchDoubleReward, 2, 1},
        WriterCase{"PendingShopVideoAtTheTop", Keys::TotalScore, kTop, EnterLevelOne,
                   EarnPending<Keys::Watchvideo>, 2, 1},
        WriterCase{"PendingShopVideo50Below", Keys::TotalScore, k50Below, EnterLevelOne,
                   EarnPending<Keys::Watchvideo>, 2, 1},
        WriterCase{"PendingDoubleCoinsAtTheTop", Keys::TotalScore, kTop, EnterLevelOne,
                   EarnPending<Keys::Doublecoin>, 2, 1},
        WriterCase{"PendingDoubleCoins50Below", Keys::TotalScore, k50Below, EnterLevelOne,
                   EarnPending<Keys::Doublecoin>, 2, 1},
        // A won level opens one more; at the top every level is open already.
        WriterCase{"CareerUnlockAtTheTop", Keys::SavedQuest, kTop, EnterCareerLevelThree, WinNext,
                   1, 1},
        WriterCase{"CareerUnlockOneBelow", Keys::SavedQuest, kTop - 1, EnterCareerLevelThree,
                   WinNext, 1, 0},
        WriterCase{"RaceUnlockAtTheTop", Keys::SavedQuest1, kTop, EnterRaceLevelTwo, WinNext, 1,
                   1}),
    CaseName<WriterCase>);

}  // namespace
}  // namespace game
