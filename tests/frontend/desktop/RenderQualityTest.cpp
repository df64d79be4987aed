// The quality levels the device picks draw more detail as they rise: the lowest plain colours
// without shadows, the middle one the textures' patterns, the highest (the default) shadows too.
#include "frontend/desktop/RenderQuality.h"

#include <gtest/gtest.h>

#include "app/Application.h"

namespace frontend::desktop::testing {
namespace {

struct LevelCase {
    int level;
    bool patterns, shadows;
};

class RenderQualityLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(RenderQualityLevels, DrawTheirDetails) {
    const RenderQuality quality = RenderQualityFor(GetParam().level);
    EXPECT_EQ(quality.patterns, GetParam().patterns);
    EXPECT_EQ(quality.shadows, GetParam().shadows);
}

INSTANTIATE_TEST_SUITE_P(Levels, RenderQualityLevels,
                         ::testing::Values(LevelCase{1, false, false}, LevelCase{2, true, false},
                                           LevelCase{3, true, true},
                                           LevelCase{app::Application::kDefaultQualityLevel, true,
                                                     true}));

}  // namespace
}  // namespace frontend::desktop::testing
