// The one way the tests run the game: an engine, a frame length, and frames counted rather
// than summed, so that a wait of one second at 60 frames a second is exactly 60 frames. Also
// the read-backs every fixture wants: log lines, active checks and look-ups by path (the rule
// of engine/ObjectPath.h). A fixture derives from SceneTest, or from the runner beside another
// gtest base:
//     class MenuFixture : public SceneTest { ... };
//     RunFor(1.5f);                        // 90 frames
//     EXPECT_TRUE(Active("Canvas/Play"));
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/Engine.h"

class SceneRunner {
public:
    // The frame length of the game at 60 frames a second.
    static constexpr float kFrame = 1.0f / 60;

    // Statics start as a fresh run of the application has them, and are reset again at the
    // end. `frame` is the length of every frame run; tests whose numbers read better in other
    // steps (0.1 s, one fixed step) pass theirs.
    explicit SceneRunner(float frame = kFrame);
    virtual ~SceneRunner();
    SceneRunner(const SceneRunner&) = delete;
    SceneRunner& operator=(const SceneRunner&) = delete;

    // How many frames `seconds` takes: round(seconds / frame).
    int FramesIn(float seconds) const;
    void RunFrames(int frames);
    // Exactly FramesIn(seconds) frames.
    void RunFor(float seconds);
    // Runs frames until `done` holds, checked after each frame; false when FramesIn(seconds)
    // frames ran without it.
    bool RunUntil(const std::function<bool()>& done, float seconds);

    // Lines of the log that contain `text`.
    int LogCount(std::string_view text) const;
    // Lines of the log that are exactly `line`.
    int LogLineCount(std::string_view line) const;
    // Error lines of the log that contain `text` (every error line for an empty text).
    int ErrorLogCount(std::string_view text = {}) const;

    // An active object named so.
    bool Active(std::string_view path) const { return Find(path) != nullptr; }
    // The first active object named so, or nullptr.
    engine::GameObject* Find(std::string_view path) const { return e.Find(path); }
    // The first object named so, active or not (not the prototypes of templates), or nullptr.
    engine::GameObject* FindAny(std::string_view path) const;
    // The active object named so; the test fails and stops when there is none.
    engine::GameObject& Get(std::string_view path) const;
    // The object named so, shown or hidden; the test fails and stops when there is none.
    engine::GameObject& GetAny(std::string_view path) const;

    engine::Engine e;

private:
    float frame_;
};

// A fixture that is the runner.
class SceneTest : public ::testing::Test, protected SceneRunner {
protected:
    explicit SceneTest(float frame = kFrame) : SceneRunner(frame) {}
};
