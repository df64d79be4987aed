// Touch phases from frame to frame.
#include "input/TouchTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using input::TouchPhase;

// Checks how queued touch events become the touches of each frame. A test queues events and then
// latches; each latch stands for one frame and appends that frame's touches as text, finger id
// then phase letter, so the whole sequence is compared at the end. An empty string is a frame
// without touches.
std::string Phases(const input::TouchTracker& tracker) {
    std::string out;
    for (const input::Touch& t : tracker.touches()) {
        out += std::to_string(t.fingerId);
        switch (t.phase) {
            case TouchPhase::Began:
                out += "B ";
                break;
            case TouchPhase::Moved:
                out += "M ";
                break;
            case TouchPhase::Stationary:
                out += "S ";
                break;
            case TouchPhase::Ended:
                out += "E ";
                break;
            case TouchPhase::Canceled:
                out += "C ";
                break;
        }
    }
    return out;
}

class Touches : public ::testing::Test {
protected:
    engine::Log log;
    // Built from the log, so the log must stay declared above it.
    input::TouchTracker tracker{log};
    std::vector<std::string> frames;

    void Queue(int finger, float x, TouchPhase phase) { tracker.Queue({finger, {x, 0}, phase}); }
    void Latch() {
        tracker.Latch();
        frames.push_back(Phases(tracker));
    }
};

TEST_F(Touches, AFingerBeginsStaysMovesAndLifts) {
    Queue(0, 10, TouchPhase::Began);
    Latch();
    // Nothing was queued since the last latch, so the finger that is still down reads as
    // stationary.
    Latch();
    Queue(0, 20, TouchPhase::Moved);
    Latch();
    Queue(0, 25, TouchPhase::Ended);
    Latch();
    // An ended touch is shown for one frame only; this latch finds none.
    Latch();
    EXPECT_EQ(frames, (std::vector<std::string>{"0B ", "0S ", "0M ", "0E ", ""}));
}

TEST_F(Touches, QuickTapShowsBeganBeforeEndedAndMovesKeepBegan) {
    Queue(3, 10, TouchPhase::Began);
    Queue(3, 12, TouchPhase::Moved);
    Queue(3, 14, TouchPhase::Ended);
    Latch();
    ASSERT_EQ(tracker.touches().size(), 1u);
    // The move to 12 merges into the Began of the same frame, while the lift at 14 waits for the
    // next latch so the tap is seen at all.
    EXPECT_FLOAT_EQ(tracker.touches()[0].position.x, 12) << "moved before the frame";
    Latch();
    EXPECT_FLOAT_EQ(tracker.touches()[0].position.x, 14);
    Latch();
    EXPECT_EQ(frames, (std::vector<std::string>{"3B ", "3E ", ""}));
}

TEST_F(Touches, TwoFingersAreIndependent) {
    Queue(0, 10, TouchPhase::Began);
    Latch();
    Queue(1, 50, TouchPhase::Began);
    Queue(0, 11, TouchPhase::Canceled);
    Latch();
    Latch();
    EXPECT_EQ(frames, (std::vector<std::string>{"0B ", "0C 1B ", "1S "}));
}

TEST_F(Touches, BadEventsAreLoggedNotTrusted) {
    Queue(7, 1, TouchPhase::Ended);
    Queue(8, std::nanf(""), TouchPhase::Began);
    Queue(9, 5, TouchPhase::Moved);  // missed its Began: becomes one
    Latch();
    // Finger 7 never began and finger 8 has no usable position, so only finger 9 is left.
    EXPECT_EQ(frames.back(), "9B ");
    EXPECT_TRUE(log.Contains("touch 7"));
    EXPECT_TRUE(log.Contains("touch 8"));
}

}  // namespace
