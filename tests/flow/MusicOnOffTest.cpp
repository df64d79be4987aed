// A music source plays only while the saved music switch is exactly on.
#include <gtest/gtest.h>

#include <optional>

#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "engine/Engine.h"
#include "flow/MusicOnOff.h"
#include "support/NamedCase.h"
#include "support/SceneRunner.h"

namespace flow {
namespace {

// An empty `saved` leaves "gameMusic" unwritten, which must count as off.
struct MusicCase {
    const char* name;
    std::optional<int> saved;
    bool plays;
};

class MusicOnOffTest : public ::testing::TestWithParam<MusicCase>, protected SceneRunner {};

TEST_P(MusicOnOffTest, SourceFollowsTheSavedSwitch) {
    const MusicCase& c = GetParam();
    e.AddSubsystem<audio::AudioSystem>(e);
    if (c.saved)
        e.prefs().SetInt("gameMusic", *c.saved);
    engine::GameObject& music = e.CreateObject("Music");
    auto& source = music.AddComponent<audio::AudioSource>();
    music.AddComponent<MusicOnOff>();
    RunFrames(1);
    EXPECT_EQ(source.enabled(), c.plays);
}

// The 2 shows that the switch must equal 1; a test for non-zero would let it play.
INSTANTIATE_TEST_SUITE_P(Switch, MusicOnOffTest,
                         ::testing::Values(MusicCase{"Absent", std::nullopt, false},
                                           MusicCase{"Off", 0, false}, MusicCase{"On", 1, true},
                                           MusicCase{"UnknownValue", 2, false}),
                         CaseName<MusicCase>);

}  // namespace
}  // namespace flow
