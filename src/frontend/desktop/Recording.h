// A window run written as a playthrough script while it plays (--record FILE, F9), so that
// `meadow --headless --script FILE` replays it exactly. Exactness is kept by construction: the
// window plays every line it writes through the script player, as the replay will. The
// recording starts with the run's settings (the ads, the consent region, the internet, the
// seed, the clock) and the save's keys as set-pref lines, then restarts the game from its save
// (the window's and the replay's alike); each move of the player is a step (RecordedMoves turns
// the window's events into them), each frame without one is `frame SECONDS` at the window's
// own length, a scene change is `expect scene NAME` right after the step it followed, and the
// end is `expect` lines of what the player last saw: the scene, the coin balance, the level's
// progress keys.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "content/DeviceSetup.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "frontend/headless/ScriptPlayer.h"
#include "frontend/headless/StepTable.h"
#include "game/Scenes.h"

namespace frontend::desktop {

// The settings a run started with, which a recording writes first.
struct RecordingStart {
    std::optional<std::uint32_t> seed;  // unset: the engine's own seed
    content::DeviceSetup device;
    // Where the recording's clock starts; unset: the clock's now, to the second.
    std::optional<engine::Clock::TimePoint> clock;
};

class Recording {
public:
    // `runFrame` runs one frame of the window (the game's frame and the drawing) of that many
    // seconds; the recording restarts the game in `firstScene`, as the replay's restart does.
    Recording(engine::Engine& engine, std::function<void(float)> runFrame,
              std::string firstScene = std::string(game::Scenes::kFirst));
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    // Opens `path`, writes the start and restarts the game from its save; returns why it
    // cannot write there (nothing is recorded then), or an empty string.
    std::string Start(const std::string& path, const RecordingStart& start);
    // Writes what the player last saw as expect lines and closes the file.
    void Stop();
    bool active() const { return out_.is_open(); }
    const std::string& path() const { return path_; }

    // Writes the step and plays it in the window as the replay will. A step that fails here
    // (the widget went before the press arrived) is written as a comment saying why, and
    // returns false.
    bool Play(const std::string& line);
    // Writes a step the window did itself between two frames (the ads overlay closed an ad).
    void Note(const std::string& line);
    // A frame without a move, of the window's length (cut to the engine's longest step).
    void Frame(float seconds);
    // How many frames the recording has run; a move runs some of its own.
    std::int64_t framesRun() const { return framesRun_; }

private:
    void Write(const std::string& line);
    void WriteStart(const RecordingStart& start);
    void WriteSave();
    void WriteEnd();
    // `expect scene NAME` when the scene changed since the last one written.
    void NoteScene();

    engine::Engine& engine_;
    headless::StepTable steps_;
    headless::ScriptPlayer player_;
    std::ofstream out_;
    std::string path_;
    std::string scene_;
    bool started_ = false;  // the start is written and the game restarted
    std::int64_t framesRun_ = 0;
};

}  // namespace frontend::desktop
