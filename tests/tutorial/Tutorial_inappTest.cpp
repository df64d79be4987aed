// The shop guidance overlay: on while "inapt" is 1, with only the options at positions 0 and 2
// responding; switching it off marks it done and hands the scene back.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "tutorial/Tutorial_inapp.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Ui.h"

namespace tutorial {
namespace {

// Builds a small shop scene around the guidance component; the tests then read canvases and
// buttons to see which interface is in charge.
class Tutorial_inappTest : public ::testing::Test {
protected:
    // Call once per test. An empty inapt leaves the key unset, which is a different case from
    // storing 0.
    void Open(std::optional<int> inapt, int optionCount) {
        e.AddSubsystem<ui::Ui>(e);
        // Stored before StartIn, so the saved value is already there when the scene and its
        // guidance come up.
        if (inapt)
            e.prefs().SetInt("inapt", *inapt);
        // The arguments are captured by copy, while this lets the builder hand the buttons and the
        // guidance back to the fixture.
        e.RegisterScene("Shop", [=, this](engine::Engine& engine) {
            auto& real = engine.CreateObject("real_canv").AddComponent<ui::Canvas>();
            auto& overlay = engine.CreateObject("tutcanv").AddComponent<ui::Canvas>();
            std::vector<engine::Handle<ui::Button>> buttons;
            for (int i = 0; i < optionCount; ++i) {
                buttons.emplace_back(
                    engine.CreateObject("option" + std::to_string(i)).AddComponent<ui::Button>());
            }
            this->options = buttons;
            guidance = &engine.CreateObject("Tutorial_inapp")
                            .AddComponentWith<Tutorial_inapp>([&](Tutorial_inapp& t) {
                                t.alloptions = buttons;
                                t.real_canv = engine::Handle<ui::Canvas>(real);
                                t.tutcanv = engine::Handle<ui::Canvas>(overlay);
                            });
        });
        e.StartIn("Shop");
    }
    // The named object must exist and carry a Canvas, as neither lookup is checked.
    bool Enabled(const char* canvas) const {
        return e.Find(canvas)->GetComponent<ui::Canvas>()->enabled();
    }
    // Flags follow the options' positions, so {true, false, true} means the middle one is off.
    std::vector<bool> Responding() const {
        std::vector<bool> flags;
        for (const auto& b : options)
            flags.push_back(b->interactable);
        return flags;
    }

    engine::Engine e;
    std::vector<engine::Handle<ui::Button>> options;
    Tutorial_inapp* guidance = nullptr;
};

TEST_F(Tutorial_inappTest, DueGuidanceCoversTheSceneAndLeavesTheFirstAndThirdOption) {
    Open(1, 5);
    EXPECT_EQ(guidance->inaptutorial, 1);
    EXPECT_FALSE(Enabled("real_canv"));
    EXPECT_TRUE(Enabled("tutcanv"));
    // Of positions 0 to 4 just 0 and 2 stay on, so a rule such as "the first two" or "even
    // positions" would fail.
    EXPECT_EQ(Responding(), (std::vector<bool>{true, false, true, false, false}));
}

TEST_F(Tutorial_inappTest, SwitchingItOffMarksItDoneAndHandsTheSceneBack) {
    Open(1, 3);
    guidance->tutorialoff();
    // The stored 1 becomes 2, a value for which the cases below expect the normal interface at the
    // next start.
    EXPECT_EQ(e.prefs().GetInt("inapt"), 2);
    EXPECT_TRUE(Enabled("real_canv"));
    EXPECT_FALSE(Enabled("tutcanv"));
    EXPECT_EQ(Responding(), (std::vector<bool>{true, true, true}));
}

// Adds a parameter to the same fixture, so Open and the readers are shared with the tests above.
class Tutorial_inappNotDue : public Tutorial_inappTest,
                             public ::testing::WithParamInterface<std::optional<int>> {};

TEST_P(Tutorial_inappNotDue, ShowsTheNormalInterface) {
    Open(GetParam(), 3);
    EXPECT_TRUE(Enabled("real_canv"));
    EXPECT_FALSE(Enabled("tutcanv"));
    EXPECT_EQ(Responding(), (std::vector<bool>{true, true, true}));
    // The key must exist afterwards exactly when the case stored it, so an unset key is not filled
    // in with a default.
    EXPECT_EQ(e.prefs().HasKey("inapt"), GetParam().has_value()) << "nothing written";
}

// No key, 0, the finished value 2 and an unrelated 7: guidance is due at exactly 1, not at nonzero
// or below 2.
INSTANTIATE_TEST_SUITE_P(Saves, Tutorial_inappNotDue,
                         ::testing::Values(std::nullopt, std::optional<int>(0),
                                           std::optional<int>(2), std::optional<int>(7)));

// Two options end at position 1, so position 2 is missing. That is logged, and position 0 stays
// on, 1 goes off and the overlay still shows.
TEST_F(Tutorial_inappTest, TooFewOptionsAreLoggedAndTheRestStillGuided) {
    Open(1, 2);
    EXPECT_TRUE(e.log().Contains("Tutorial_inapp: no option at position 2 of 2"));
    EXPECT_EQ(Responding(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(Enabled("tutcanv"));
}

}  // namespace
}  // namespace tutorial
