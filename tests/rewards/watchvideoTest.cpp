// The free-mode video offer's actions and the spinning reward icon.
#include "rewards/watchvideo.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "rewards/RewardScript.h"
#include "support/SceneRunner.h"
#include "support/VecNear.h"

namespace {

class VideoOffer : public SceneTest {
protected:
    VideoOffer() : SceneTest(0.1f) {
        for (const char* scene : {"Start", "Modes", "Loading"})
            e.RegisterScene(scene, [](engine::Engine&) {});
        e.StartIn("Start");
        notice = &e.CreateObject("vidnotavail");
        panel = &e.CreateObject("watchvideopanel");
        panel->SetActive(false);
        offer = &e.CreateObject("watchvideo").AddComponentWith<rewards::watchvideo>([&](auto& w) {
            w.vidnotavail = engine::Handle<engine::GameObject>(*notice);
            w.watchvideopanel = engine::Handle<engine::GameObject>(*panel);
        });
    }

    engine::GameObject* notice = nullptr;
    engine::GameObject* panel = nullptr;
    rewards::watchvideo* offer = nullptr;
};

TEST_F(VideoOffer, AWatchedVideoUnlocksFreeModeAndOpensTheModeScreen) {
    offer->VideoWatched();
    EXPECT_EQ(e.prefs().GetString("FreeModeLock"), "unlocked");
    RunFrames(1);
    EXPECT_EQ(e.activeScene(), "Modes");
}

TEST_F(VideoOffer, WithoutAVideoFreeModeLoads) {
    offer->ifVideoNotWatched();
    RunFrames(1);
    EXPECT_EQ(e.activeScene(), "Loading");
    EXPECT_FALSE(e.prefs().HasKey("FreeModeLock"));
}

TEST_F(VideoOffer, TheNoticeGivesWayToTheOfferAndUnlockOnlyLogs) {
    offer->novideo();
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    offer->UnlockFreeMode();
    EXPECT_TRUE(e.log().Contains("yes"));
    EXPECT_FALSE(e.prefs().HasKey("FreeModeLock"));
}

TEST(RewardIcon, SpinsAboutItsOwnZBySpeedTimesScaledTime) {
    SceneRunner run(0.1f);
    engine::Engine& e = run.e;
    auto& icon = e.CreateObject("rewardIcon");
    icon.transform().SetRotation(engine::Quat::Euler(0, 90, 0));
    icon.AddComponent<rewards::RewardScript>().speed = 40;
    run.RunFrames(10);  // 1 s
    e.time().SetTimeScale(0);
    run.RunFrames(1);  // a held world does not turn it
    EXPECT_TRUE(RotationNear(icon.transform().rotation(),
                             engine::Quat::Euler(0, 90, 0) * engine::Quat::Euler(0, 0, 40)));
}

}  // namespace
