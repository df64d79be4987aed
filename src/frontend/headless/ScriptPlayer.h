// Plays a parsed script against a running game: frame by frame at a fixed frame rate, one
// step after another, stopping at the first step that fails. Step handlers drive the game
// through the frame-running calls below.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Script.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "game/Scenes.h"

namespace frontend::headless {

struct PlayerOptions {
    float fps = 60;
    // Where `restart` starts the application again.
    std::string firstScene{game::Scenes::kFirst};
    // The virtual screen taps land on and 3D objects are projected to, in pixels.
    engine::Vec2 screenSize{1280, 720};
    // How one frame of `seconds` runs; empty: the game's frame alone. The window runs its own
    // (its events, the game's frame, the drawing), so a script plays there as it does here.
    std::function<void(float seconds)> runFrame;
    // Saves what the screen shows as a PNG at `path` and returns why it could not (empty when
    // it did). Empty: there is no screen, and the screenshot step only logs that.
    std::function<std::string(const std::string& path)> screenshot;
};

struct PlayOutcome {
    bool ok = true;
    // The failing step, when one failed.
    int line = 0;
    std::string source;
    std::string seen;
};

class ScriptPlayer {
public:
    explicit ScriptPlayer(engine::Engine& engine, PlayerOptions options = {});

    PlayOutcome Play(const Script& script);

    // Services for the step handlers ------------------------------------------------------

    engine::Engine& engine() const { return engine_; }
    const PlayerOptions& options() const { return options_; }
    float frameSeconds() const { return 1.0f / options_.fps; }
    // The screen size the game reports (the application's screen), else the options' one.
    engine::Vec2 screenSize() const;
    // How many frames cover `seconds` of time (0 for 0).
    std::int64_t FramesFor(double seconds) const;

    void RunFrame() { RunFrame(frameSeconds()); }
    // Runs one frame of `seconds` real time instead of the run's frame rate.
    void RunFrame(float seconds);
    void RunFrames(std::int64_t count);
    // Runs frames covering `seconds` of unscaled time.
    void RunFor(double seconds) { RunFrames(FramesFor(seconds)); }
    // Checks `condition` before every frame and returns true as soon as it holds; false once
    // `timeout` seconds of frame time ran without it. The condition may also steer the game
    // (the autopilot sets the joystick there).
    bool RunUntil(const std::function<bool()>& condition, double timeout);

private:
    engine::Engine& engine_;
    PlayerOptions options_;
};

}  // namespace frontend::headless
