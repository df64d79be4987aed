// A running test game (TestScenes.h) with its save in a fresh file, and a way to play a
// script given as text on it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "TestScenes.h"
#include "engine/Engine.h"
#include "frontend/headless/ScriptPlayer.h"

namespace frontend::headless::testing {

// A file path of its own for each test, removed when the test ends.
class TempFile {
public:
    explicit TempFile(std::string_view suffix);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }
    // Writes `text` to the file.
    void Write(std::string_view text) const;

private:
    std::string path_;
};

class PlayerFixture : public ::testing::Test {
protected:
    // Builds the game and starts it in `scene`; the Field seen with `view`.
    void Start(const char* scene, FieldView view = {});
    // Builds the real game (content::Bootstrap) and starts it in `scene`.
    void StartGame(const char* scene);
    // Parses (the script must be good) and plays `script`.
    frontend::headless::PlayOutcome Play(std::string_view script);
    // The script passes; on failure the message shows the failing step.
    void ExpectPasses(std::string_view script);
    // The script fails on `line`, and what was seen contains `seen`.
    void ExpectFails(std::string_view script, int line, std::string_view seen);

    void TearDown() override;

    // A front end that runs its own frames and takes pictures (the window), when set.
    std::function<void(float)> runFrame_;
    std::function<std::string(const std::string&)> screenshot_;

    TempFile save_{".sqlite3"};
    engine::Engine engine_;
    std::string firstScene_;
};

}  // namespace frontend::headless::testing
