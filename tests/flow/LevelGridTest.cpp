// The career grid (CLManager) and the race grid (CLManager1): icons and locks drawn when a grid
// opens, the refusal of locked levels, the choice stored with or without an interstitial, and
// level numbers the grid does not hold.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "ads/MediationManager.h"
#include "engine/Engine.h"
#include "flow/CLManager.h"
#include "flow/CLManager1.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"
#include "ui/Image.h"
#include "ui/Ui.h"

namespace flow {
namespace {

// Chooses both the grid component that Open adds and the save keys that the tests read.
enum class Mode { Career, Race };

// The save keys of one mode: the highest open level, and the level the player picked.
struct Keys {
    const char* unlocked;
    const char* chosen;
};
Keys KeysOf(Mode mode) {
    return mode == Mode::Career ? Keys{"SavedQuest", "Quest"} : Keys{"SavedQuest1", "Quest1"};
}

class GridFixture : protected SceneRunner {
protected:
    GridFixture() {
        e.AddSubsystem<ui::Ui>(e);
        e.RegisterScene("Loading", [](engine::Engine& engine) { engine.CreateObject("Bar"); });
    }

    // A scene with the ad object and a grid of `buttons` level buttons (none when negative:
    // the grid has no container at all), opened at once.
    void Open(Mode mode, int buttons, int icons, bool withAds = true) {
        e.RegisterScene("Grid", [=, this](engine::Engine& engine) {
            if (withAds)
                engine.CreateObject("Ads").AddComponent<ads::MediationManager>();
            engine::GameObject& pan = engine.CreateObject("tutorialPan");
            pan.SetActive(false);
            tutorialPan = engine::Handle<engine::GameObject>(pan);
            engine::GameObject& panel = engine.CreateObject("grid");
            engine::GameObject* container = nullptr;
            if (buttons >= 0) {
                container = &engine.CreateObject("container", &panel.transform());
                for (int i = 0; i < buttons; ++i) {
                    engine.CreateObject("Level" + std::to_string(i), &container->transform())
                        .AddComponent<ui::Image>("blank");
                }
            }
            auto configure = [&](LevelGrid& g) {
                for (int i = 1; i <= icons; ++i)
                    g.levelIcons.push_back("icon" + std::to_string(i));
                g.container = engine::Handle<engine::GameObject>(container);
                g.tutorialPan = tutorialPan;
                g.lockImage = "lock";
                g.tutorial = "tutorial";
            };
            if (mode == Mode::Career)
                grid = &panel.AddComponentWith<CLManager>(configure);
            else
                grid = &panel.AddComponentWith<CLManager1>(configure);
        });
        e.StartIn("Grid");
        RunFrames(1);  // the grid's start
    }

    // The sprite names in child order, which is level order, so index 3 is the button of level 3.
    // Needs a grid opened with a container and an Image on every child, as neither is checked for
    // null.
    std::vector<std::string> Sprites() const {
        std::vector<std::string> sprites;
        engine::GameObject* container = e.Find("grid/container");
        for (engine::Transform* child : container->transform().children())
            sprites.push_back(child->gameObject().GetComponent<ui::Image>()->sprite);
        return sprites;
    }
    bool Logged(std::string_view text) const { return e.log().Contains(text); }

    LevelGrid* grid = nullptr;
    engine::Handle<engine::GameObject> tutorialPan;
};

// Icons and locks ---------------------------------------------------------------------------

struct IconCase {
    const char* name;
    Mode mode;
    std::optional<int> saved;  // the unlocked level in the save; absent when not given
    int buttons;
    int icons;
    std::vector<std::string> sprites;
    // The unlocked level after the grid has opened: 1 when the save was absent or negative,
    // otherwise the saved value, even one beyond the grid such as 99.
    int savedAfter;
};

class GridIcons : public GridFixture, public ::testing::TestWithParam<IconCase> {};

TEST_P(GridIcons, ShowTheTutorialTheOpenLevelsAndLocks) {
    const IconCase& c = GetParam();
    // Written before Open, because the grid draws its icons and locks as it starts.
    if (c.saved)
        e.prefs().SetInt(KeysOf(c.mode).unlocked, *c.saved);
    Open(c.mode, c.buttons, c.icons);
    EXPECT_EQ(Sprites(), c.sprites);
    EXPECT_EQ(e.prefs().GetInt(KeysOf(c.mode).unlocked), c.savedAfter);
}

const std::string T = "tutorial", L = "lock";
INSTANTIATE_TEST_SUITE_P(
    Grids, GridIcons,
    ::testing::Values(
        IconCase{"CareerFreshSaveOpensLevelsZeroAndOne",
                 Mode::Career,
                 std::nullopt,
                 6,
                 5,
                 {T, "icon1", L, L, L, L},
                 1},
        IconCase{"RaceFreshSaveOpensLevelsZeroAndOne",
                 Mode::Race,
                 std::nullopt,
                 6,
                 5,
                 {T, "icon1", L, L, L, L},
                 1},
        IconCase{
            "CareerThreeOpenOfSix", Mode::Career, 3, 6, 5, {T, "icon1", "icon2", "icon3", L, L}, 3},
        IconCase{
            "RaceThreeOpenOfSix", Mode::Race, 3, 6, 5, {T, "icon1", "icon2", "icon3", L, L}, 3},
        IconCase{"NegativeSaveCountsAsFresh", Mode::Career, -4, 4, 3, {T, "icon1", L, L}, 1},
        IconCase{"EveryLevelOpen",
                 Mode::Career,
                 5,
                 6,
                 5,
                 {T, "icon1", "icon2", "icon3", "icon4", "icon5"},
                 5},
        IconCase{"SaveBeyondTheGridOpensAll", Mode::Race, 99, 3, 2, {T, "icon1", "icon2"}, 99},
        // The largest saved value, where the unlocks stop, is every level open and stays so.
        IconCase{"LargestSaveOpensAllAndIsKept",
                 Mode::Career,
                 std::numeric_limits<int>::max(),
                 3,
                 2,
                 {T, "icon1", "icon2"},
                 std::numeric_limits<int>::max()},
        // An icon for every button: the last has no button to go on and is left out.
        IconCase{"AsManyIconsAsButtons", Mode::Career, 9, 3, 3, {T, "icon1", "icon2"}, 9},
        IconCase{"OnlyTheTutorialButton", Mode::Career, std::nullopt, 1, 0, {T}, 1}),
    CaseName<IconCase>);

// The level choice --------------------------------------------------------------------------

struct ChoiceCase {
    const char* name;
    Mode mode;
    int level;
    bool open;
    // In these cases, true for open levels from 2 up; levels 0 and 1 load without one, and a
    // locked level asks for none.
    bool interstitial;
};

class GridChoice : public GridFixture, public ::testing::TestWithParam<ChoiceCase> {};

// Three levels open of six.
TEST_P(GridChoice, StoresAnOpenLevelAndRefusesALockedOne) {
    const ChoiceCase& c = GetParam();
    const Keys keys = KeysOf(c.mode);
    e.prefs().SetInt(keys.unlocked, 3);
    Open(c.mode, 6, 5);
    grid->setLevel(c.level);
    RunFrames(1);
    EXPECT_EQ(e.prefs().GetInt("Crazy1"), 1) << "every press counts, a locked one too";
    EXPECT_EQ(Logged("Level locked"), !c.open);
    EXPECT_EQ(e.prefs().HasKey(keys.chosen), c.open);
    if (c.open) {
        EXPECT_EQ(e.prefs().GetInt(keys.chosen), c.level);
    }
    EXPECT_EQ(e.activeScene(), c.open ? "Loading" : "Grid");
    EXPECT_EQ(Logged("Interstitial ad is not ready yet."), c.interstitial);
    // Only the career grid says so in the log.
    EXPECT_EQ(Logged("ad shown"), c.interstitial && c.mode == Mode::Career);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, GridChoice,
    ::testing::Values(ChoiceCase{"CareerTutorialLevel", Mode::Career, 0, true, false},
                      ChoiceCase{"CareerLevelOne", Mode::Career, 1, true, false},
                      ChoiceCase{"CareerLevelTwo", Mode::Career, 2, true, true},
                      ChoiceCase{"CareerHighestOpen", Mode::Career, 3, true, true},
                      ChoiceCase{"CareerFirstLocked", Mode::Career, 4, false, false},
                      ChoiceCase{"CareerLastLocked", Mode::Career, 5, false, false},
                      ChoiceCase{"RaceTutorialLevel", Mode::Race, 0, true, false},
                      ChoiceCase{"RaceLevelOne", Mode::Race, 1, true, false},
                      ChoiceCase{"RaceLevelTwo", Mode::Race, 2, true, true},
                      ChoiceCase{"RaceFirstLocked", Mode::Race, 4, false, false}),
    CaseName<ChoiceCase>);

// Bad calls and a grid without buttons ------------------------------------------------------

class GridEdges : public GridFixture, public ::testing::Test {};

TEST_F(GridEdges, FreshSaveRefusesLevelTwoAndOpensLevelOne) {
    Open(Mode::Career, 14, 13);
    grid->setLevel(2);
    RunFrames(1);
    EXPECT_TRUE(Logged("Level locked"));
    EXPECT_EQ(e.activeScene(), "Grid");
    grid->setLevel(1);
    RunFrames(1);
    EXPECT_EQ(e.prefs().GetInt("Quest"), 1);
    EXPECT_EQ(e.activeScene(), "Loading");
}

TEST_F(GridEdges, LevelsOutsideTheGridAreLoggedAndIgnored) {
    for (const int level : {-1, 6, 99}) {
        Open(Mode::Career, 6, 5);
        e.prefs().SetInt("SavedQuest", 99);
        grid->setLevel(level);
        RunFrames(1);
        EXPECT_TRUE(Logged("level " + std::to_string(level) + " is not on the grid")) << level;
        EXPECT_FALSE(e.prefs().HasKey("Crazy1")) << level;
        EXPECT_FALSE(e.prefs().HasKey("Quest")) << level;
        EXPECT_EQ(e.activeScene(), "Grid") << level;
    }
}

TEST_F(GridEdges, AGridWithoutContainerLogsAndRefusesEveryLevel) {
    Open(Mode::Race, -1, 5);
    EXPECT_TRUE(Logged("the level container has no buttons"));
    grid->setLevel(0);
    RunFrames(1);
    EXPECT_FALSE(e.prefs().HasKey("Quest1"));
    EXPECT_EQ(e.activeScene(), "Grid");
}

TEST_F(GridEdges, WithoutTheAdObjectTheChoiceStillLoads) {
    e.prefs().SetInt("SavedQuest", 5);
    Open(Mode::Career, 6, 5, /*withAds=*/false);
    grid->setLevel(4);
    RunFrames(1);
    EXPECT_EQ(e.prefs().GetInt("Quest"), 4);
    EXPECT_EQ(e.activeScene(), "Loading");
}

TEST_F(GridEdges, TheTutorialOfferOpensOnlyWhileTheTutorialIsDue) {
    Open(Mode::Career, 3, 2);  // "T" absent, `tut` 0: due
    EXPECT_TRUE(tutorialPan->activeSelf());
    EXPECT_EQ(grid->tut, 0);
    e.prefs().SetInt("T", 1);
    // The second build replaces both `tutorialPan` and `grid`, so the checks below read the new
    // scene's objects.
    Open(Mode::Career, 3, 2);
    EXPECT_FALSE(tutorialPan->activeSelf());
    EXPECT_EQ(grid->tut, 1);
}

}  // namespace
}  // namespace flow
