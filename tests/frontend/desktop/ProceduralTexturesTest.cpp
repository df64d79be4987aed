// The texture table: every texture the shop can put on the horse and the rider has a look of its
// own, and a name the table does not know draws the material's colour and is reported once.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "content/HorseLooks.h"
#include "engine/Log.h"
#include "frontend/desktop/ProceduralTextures.h"
#include "graphics/Material.h"

namespace frontend::desktop::testing {
namespace {

// Checks how a texture name becomes a colour and a pattern, first in the table itself through
// FindProceduralLook, then through ProceduralTextures::For, which applies the look to a material
// and logs names it does not know. Colours are compared by Distance, the summed difference of red,
// green and blue on a scale of 255 each, so it reaches 765 at most and leaves alpha out. LinesWith
// counts log lines, so that a missing texture can be shown to be reported once and not on each
// frame.
int Distance(engine::Color a, engine::Color b) {
    return static_cast<int>(255 *
                            (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)));
}

// Counts lines that equal the text as a whole, so a message with anything added to it is not
// found.
int LinesWith(const engine::Log& log, const std::string& text) {
    int n = 0;
    for (const engine::LogLine& line : log.Lines())
        n += line.text == text ? 1 : 0;
    return n;
}

// The shop's categories whose items are texture names (the mane and tail swap whole materials).
class ShopTextures : public ::testing::TestWithParam<std::string> {};

TEST_P(ShopTextures, EachItemResolvesToALookOfItsOwn) {
    const content::LookCategory& category = content::HorseLooks::Category(GetParam());
    for (std::size_t i = 0; i < category.items.size(); ++i) {
        const std::optional<ProceduralLook> look = FindProceduralLook(category.items[i]);
        // Must stop the test on a missing look, because the look is dereferenced below, both for
        // this item and for later ones compared with it.
        ASSERT_TRUE(look) << category.items[i];
        // Looking only at earlier items compares each pair once and never an item with itself.
        for (std::size_t j = 0; j < i; ++j) {
            const ProceduralLook other = *FindProceduralLook(category.items[j]);
            // Two items may share a colour if their patterns differ, and the other way round; only
            // both together make them look alike. A difference of 40 is little, about 13 on each
            // channel.
            const bool sameColour = Distance(look->base, other.base) < 40;
            EXPECT_FALSE(sameColour && look->pattern == other.pattern)
                << category.items[i] << " looks like " << category.items[j];
        }
    }
}

TEST_P(ShopTextures, AMaterialWearingOneDrawsItsLookNotItsColourAndLogsNothing) {
    const content::LookCategory& category = content::HorseLooks::Category(GetParam());
    // One object and one log serve the whole category, so a single unknown name among the items
    // would leave a line behind.
    ProceduralTextures textures;
    engine::Log log;
    for (const std::string& name : category.items) {
        // Magenta with half alpha: a colour no item has, and an alpha the look must keep.
        const graphics::Material material{"Worn", {1, 0, 1, 0.5f}, name, ""};
        const ProceduralLook drawn = textures.For(material, log);
        const ProceduralLook table = *FindProceduralLook(name);
        // Distance cuts off fractions, so zero allows a rounding error of less than one step of
        // 255 in total.
        EXPECT_EQ(Distance(drawn.base, table.base), 0) << name;
        // Together with the check above, this shows that the table's colour replaces the
        // material's magenta and is not mixed with it.
        EXPECT_GT(Distance(drawn.base, material.color), 100) << name;
        // Needs its own check, as Distance does not look at alpha.
        EXPECT_FLOAT_EQ(drawn.base.a, 0.5f) << name;
        EXPECT_EQ(drawn.pattern, table.pattern) << name;
    }
    EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Categories, ShopTextures,
                         ::testing::Values("skin", "seat", "cowboy", "rumal"));

struct PatternCase {
    std::string name;
    TexturePattern pattern;
    friend void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }
};

class TexturePatterns : public ::testing::TestWithParam<PatternCase> {};

// The looks whose pattern tells them apart: a grey's dapples, a checked shirt, denim's weave, a
// saddle's seams; the plain coats stay plain.
TEST_P(TexturePatterns, DrawTheirPatternInAnAccentUnlikeTheBase) {
    const std::optional<ProceduralLook> look = FindProceduralLook(GetParam().name);
    // The lines below dereference the look, so an unknown name has to end the test here.
    ASSERT_TRUE(look);
    EXPECT_EQ(look->pattern, GetParam().pattern);
    // Required of plain looks too, although they have no pattern to repeat.
    EXPECT_GT(look->cellsPerMetre, 0);
    // A plain look does not draw its accent, so only the patterned ones must have one that stands
    // out from the base.
    if (look->pattern != TexturePattern::Plain) {
        EXPECT_GT(Distance(look->base, look->accent), 60) << "the pattern shows";
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, TexturePatterns,
                         ::testing::Values(PatternCase{"coat_grey", TexturePattern::Spots},
                                           PatternCase{"coat_black", TexturePattern::Plain},
                                           PatternCase{"coat_palomino", TexturePattern::Plain},
                                           PatternCase{"outfit_check", TexturePattern::Checks},
                                           PatternCase{"outfit_denim", TexturePattern::Weave},
                                           PatternCase{"saddle_brown", TexturePattern::Stitching},
                                           PatternCase{"saddle_blue", TexturePattern::Stitching}));

TEST(ProceduralTextures, UnknownNamesDrawTheColourAloneAndAreReportedOncePerName) {
    ProceduralTextures textures;
    engine::Log log;
    const graphics::Material cloud{"Cloud", {0.9f, 0.8f, 0.7f, 1}, "cloud_puffy", ""};
    const graphics::Material rock{"Rock", {0.4f, 0.4f, 0.4f, 1}, "rock_mossy", ""};
    EXPECT_FALSE(FindProceduralLook("cloud_puffy"));
    // Nine calls in all, six for the cloud and three for the rock. The cloud also comes up twice
    // within a frame, so remembering only the last name reported would not be enough.
    for (int frame = 0; frame < 3; ++frame) {
        for (const graphics::Material* m : {&cloud, &rock, &cloud}) {
            const ProceduralLook drawn = textures.For(*m, log);
            EXPECT_EQ(Distance(drawn.base, m->color), 0) << m->name;
            EXPECT_EQ(drawn.pattern, TexturePattern::Plain) << m->name;
        }
    }
    EXPECT_EQ(LinesWith(log, "desktop: no texture cloud_puffy, drawing its colour"), 1);
    EXPECT_EQ(LinesWith(log, "desktop: no texture rock_mossy, drawing its colour"), 1);
    // The two counted lines must be the whole log, which rules out further messages in other
    // words.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(ProceduralTextures, NoTextureDrawsTheColourAloneWithoutAWord) {
    ProceduralTextures textures;
    engine::Log log;
    // An empty texture name means that none was asked for, unlike an unknown one, so it must not
    // be reported.
    const graphics::Material grass{"Grass", {0.3f, 0.6f, 0.2f, 1}, "", ""};
    const ProceduralLook drawn = textures.For(grass, log);
    EXPECT_EQ(Distance(drawn.base, grass.color), 0);
    EXPECT_EQ(drawn.pattern, TexturePattern::Plain);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ProceduralTextures, ANameIsMatchedWhole) {
    // One letter short, a trailing space, a capital, a suffix and nothing at all: matching by
    // prefix or ignoring case would let some of these through. The quotes in the message make the
    // trailing space visible.
    for (const char* near : {"coat_blac", "coat_black ", "Coat_black", "coat_black_2", ""})
        EXPECT_FALSE(FindProceduralLook(near)) << '"' << near << '"';
}

}  // namespace
}  // namespace frontend::desktop::testing
