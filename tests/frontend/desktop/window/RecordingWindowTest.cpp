// A run recorded in a real window under a virtual X server replays headless to the same save
// and log: the test plays the player, pushing SDL key and mouse events into the window's queue
// as a keyboard and mouse would, from the main menu into a career level and back; then
// `meadow --headless --script` replays the recording. A replay that parts from the window's run
// fails at the recorded line where it parts.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Picture.h"
#include "VirtualDisplay.h"
#include "engine/Engine.h"
#include "frontend/desktop/DesktopRun.h"
#include "frontend/desktop/LayoutFit.h"
#include "frontend/desktop/SdlEvents.h"
#include "sdk/MobileAds.h"
#include "ui/Ui.h"

namespace frontend::desktop::testing {
namespace {

constexpr app::WindowSize kWindow{1280, 720};
// Frames the whole walk may take before the test gives up (a minute at 60 a second).
constexpr int kMostFrames = 60 * 60;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Every row of a save, as "key type value", by key.
std::vector<std::string> SaveRows(const std::filesystem::path& path) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs ORDER BY key", -1, &query,
                           nullptr);
        while (query && sqlite3_step(query) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < 3; ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, c));
                row += (c ? " " : "") + std::string(text ? text : "");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(query);
    }
    sqlite3_close_v2(db);
    return rows;
}

// The window's own lines (the recording's, the controllers', the sound device's) have no
// counterpart in a run without a window; every other line must be the replay's.
std::vector<std::string> GameLines(const std::vector<std::string>& lines) {
    std::vector<std::string> game;
    for (const std::string& line : lines) {
        const bool windows = line.rfind("record: ", 0) == 0 || line.rfind("desktop: ", 0) == 0 ||
                             line.rfind("[error] Audio: ", 0) == 0;
        if (!windows)
            game.push_back(line);
    }
    return game;
}

// One thing the player does once the game is ready for it.
struct Move {
    std::string what;
    std::function<bool(engine::Engine&)> ready;
    std::function<void(engine::Engine&)> act;
};

// Plays the player from the window's frames: each frame, before the window reads its events,
// pushes the events of the next move once the game is ready for it, and the releases that
// follow presses a few frames later. A covering ad is closed with Escape first.
class Player {
public:
    explicit Player(std::vector<Move> moves) : moves_(std::move(moves)) {}

    void BeforeEvents(engine::Engine& engine) {
        ++frame_;
        for (auto it = later_.begin(); it != later_.end();) {
            if (it->first <= frame_) {
                SDL_Event event = it->second;
                SDL_PushEvent(&event);
                it = later_.erase(it);
            } else {
                ++it;
            }
        }
        if (done_)
            return;
        if (next_ == moves_.size() || frame_ > kMostFrames) {
            lines_.clear();
            for (const engine::LogLine& line : engine.log().Lines())
                lines_.push_back((line.level == engine::LogLevel::Error ? "[error] " : "") +
                                 line.text);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            done_ = true;
            return;
        }
        if (!later_.empty())
            return;
        if (const auto* ads = engine.TryGet<sdk::MobileAds>(); ads && ads->fullScreen()) {
            Key(SDLK_ESCAPE, 3);
            return;
        }
        Move& move = moves_[next_];
        if (move.ready(engine)) {
            move.act(engine);
            ++next_;
        }
    }

    // Presses the key now and lets it go `frames` frames later.
    void Key(SDL_Keycode key, int frames) {
        SDL_Event down = KeyEvent(key, true);
        SDL_PushEvent(&down);
        later_.emplace_back(frame_ + frames, KeyEvent(key, false));
    }
    // Clicks the middle of the visible widget `name`.
    void Click(engine::Engine& engine, const std::string& name) {
        const std::optional<engine::Rect> rect = engine.Get<ui::Ui>().RectOf(name);
        ASSERT_TRUE(rect) << name;
        const engine::Vec2 at =
            LayoutFit::For({static_cast<float>(kWindow.width), static_cast<float>(kWindow.height)})
                .ToWindow(rect->Center());
        SDL_Event down = MouseEvent(at, true);
        SDL_PushEvent(&down);
        later_.emplace_back(frame_ + 2, MouseEvent(at, false));
    }

    // What was not done when the run ended; empty when every move was.
    std::string Left() const { return next_ < moves_.size() ? moves_[next_].what : ""; }
    // The game's log as it stood when the player quit.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<Move> moves_;
    std::size_t next_ = 0;
    int frame_ = 0;
    bool done_ = false;
    std::vector<std::pair<int, SDL_Event>> later_;
    std::vector<std::string> lines_;
};

// Ready once it has been asked on `frames` frames.
std::function<bool(engine::Engine&)> After(int frames) {
    return [frames, asked = 0](engine::Engine&) mutable { return ++asked >= frames; };
}

bool Shows(engine::Engine& engine, const std::string& name) {
    return engine.Get<ui::Ui>().RectOf(name).has_value();
}

class RecordingWindow : public ::testing::Test {
protected:
    std::unique_ptr<VirtualDisplay> x;
    std::filesystem::path folder;
    std::filesystem::path save, recording;

    void SetUp() override {
        x = std::make_unique<VirtualDisplay>();
        if (x->display().empty())
            GTEST_SKIP() << "Xvfb cannot start here (is the xvfb package installed?); the "
                            "recording window is not tested";
        setenv("DISPLAY", x->display().c_str(), 1);
        folder = std::filesystem::temp_directory_path() /
                 ("meadow-recording-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        save = folder / "window.sqlite3";
        recording = folder / "run.script";
    }
    void TearDown() override {
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }

    // A player who has given a name and seen the tutorial: the splash hands over to the menu.
    void ArrangeSave() {
        engine::Log log;
        engine::PrefStore prefs(log);
        ASSERT_TRUE(prefs.Open(save.string()));
        prefs.SetInt("NameAdded", 1);
        prefs.SetInt("T", 1);
    }

    int RunWindow(Player& player, const std::string& recordPath) {
        DesktopOptions options;
        options.prefsPath = save.string();
        options.quiet = true;
        options.window = kWindow;
        options.recordPath = recordPath;
        options.beforeEvents = [&](engine::Engine& engine) { player.BeforeEvents(engine); };
        std::ostringstream errors;
        const int code = RunDesktop(options, errors);
        EXPECT_EQ(errors.str(), "");
        return code;
    }

    struct Replay {
        int code = -1;
        std::vector<std::string> out;
        std::string errors;
    };
    Replay ReplayHeadless(const std::filesystem::path& script, const std::filesystem::path& on) {
        const std::string out = (folder / "replay.out").string();
        const std::string err = (folder / "replay.err").string();
        const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 '") +
                                    MEADOW_BINARY_DIR + "/meadow' --headless --script '" +
                                    script.string() + "' --prefs '" + on.string() + "' >'" + out +
                                    "' 2>'" + err + "'";
        const int status = std::system(command.c_str());
        Replay replay;
        replay.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        replay.out = Lines(ReadFile(out));
        replay.errors = ReadFile(err);
        return replay;
    }
};

// The privacy policy's Accept, menu, mode panel, the shop (its interstitial closed with Escape),
// career level 1, a walk on the W key, pause, home.
std::vector<Move> CareerTrip(Player& player) {
    const auto click = [&player](std::string name) {
        return [&player, name](engine::Engine& engine) { player.Click(engine, name); };
    };
    const auto shows = [](std::string name) {
        return [name](engine::Engine& engine) { return Shows(engine, name); };
    };
    return {
        {"the privacy policy", shows("AcceptPolicy"), click("AcceptPolicy")},
        {"Play on the main menu", shows("playbtn"), click("playbtn")},
        {"Career on the mode panel", shows("playCareerMode"), click("playCareerMode")},
        {"the shop's play", shows("inapp_play"), click("inapp_play")},
        {"career level 1", shows("CareerLevel1"), click("CareerLevel1")},
        {"the level's start", shows("startok"), click("startok")},
        {"a walk", [](engine::Engine& engine) { return !Shows(engine, "startinfo"); },
         [&player](engine::Engine&) { player.Key(SDLK_w, 40); }},
        {"pause", shows("pausee"), click("pausee")},
        {"home", shows("onhome_pause"), click("onhome_pause")},
        {"back on the main menu",
         [](engine::Engine& engine) {
             return engine.activeScene() == "MainMenu" && Shows(engine, "playbtn");
         },
         [](engine::Engine&) {}},
    };
}

TEST_F(RecordingWindow, ACareerTripReplaysHeadlessToTheSameSaveAndLog) {
    ArrangeSave();
    Player player({});
    player = Player(CareerTrip(player));
    ASSERT_EQ(RunWindow(player, recording.string()), kDone);
    ASSERT_EQ(player.Left(), "") << "the walk stopped before this move";

    const std::string script = ReadFile(recording);
    // The moves are the player's own steps, by the widgets' names.
    for (const char* step :
         {"\nclick AcceptPolicy\n", "\nclick playbtn\n", "\nclick playCareerMode\n",
          "\nclick inapp_play\n", "\nclose-ad\n", "\nclick CareerLevel1\n", "\nclick startok\n",
          "\nhold-joystick 0 1\n", "\nrelease-joystick\n", "\nclick pausee\n",
          "\nclick onhome_pause\n", "\nexpect scene MainScene\n", "\nframe "})
        EXPECT_NE(script.find(step), std::string::npos) << step << " is missing from\n" << script;
    // It ends with what the player last saw.
    EXPECT_NE(script.find("# What the player last saw.\nexpect scene MainMenu\n"
                          "expect no-pref TotalScore\nexpect pref m 1\nexpect pref Quest 1\n"),
              std::string::npos)
        << script;

    const std::filesystem::path replayed = folder / "replay.sqlite3";
    const Replay replay = ReplayHeadless(recording, replayed);
    ASSERT_EQ(replay.code, 0) << replay.errors;
    EXPECT_EQ(SaveRows(replayed), SaveRows(save));
    EXPECT_GT(SaveRows(save).size(), 3u);
    EXPECT_EQ(GameLines(replay.out), GameLines(player.lines()));
    EXPECT_TRUE(std::find(replay.out.begin(), replay.out.end(), "Career_Mode_Level_Start1") !=
                replay.out.end());
}

// A replay whose frames are not the window's (the fault that recording the window's frame
// lengths keeps away) reaches the level later, and fails at the recorded scene change it
// misses: that line is where the two runs part.
TEST_F(RecordingWindow, AReplayThatPartsFromTheRunFailsAtTheLineWhereItParts) {
    ArrangeSave();
    Player player({});
    player = Player(CareerTrip(player));
    ASSERT_EQ(RunWindow(player, recording.string()), kDone);

    std::vector<std::string> lines = Lines(ReadFile(recording));
    std::size_t loading = 0, level = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "expect scene Loading" && !loading)
            loading = i;
        if (lines[i] == "expect scene MainScene" && loading && !level)
            level = i;
    }
    ASSERT_TRUE(loading && level) << ReadFile(recording);
    // Half as long, each frame of the loading screen.
    for (std::size_t i = loading; i < level; ++i) {
        if (lines[i].rfind("frame ", 0) == 0)
            lines[i] = "frame " + std::to_string(std::stod(lines[i].substr(6)) / 2);
    }
    const std::filesystem::path parted = folder / "parted.script";
    std::ofstream out(parted);
    for (const std::string& line : lines)
        out << line << '\n';
    out.close();

    const Replay replay = ReplayHeadless(parted, folder / "parted.sqlite3");
    EXPECT_EQ(replay.code, 1);
    EXPECT_EQ(replay.errors, parted.string() + ":" + std::to_string(level + 1) +
                                 ": expect scene MainScene: the scene is \"Loading\"\n");
}

// The mark's place: the top of the game's area, between the HUD's corners.
int RedInTheMarksPlace(const Picture& picture) {
    return picture.Count(540, 0, 200, 40,
                         [](Picture::Pixel p) { return p.r > 180 && p.g < 80 && p.b < 80; });
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// F9 during play starts a recording from the save as it stands (the game starts again from
// it), into a file beside the save that the log names, with the mark on the screen; F9 again
// saves it. Its replay logs what the window's game logged while it recorded.
TEST_F(RecordingWindow, F9RecordsFromTheSaveOfThatMomentWithAMarkOnTheScreen) {
    ArrangeSave();
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    Player player({});
    const auto key = [&player](SDL_Keycode code) {
        return [&player, code](engine::Engine&) { player.Key(code, 2); };
    };
    player = Player({
        {"a picture before", After(20), key(SDLK_F12)},
        {"F9", After(20), key(SDLK_F9)},
        {"a picture while recording", After(20), key(SDLK_F12)},
        {"the back key", After(10), key(SDLK_ESCAPE)},
        {"F9 again", After(30), key(SDLK_F9)},
        {"a last frame", After(10), [](engine::Engine&) {}},
    });
    const int code = RunWindow(player, "");
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(code, kDone);
    ASSERT_EQ(player.Left(), "");

    const std::vector<std::filesystem::path> recordings = FilesIn(folder / "recordings");
    ASSERT_EQ(recordings.size(), 1u);
    const std::string file = recordings[0].string();
    EXPECT_EQ(recordings[0].extension(), ".script");
    const std::vector<std::string>& lines = player.lines();
    const auto started = std::find(lines.begin(), lines.end(), "record: recording to " + file);
    const auto saved = std::find(lines.begin(), lines.end(), "record: recording saved to " + file);
    ASSERT_TRUE(started != lines.end() && saved != lines.end());
    const std::string script = ReadFile(file);
    // The save as the game had written it by then, the game's own keys too.
    for (const char* line : {"\nset-pref NameAdded int 1\n", "\nset-pref T int 1\n",
                             "\nset-pref gameMusic int 1\n", "\nrestart\nexpect scene MainMenu\n"})
        EXPECT_NE(script.find(line), std::string::npos) << line << " is missing from\n" << script;
    EXPECT_NE(script.find("\nkey F12\n"), std::string::npos) << script;
    EXPECT_NE(script.find("\nkey Escape\n"), std::string::npos) << script;

    // The pictures in the order they were taken, as the log names them.
    std::vector<std::string> pictures;
    const std::string shot = "desktop: screenshot saved to ";
    for (const std::string& line : lines) {
        if (line.rfind(shot, 0) == 0)
            pictures.push_back(line.substr(shot.size()));
    }
    ASSERT_EQ(pictures.size(), 2u);
    const std::optional<Picture> before = ReadPng(pictures[0]);
    const std::optional<Picture> during = ReadPng(pictures[1]);
    ASSERT_TRUE(before && during);
    EXPECT_EQ(RedInTheMarksPlace(*before), 0);
    EXPECT_GT(RedInTheMarksPlace(*during), 50);
    const std::filesystem::path replayed = folder / "replay.sqlite3";
    const Replay replay = ReplayHeadless(file, replayed);
    ASSERT_EQ(replay.code, 0) << replay.errors;
    EXPECT_EQ(SaveRows(replayed), SaveRows(save));
    // The replay's start logs more (its first start, before the restart); what follows it is
    // the window's recorded stretch, line for line.
    const std::vector<std::string> recorded = GameLines({started + 1, saved});
    const std::vector<std::string> replayedLines = GameLines(replay.out);
    ASSERT_GE(replayedLines.size(), recorded.size());
    EXPECT_EQ(std::vector<std::string>(replayedLines.end() - recorded.size(), replayedLines.end()),
              recorded);
}

// A recording that cannot be written stops the start with one line saying why, rather than
// play a run the player believes recorded.
TEST_F(RecordingWindow, ARecordingThatCannotBeWrittenStopsTheStart) {
    DesktopOptions options;
    options.prefsPath = save.string();
    options.quiet = true;
    options.window = kWindow;
    options.recordPath = (folder / "no-such-folder" / "run.script").string();
    std::ostringstream errors;
    EXPECT_EQ(RunDesktop(options, errors), kCannotStart);
    EXPECT_EQ(errors.str(),
              "meadow: --record " + options.recordPath + ": No such file or directory\n");
}

}  // namespace
}  // namespace frontend::desktop::testing
