// The horse picture of the menus wears the saved looks, layer by layer; a saved choice that is
// no item draws item 1.
#include "content/HorsePicture.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"
#include "ui/Image.h"

namespace content {
namespace {

struct LooksCase {
    const char* name;
    int skin, seat, hair;
    const char* coat;
    const char* saddle;
    engine::Color mane;
};

class HorsePictureLooks : public SceneTest, public ::testing::WithParamInterface<LooksCase> {};

TEST_P(HorsePictureLooks, WearsTheSavedChoices) {
    const LooksCase& k = GetParam();
    e.prefs().SetInt("skin", k.skin);
    e.prefs().SetInt("seat", k.seat);
    e.prefs().SetInt("hair", k.hair);
    engine::GameObject& canvas = e.CreateObject("Canvas");
    AddHorsePicture(canvas, "menuHorse", {.x = 0, .y = 0, .width = 300, .height = 200}, e.prefs());
    const auto layer = [&](const char* path) -> const ui::Image& {
        return *GetAny(path).GetComponent<ui::Image>();
    };
    EXPECT_EQ(layer("menuHorse/coat").sprite, k.coat);
    EXPECT_EQ(layer("menuHorse/saddle").sprite, k.saddle);
    EXPECT_EQ(layer("menuHorse/mane").color, k.mane);
    EXPECT_EQ(layer("menuHorse/tail").sprite, "horse_tail");
}

constexpr engine::Color kBlack{0.08f, 0.07f, 0.06f, 1};
constexpr engine::Color kWhite{0.94f, 0.94f, 0.92f, 1};

INSTANTIATE_TEST_SUITE_P(
    Cases, HorsePictureLooks,
    ::testing::Values(LooksCase{"AFreshSave", 0, 0, 0, "horse_coat/coat_bay",
                                "horse_saddle/saddle_brown", kBlack},
                      LooksCase{"BoughtLooks", 3, 2, 2, "horse_coat/coat_palomino",
                                "horse_saddle/saddle_red", kWhite},
                      LooksCase{"NoItemsDrawItemOne", 9, -1, 4, "horse_coat/coat_bay",
                                "horse_saddle/saddle_brown", kBlack}),
    CaseName<LooksCase>);

}  // namespace
}  // namespace content
