// The level counter's caption: each level puts its own words and picture on the HUD's counter
// when it is played; a counter without its label or icon is logged.
#include "career/CounterCaption.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/SceneRunner.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

using engine::GameObject;
using engine::Handle;

class CounterCaptionTest : public SceneTest {
protected:
    // Two levels, both hidden, that share the HUD's counter.
    void SetUp() override {
        label = &e.CreateObject("counterLabel").AddComponent<ui::Text>("");
        icon = &e.CreateObject("counterIcon").AddComponent<ui::Image>("target");
        fences = &AddLevel("Level5", "Fences", "crate");
        wolves = &AddLevel("Level3", "Wolves", "target");
        RunFrames(1);
    }

    GameObject& AddLevel(const char* name, const char* caption, const char* sprite) {
        GameObject& level = e.CreateObject(name);
        level.SetActive(false);
        level.AddComponentWith<career::CounterCaption>([&](career::CounterCaption& c) {
            c.caption = caption;
            c.sprite = sprite;
            c.label = Handle<ui::Text>(*label);
            c.icon = Handle<ui::Image>(*icon);
        });
        return level;
    }

    ui::Text* label = nullptr;
    ui::Image* icon = nullptr;
    GameObject* fences = nullptr;
    GameObject* wolves = nullptr;
};

TEST_F(CounterCaptionTest, ThePlayedLevelPutsItsCaptionAndPictureOnTheCounter) {
    EXPECT_EQ(label->text, "") << "no level played yet";
    fences->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(label->text, "Fences");
    EXPECT_EQ(icon->sprite, "crate");
    fences->SetActive(false);
    wolves->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(label->text, "Wolves");
    EXPECT_EQ(icon->sprite, "target");
}

TEST_F(CounterCaptionTest, ACounterWithoutItsLabelIsLoggedAndLeftAlone) {
    GameObject& level = e.CreateObject("Level9");
    level.AddComponentWith<career::CounterCaption>([&](career::CounterCaption& c) {
        c.caption = "Boars";
        c.icon = Handle<ui::Image>(*icon);
    });
    RunFrames(1);
    EXPECT_EQ(ErrorLogCount("CounterCaption: the counter's label or icon is not set"), 1);
    EXPECT_EQ(icon->sprite, "target");
}

}  // namespace
