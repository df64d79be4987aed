// The sprites as icons: every sprite a scene shows has one, each stays in its rectangle and
// draws something there, the fill cuts it, and a sprite without an icon draws nothing.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/Bootstrap.h"
#include "engine/Engine.h"
#include "flow/LevelGrid.h"
#include "frontend/desktop/SpriteIcons.h"
#include "game/Scenes.h"
#include "tutorial/ShowTip.h"
#include "ui/Image.h"
#include "ui/Ui.h"

namespace frontend::desktop::testing {
namespace {

// Paints sprites into an ImGui draw list without a window and judges them by the vertices and clip
// rectangles that end up there. The fixture opens a frame and keeps its foreground list, while
// SpritesOfTheScenes runs the real scenes to collect the names that need an icon. The list grows
// through a whole test, so each check notes its size before painting and looks only at what was
// added. This rectangle, 120 by 80, is shared by all the tests.
const ImVec2 kMin{300, 200}, kMax{420, 280};

class SpriteIconsTest : public ::testing::Test {
protected:
    SpriteIconsTest() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name ImGui does not load or save its window settings, so tests leave no
        // file behind.
        io.IniFilename = nullptr;
        io.DisplaySize = {1280, 720};
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // The font atlas has to be built before the frame begins, and asking for its pixels does
        // that. The pixels themselves are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        ImGui::NewFrame();
        list = ImGui::GetForegroundDrawList();
    }
    ~SpriteIconsTest() override {
        // The frame opened in the constructor is closed before its context goes.
        ImGui::EndFrame();
        ImGui::DestroyContext();
    }

    // Belongs to the ImGui context and is gone once that is destroyed, so it is never freed here.
    ImDrawList* list = nullptr;
};

// Every sprite name the scenes put on an image, hand to a level grid to put there later, or
// give a corner tip to draw.
std::set<std::string> SpritesOfTheScenes() {
    std::set<std::string> names;
    struct Setup {
        std::string_view scene;
        int mode;
    };
    for (const Setup setup : {Setup{game::Scenes::kMainMenu, 1},
                              {game::Scenes::kModes, 1},
                              {game::Scenes::kInAppPurchase, 1},
                              {game::Scenes::kLoading, 1},
                              {game::Scenes::kMainScene, 0},
                              {game::Scenes::kMainScene, 1},
                              {game::Scenes::kMainScene, 3},
                              {game::Scenes::kTitle, 1}}) {
        engine::Engine engine;
        content::Bootstrap(engine);
        engine.prefs().SetInt("m", setup.mode);
        engine.StartIn(setup.scene);
        engine.Frame(1.0f / 60);
        for (const ui::Image* image : engine.Get<ui::Ui>().All<ui::Image>(ui::Scope::Any))
            names.insert(image->sprite);
        engine.ForEachObject([&](engine::GameObject& object) {
            for (const flow::LevelGrid* grid : object.GetComponents<flow::LevelGrid>()) {
                names.insert(grid->levelIcons.begin(), grid->levelIcons.end());
                names.insert(grid->lockImage);
                names.insert(grid->tutorial);
            }
            for (const tutorial::ShowTip* tip : object.GetComponents<tutorial::ShowTip>())
                names.insert(tip->tip);
        });
    }
    names.erase("");
    return names;
}

TEST_F(SpriteIconsTest, EverySpriteTheScenesShowIsAnIconInsideItsRectangle) {
    const std::set<std::string> names = SpritesOfTheScenes();
    // Guards against an empty or partial set, with which the loop below would pass while checking
    // little or nothing.
    ASSERT_TRUE(names.contains("lock") && names.contains("unmute") && names.contains("career1"))
        << "the scenes are read whole";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(HasSpriteIcon(name));
        const int before = list->VtxBuffer.Size;
        EXPECT_TRUE(PaintSprite(*list, name, {kMin, kMax}));
        ASSERT_GT(list->VtxBuffer.Size, before) << "it draws something";
        // Outlines and drop shadows may reach a few pixels past the rectangle.
        const float margin = 6;
        // Only the vertices this icon added are checked; earlier ones belong to icons already
        // tested.
        for (int v = before; v < list->VtxBuffer.Size; ++v) {
            const ImVec2 p = list->VtxBuffer[v].pos;
            ASSERT_GE(p.x, kMin.x - margin);
            ASSERT_LE(p.x, kMax.x + margin);
            ASSERT_GE(p.y, kMin.y - margin);
            ASSERT_LE(p.y, kMax.y + margin);
        }
    }
}

TEST_F(SpriteIconsTest, TheTwoSoundStatesLookDifferent) {
    // Returns the vertex positions one sprite adds. Both are painted into the same rectangle, so a
    // difference lies in the shape; colour is not compared.
    const auto shapes = [&](const char* sprite) {
        const int before = list->VtxBuffer.Size;
        PaintSprite(*list, sprite, {kMin, kMax});
        std::vector<std::pair<float, float>> points;
        for (int v = before; v < list->VtxBuffer.Size; ++v)
            points.emplace_back(list->VtxBuffer[v].pos.x, list->VtxBuffer[v].pos.y);
        return points;
    };
    EXPECT_NE(shapes("mute"), shapes("unmute"));
}

TEST_F(SpriteIconsTest, TheFillCutsTheIconFromTheRight) {
    PaintSprite(*list, "bar", {kMin, kMax, {1, 1, 1, 1}, 0.25f});
    // A quarter of the 120 wide rectangle: 300 + 120 * 0.25 = 330.
    const float cut = kMin.x + (kMax.x - kMin.x) * 0.25f;
    EXPECT_TRUE(std::any_of(list->CmdBuffer.begin(), list->CmdBuffer.end(),
                            [&](const ImDrawCmd& c) {
                                // Commands without elements draw nothing and are passed over. In a
                                // clip rectangle x is the left edge and z the right one.
                                return c.ElemCount > 0 && c.ClipRect.x == kMin.x &&
                                       c.ClipRect.z == cut;
                            }))
        << "drawn through a clip that ends a quarter of the way";
    const int before = list->VtxBuffer.Size;
    // Painting still returns true at a fill of 0, because the result tells whether the sprite has
    // an icon and not whether anything was drawn.
    EXPECT_TRUE(PaintSprite(*list, "bar", {kMin, kMax, {1, 1, 1, 1}, 0}));
    EXPECT_EQ(list->VtxBuffer.Size, before) << "an empty bar shows nothing";
}

// A look's swatch and a horse picture's layer draw in the look they name: the black coat's
// colour is among the black ones' vertices and not the palomino's, in the same shapes.
TEST_F(SpriteIconsTest, SwatchesAndHorseLayersDrawInTheirLooksColours) {
    const auto colours = [&](const char* sprite) {
        const int before = list->VtxBuffer.Size;
        EXPECT_TRUE(PaintSprite(*list, sprite, {kMin, kMax})) << sprite;
        std::set<ImU32> drawn;
        for (int v = before; v < list->VtxBuffer.Size; ++v)
            drawn.insert(list->VtxBuffer[v].col);
        return std::pair{drawn, list->VtxBuffer.Size - before};
    };
    const ImU32 black = ImGui::ColorConvertFloat4ToU32({0.07f, 0.065f, 0.06f, 1});
    for (const auto& [dark, light] :
         {std::pair{"coat_black", "coat_palomino"},
          std::pair{"horse_coat/coat_black", "horse_coat/coat_palomino"}}) {
        SCOPED_TRACE(dark);
        const auto [darkColours, darkVertices] = colours(dark);
        const auto [lightColours, lightVertices] = colours(light);
        EXPECT_EQ(darkVertices, lightVertices) << "the same shapes";
        EXPECT_TRUE(darkColours.contains(black));
        EXPECT_FALSE(lightColours.contains(black));
    }
}

TEST_F(SpriteIconsTest, ASpriteWithoutAnIconDrawsNothing) {
    for (const char* name : {"", "portrait", "career", "careerX", "race-1", "coat_zebra",
                             "horse_coat/coat_zebra", "horse_coatX", "horse_hoof"}) {
        SCOPED_TRACE(name);
        const int before = list->VtxBuffer.Size;
        EXPECT_FALSE(HasSpriteIcon(name));
        EXPECT_FALSE(PaintSprite(*list, name, {kMin, kMax}));
        EXPECT_EQ(list->VtxBuffer.Size, before);
    }
}

}  // namespace
}  // namespace frontend::desktop::testing
