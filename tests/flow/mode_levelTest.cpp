// The customisation scene's grid switch: the play button shows the grid of the current mode,
// and the outcome's shared flags open a grid as the scene starts.
#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "flow/QuestManager.h"
#include "flow/mode_level.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"

namespace flow {
namespace {

class ModeLevelFixture : protected SceneRunner {
protected:
    // The grids start as the scene left them: `careerShown`, `raceShown`.
    void Open(bool careerShown, bool raceShown) {
        e.RegisterScene("Shop", [=, this](engine::Engine& engine) {
            engine::GameObject& c = engine.CreateObject("carrer_levelselection");
            engine::GameObject& r = engine.CreateObject("racing_levelselection");
            c.SetActive(careerShown);
            r.SetActive(raceShown);
            career = engine::Handle<engine::GameObject>(c);
            race = engine::Handle<engine::GameObject>(r);
            switcher =
                &engine.CreateObject("mode_level").AddComponentWith<mode_level>([&](mode_level& m) {
                    m.carrer_levelselection = career;
                    m.racing_levelselection = race;
                });
        });
        e.StartIn("Shop");
        RunFrames(1);
    }
    std::pair<bool, bool> Shown() const { return {career->activeSelf(), race->activeSelf()}; }

    engine::Handle<engine::GameObject> career, race;
    // Not owned here: it points at the component in the scene and is null until Open.
    mode_level* switcher = nullptr;
};

struct PlayCase {
    const char* name;
    std::optional<int> mode;  // "m"; absent when not given
    bool careerShown, raceShown;
};

class ModeLevelPlay : public ModeLevelFixture, public ::testing::TestWithParam<PlayCase> {};

TEST_P(ModeLevelPlay, ShowsTheGridOfTheMode) {
    const PlayCase& c = GetParam();
    // Without a mode the key is never written, which tests the component's own fallback.
    if (c.mode)
        e.prefs().SetInt("m", *c.mode);
    Open(false, false);
    EXPECT_EQ(Shown(), std::make_pair(false, false)) << "no flag set: the scene state stays";
    switcher->inapp_play();
    EXPECT_EQ(Shown(), std::make_pair(c.careerShown, c.raceShown));
}

// Only 1 and 3 open a grid; 0, 2 and a missing key leave both hidden.
INSTANTIATE_TEST_SUITE_P(Modes, ModeLevelPlay,
                         ::testing::Values(PlayCase{"Career", 1, true, false},
                                           PlayCase{"Race", 3, false, true},
                                           PlayCase{"Free", 0, false, false},
                                           PlayCase{"Absent", std::nullopt, false, false},
                                           PlayCase{"Unknown", 2, false, false}),
                         CaseName<PlayCase>);

class ModeLevelTest : public ModeLevelFixture, public ::testing::Test {};

// The race grid starts visible, so the press has to hide it as well as show the career grid.
TEST_F(ModeLevelTest, PlaySwitchesFromTheOtherGrid) {
    e.prefs().SetInt("m", 1);
    Open(false, true);
    switcher->inapp_play();
    EXPECT_EQ(Shown(), std::make_pair(true, false));
}

// Mode 3 is stored at the start and 1 afterwards; the press still opens the race grid, so the
// later write is not picked up.
TEST_F(ModeLevelTest, TheModeIsTheOneReadAtTheStart) {
    e.prefs().SetInt("m", 3);
    Open(false, false);
    e.prefs().SetInt("m", 1);
    switcher->inapp_play();
    EXPECT_EQ(Shown(), std::make_pair(false, true));
}

struct FlagCase {
    const char* name;
    bool careerFlag, raceFlag;
    bool careerBefore, raceBefore;
    bool careerShown, raceShown;
};

class ModeLevelFlags : public ModeLevelFixture, public ::testing::TestWithParam<FlagCase> {};

TEST_P(ModeLevelFlags, OpenAGridAsTheSceneStarts) {
    const FlagCase& c = GetParam();
    QuestManager::carreerlevelselction = c.careerFlag;
    QuestManager::racelevelselection = c.raceFlag;
    Open(c.careerBefore, c.raceBefore);
    EXPECT_EQ(Shown(), std::make_pair(c.careerShown, c.raceShown));
}

// The Career and Race rows start with the opposite grid shown, so a flag must also hide the other
// one.
INSTANTIATE_TEST_SUITE_P(
    Flags, ModeLevelFlags,
    ::testing::Values(FlagCase{"NeitherKeepsBothHidden", false, false, false, false, false, false},
                      FlagCase{"NeitherKeepsBothShown", false, false, true, true, true, true},
                      FlagCase{"Career", true, false, false, true, true, false},
                      FlagCase{"Race", false, true, true, false, false, true},
                      // The race flag is looked at last and wins.
                      FlagCase{"BothShowTheRaceGrid", true, true, false, false, false, true}),
    CaseName<FlagCase>);

}  // namespace
}  // namespace flow
