// Raw down/up events turned into per-frame edges.
#include "input/ButtonState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Events queued before each frame ('d' down, 'u' up), and what each frame shows:
// 'D' went down (and held), 'H' held, 'U' went up, '.' idle.
struct LatchCase {
    const char* what;
    std::vector<std::string> eventsPerFrame;
    std::string frames;
};

void PrintTo(const LatchCase& c, std::ostream* os) {
    *os << c.what;
}

// Turns the state into one letter. The '?' marks combinations that break the rules, down without
// held or up while still held, so they spoil the expected string and fail the test.
char Show(const input::ButtonState& s) {
    if (s.down())
        return s.held() ? 'D' : '?';
    if (s.up())
        return s.held() ? '?' : 'U';
    return s.held() ? 'H' : '.';
}

class ButtonStateLatch : public ::testing::TestWithParam<LatchCase> {};

TEST_P(ButtonStateLatch, ShowsOneEdgePerFrame) {
    input::ButtonState state;
    std::string shown;
    // Runs for as many frames as are expected, not as many as have events. The extra frames queue
    // nothing and show how edges left over from earlier are paid out.
    for (std::size_t frame = 0; frame < GetParam().frames.size(); ++frame) {
        if (frame < GetParam().eventsPerFrame.size()) {
            for (char e : GetParam().eventsPerFrame[frame]) {
                e == 'd' ? state.QueueDown() : state.QueueUp();
            }
        }
        // Latching comes after the frame's events are queued; until then they do not show.
        state.Latch();
        shown += Show(state);
    }
    EXPECT_EQ(shown, GetParam().frames) << GetParam().what;
}

// Each latch shows at most one edge. "dudu" in one go therefore takes four frames, D U D U, before
// going idle. With "ud" queued while held, the release shows in that frame and the new press in
// the next, giving DUD.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonStateLatch,
    ::testing::Values(LatchCase{"down lasts one frame, then held", {"d"}, "DHHH"},
                      LatchCase{"down then up later", {"d", "", "u"}, "DHU."},
                      LatchCase{"press and release together", {"du"}, "DU.."},
                      LatchCase{"two taps together", {"dudu"}, "DUDU."},
                      LatchCase{"repeated down is one press", {"d", "d"}, "DHH"},
                      LatchCase{"stray up does nothing", {"u"}, ".."},
                      LatchCase{"release and press again together", {"d", "ud"}, "DUD"}));

TEST(ButtonStateReset, DropsHeldAndPending) {
    input::ButtonState state;
    state.QueueDown();
    state.Latch();
    // Leaves a release and a new press waiting while the button is held, so Reset has both kinds
    // of state to drop.
    state.QueueUp();
    state.QueueDown();
    state.Reset();
    state.Latch();
    EXPECT_TRUE(state.idle());
    EXPECT_FALSE(state.held());
}

}  // namespace
