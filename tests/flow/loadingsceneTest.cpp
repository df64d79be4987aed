// The loading screen: its bar follows the asynchronous load and reads full near the end, it says
// when the load is complete and takes its overlay down, then the world replaces it.
#include <gtest/gtest.h>

#include <vector>

#include "ads/MediationManager.h"
#include "engine/Engine.h"
#include "flow/loadingscene.h"
#include "sdk/MobileAds.h"
#include "support/SceneRunner.h"
#include "ui/Image.h"
#include "ui/Ui.h"

namespace flow {
namespace {

// What the overlay saw when it first went off: hidden by the screen, or only unloaded.
struct HideRecord {
    // The fields keep their defaults if the overlay never goes off, so `hidden` then fails the
    // test as well.
    bool seen = false, hidden = false, completeLogged = false;
    float fill = 0;
};

// Sits on the overlay and takes a snapshot at the moment it is disabled, because the world
// replaces the scene soon after and the overlay can no longer be asked.
class OverlayProbe final : public engine::Component {
public:
    HideRecord* record = nullptr;
    engine::Handle<ui::Image> bar;

protected:
    // Only the first call counts: hiding the overlay comes before the unloading of its scene,
    // which must not overwrite the record.
    void OnDisable() override {
        if (record->seen)
            return;
        record->seen = true;
        // An overlay that was switched off has activeSelf() false; one that only goes with its
        // scene still has it true.
        record->hidden = !gameObject().activeSelf();
        record->completeLogged = log().Contains("Loading complete");
        // -1 marks a bar that is already gone and cannot match the full 1.0 the test expects.
        record->fill = bar ? bar->fillAmount() : -1;
    }
};

class loadingsceneTest : public SceneTest {
protected:
    loadingsceneTest() {
        e.AddSubsystem<ui::Ui>(e);
        e.AddSubsystem<sdk::MobileAds>(e);
        e.SetAsyncLoadFrames(10);
        e.RegisterScene("World", [](engine::Engine& engine) { engine.CreateObject("Horse"); });
    }

    // The scene function runs later than this call, so it captures `levelName` by copy.
    void Open(std::string levelName) {
        e.RegisterScene("Loading", [=, this](engine::Engine& engine) {
            // A native-style view exists (hidden), as after the ads initialisation.
            engine.CreateObject("Ads")
                .AddComponent<ads::MediationManager>()
                .RequestNAtiveBannerAd();
            engine::GameObject& root = engine.CreateObject("loadingscene");
            engine::GameObject& overlay = engine.CreateObject("loadobj", &root.transform());
            auto& bar = engine.CreateObject("loadingBarFiller", &overlay.transform())
                            .AddComponent<ui::Image>("bar");
            // The bar starts empty, so whatever it shows later comes from the load.
            bar.SetFillAmount(0);
            filler = engine::Handle<ui::Image>(bar);
            loadobj = engine::Handle<engine::GameObject>(overlay);
            overlay.AddComponentWith<OverlayProbe>([&](OverlayProbe& p) {
                p.record = &probe;
                p.bar = filler;
            });
            root.AddComponentWith<loadingscene>([&](loadingscene& l) {
                l.loadobj = loadobj;
                l.levelName = levelName;
                l.loadingBarFiller = filler;
            });
        });
        e.StartIn("Loading");
    }

    engine::Handle<ui::Image> filler;
    engine::Handle<engine::GameObject> loadobj;
    HideRecord probe;
};

TEST_F(loadingsceneTest, TheBarFollowsTheLoadThenTheWorldOpens) {
    Open("World");
    std::vector<float> fills;
    while (e.activeScene() == "Loading" && fills.size() < 100) {
        RunFrames(1);
        if (filler)
            fills.push_back(filler->fillAmount());
    }
    ASSERT_EQ(e.activeScene(), "World");
    ASSERT_GE(fills.size(), 3u);
    EXPECT_GT(fills[1], fills[0]) << "the bar moves with the load";
    for (std::size_t i = 1; i < fills.size(); ++i)
        EXPECT_GE(fills[i], fills[i - 1]) << "frame " << i;
    for (float fill : fills)
        EXPECT_TRUE(fill <= 0.8f || fill == 1.0f) << "above 0.8 reads full: " << fill;
    EXPECT_EQ(fills.back(), 1.0f);
    const ads::MediationManager* ads = ads::MediationManager::Instance->get();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(ads->nativeBannerView, nullptr);
    EXPECT_TRUE(ads->nativeBannerView->visible()) << "the loading screen shows the native banner";
    EXPECT_TRUE(e.log().Contains("Loading complete"));
}

TEST_F(loadingsceneTest, CompleteTakesTheOverlayDownBeforeTheWorldReplacesIt) {
    Open("World");
    while (e.activeScene() == "Loading")
        RunFrames(1);
    ASSERT_TRUE(probe.hidden) << "the overlay only went with its scene";
    EXPECT_EQ(probe.fill, 1.0f);
    EXPECT_TRUE(probe.completeLogged);
}

TEST_F(loadingsceneTest, AnUnknownSceneIsLoggedAndTheScreenStays) {
    Open("Enter Scene Name");
    RunFrames(30);
    EXPECT_EQ(e.activeScene(), "Loading");
    EXPECT_TRUE(e.log().Contains("'Enter Scene Name' couldn't be loaded"));
}

}  // namespace
}  // namespace flow
