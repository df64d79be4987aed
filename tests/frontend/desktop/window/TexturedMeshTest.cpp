// The renderer paints the materials' textures: boxes of one material colour each wearing a
// different coat come out in the coats' colours, and the grey's dapples show as two tones. Drawn
// in this process into a window on a virtual display, and read back from the framebuffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "RenderFixture.h"

namespace frontend::desktop::testing {
namespace {

using TexturedMeshes = RenderFixture;

TEST_F(TexturedMeshes, ABlackAndAPalominoCoatDrawInTheirColoursNotTheMaterials) {
    const engine::Vec3 black = Box("coat_black", -2.2f);
    const engine::Vec3 palomino = Box("coat_palomino", 2.2f);
    const engine::Vec3 plain = Box("", 0);
    Render();
    const Rgb b = Mean(Around(black, 8)), p = Mean(Around(palomino, 8)), m = Mean(Around(plain, 8));
    // The untextured box shows the grey material colour, lit: every channel alike.
    EXPECT_GT(m.Sum(), 120);
    EXPECT_LT(std::abs(m.r - m.b), 12);
    // Black is far darker than the grey material it wears.
    EXPECT_LT(b.Sum(), m.Sum() / 3) << b.r << " " << b.g << " " << b.b;
    // Palomino is a golden yellow: red over green over blue, and brighter than black.
    EXPECT_GT(p.r, p.g + 8) << p.r << " " << p.g << " " << p.b;
    EXPECT_GT(p.g, p.b + 15) << p.r << " " << p.g << " " << p.b;
    EXPECT_GT(p.Sum(), b.Sum() * 4);
}

struct PatternCase {
    std::string texture;
    bool patterned;  // whether its face shows two tones
    friend void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.texture; }
};

class TexturedPatterns : public TexturedMeshes,
                         public ::testing::WithParamInterface<PatternCase> {};

// A patterned texture's face holds pixels clearly paler than others (the grey's dapples, the
// checks, the weave's ribs, the saddle's band and seams); a plain one is of one tone.
TEST_P(TexturedPatterns, APatternShowsAsTwoTonesAcrossTheFace) {
    const engine::Vec3 face = Box(GetParam().texture, 0);
    Render();
    int lo = 1000, hi = 0;
    for (const Rgb& p : Around(face, 18)) {
        lo = std::min(lo, p.Sum());
        hi = std::max(hi, p.Sum());
    }
    if (GetParam().patterned) {
        EXPECT_GT(hi - lo, 25);
    } else {
        EXPECT_LT(hi - lo, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, TexturedPatterns,
    ::testing::Values(PatternCase{"coat_grey", true}, PatternCase{"outfit_check", true},
                      PatternCase{"outfit_denim", true}, PatternCase{"saddle_brown", true},
                      PatternCase{"scarf_red", true}, PatternCase{"coat_black", false},
                      PatternCase{"coat_palomino", false}, PatternCase{"", false}));

}  // namespace
}  // namespace frontend::desktop::testing
