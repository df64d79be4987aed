// The second phase of a scene build: references named by path are set once every object
// exists, and a path that names nothing, or more than one object, or an object without the
// wanted component, is one error line naming the scene, the component, the field and the path.
#include "content/SceneBuild.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Handle;

// A behaviour with the kinds of reference a scene wires.
class Holder final : public engine::Component {
public:
    Handle<GameObject> panel;
    Handle<ui::Text> score;
    int presses = 0;
    void Press() { ++presses; }
};

class SceneBuildTest : public ::testing::Test {
protected:
    SceneBuildTest() { engine.AddSubsystem<ui::Ui>(engine); }

    int ErrorLines() const {
        int n = 0;
        for (const auto& line : engine.log().Lines())
            n += line.level == engine::LogLevel::Error ? 1 : 0;
        return n;
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : engine.log().Lines()) {
            if (line.level == engine::LogLevel::Error && line.text == text)
                return true;
        }
        return false;
    }

    engine::Engine engine;
};

TEST_F(SceneBuildTest, ReferencesMadeLaterInTheBuildAreSetByPath) {
    SceneBuild build(engine, "Menu");
    GameObject& holder = engine.CreateObject("holder");
    Holder& h = holder.AddComponentWith<Holder>([&](Holder& self) {
        build.Link(self, "panel", self.panel, "canvas/panel");
        build.Link(self, "score", self.score, "panel/score");
    });
    // Made after the behaviour that refers to them, the inactive panel included.
    GameObject& canvas = engine.CreateObject("canvas");
    GameObject& panel = engine.CreateObject("panel", &canvas.transform());
    panel.SetActive(false);
    GameObject& score = engine.CreateObject("score", &panel.transform());
    ui::Text& text = score.AddComponent<ui::Text>("0");
    EXPECT_FALSE(h.panel);

    EXPECT_EQ(build.Wire(), 0);
    EXPECT_EQ(h.panel.get(), &panel);
    EXPECT_EQ(h.score.get(), &text);
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(SceneBuildTest, APathThatNamesNothingIsOneLineNamingSceneComponentFieldAndPath) {
    SceneBuild build(engine, "MainMenu");
    GameObject& holder = engine.CreateObject("mainmenu");
    Holder& h = holder.AddComponentWith<Holder>(
        [&](Holder& self) { build.Link(self, "panel", self.panel, "menu/playbnt"); });
    GameObject& menu = engine.CreateObject("menu");
    engine.CreateObject("playbtn", &menu.transform());

    EXPECT_EQ(build.Wire(), 1);
    EXPECT_FALSE(h.panel);
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_TRUE(
        Logged("Scene \"MainMenu\": content::(anonymous namespace)::Holder on "
               "\"mainmenu\", field panel: no object at \"menu/playbnt\""));
}

TEST_F(SceneBuildTest, AmbiguousPathsAndMissingComponentsAreErrorsToo) {
    SceneBuild build(engine, "Shop");
    GameObject& holder = engine.CreateObject("holder");
    Holder& h = holder.AddComponentWith<Holder>([&](Holder& self) {
        build.Link(self, "panel", self.panel, "Label");
        build.Link(self, "score", self.score, "plain");
    });
    engine.CreateObject("Label", &engine.CreateObject("a").transform());
    engine.CreateObject("Label", &engine.CreateObject("b").transform());
    engine.CreateObject("plain");

    EXPECT_EQ(build.Wire(), 2);
    EXPECT_FALSE(h.panel);
    EXPECT_FALSE(h.score);
    EXPECT_TRUE(
        Logged("Scene \"Shop\": content::(anonymous namespace)::Holder on \"holder\", "
               "field panel: 2 objects at \"Label\""));
    EXPECT_TRUE(
        Logged("Scene \"Shop\": content::(anonymous namespace)::Holder on \"holder\", "
               "field score: no ui::Text on the object at \"plain\""));
}

TEST_F(SceneBuildTest, ObjectsOfAnEarlierSceneAndOtherSubtreesAreNotCandidates) {
    GameObject& survivor = engine.CreateObject("panel");  // there before the build
    SceneBuild build(engine, "Level");
    GameObject& level0 = engine.CreateObject("level0");
    GameObject& level1 = engine.CreateObject("level1");
    engine.CreateObject("goal", &level0.transform());
    GameObject& goal1 = engine.CreateObject("goal", &level1.transform());
    Holder& h = engine.CreateObject("holder").AddComponentWith<Holder>([&](Holder& self) {
        build.Link(self, "panel", self.panel, "goal", &level1);
        build.Link(self, "score", self.score, "panel");
    });

    EXPECT_EQ(build.Wire(), 1);
    EXPECT_EQ(h.panel.get(), &goal1);
    EXPECT_TRUE(
        Logged("Scene \"Level\": content::(anonymous namespace)::Holder on \"holder\", "
               "field score: no object at \"panel\""));
    EXPECT_TRUE(survivor.activeSelf());
}

TEST_F(SceneBuildTest, AButtonActionCallsItsBehaviourAndGoesWithIt) {
    SceneBuild build(engine, "Menu");
    GameObject& canvas = engine.CreateObject("canvas");
    ui::Button& button =
        engine.CreateObject("play", &canvas.transform()).AddComponent<ui::Button>();
    build.OnClick(button, "holder", &Holder::Press);
    build.OnClick<Holder>(button, "holder", [](Holder& self) { self.presses += 10; });
    build.OnClick(button, "hodler", &Holder::Press);
    GameObject& holder = engine.CreateObject("holder");
    Holder& h = holder.AddComponent<Holder>();

    EXPECT_EQ(build.Wire(), 1);
    EXPECT_TRUE(
        Logged("Scene \"Menu\": ui::Button on \"play\", field onClick: no object at "
               "\"hodler\""));
    button.onClick.Invoke();
    EXPECT_EQ(h.presses, 11);
    EXPECT_EQ(button.onClick.listenerCount(), 2u);

    engine.Destroy(&h);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(button.onClick.listenerCount(), 0u);  // the listeners belonged to the behaviour
    EXPECT_TRUE(holder.activeSelf());
}

}  // namespace
}  // namespace content
