#include "PlayerFixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "content/Bootstrap.h"
#include "engine/Statics.h"
#include "frontend/headless/CoreSteps.h"
#include "frontend/headless/ScriptParser.h"
#include "game/Scenes.h"

namespace frontend::headless::testing {

// The process id keeps runs of the same test in other build folders from sharing a file.
TempFile::TempFile(std::string_view suffix) {
    // Tells apart several files made by one test, such as a script and a save.
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "file";
    // Parameterised tests have slashes in their names, which would be read as folders:
    // "Steps/TinyPasses.Holds/0" becomes "Steps_TinyPasses.Holds_0".
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    path_ = (std::filesystem::temp_directory_path() /
             ("meadow-headless-" + name + "-" + std::to_string(::getpid()) + "-" +
              std::to_string(counter++) + std::string(suffix)))
                .string();
    // Clears a leftover of the same name, so that a test does not start from old contents; a
    // missing file is no error.
    std::filesystem::remove(path_);
}

TempFile::~TempFile() {
    // The overload with an error code does not throw on a failed removal, which would end the
    // program if it left a destructor.
    std::error_code ec;
    std::filesystem::remove(path_, ec);
}

void TempFile::Write(std::string_view text) const {
    std::ofstream(path_, std::ios::binary) << text;
}

void PlayerFixture::Start(const char* scene, FieldView view) {
    // Statics outlive the engine of the previous test, so they are cleared before anything of the
    // new game is built.
    engine::ResetAllStatics();
    engine_.prefs().Open(save_.path());
    SetUpTestGame(engine_, view);
    firstScene_ = scene;
    engine_.StartIn(scene);
}

void PlayerFixture::StartGame(const char* scene) {
    engine::ResetAllStatics();
    engine_.prefs().Open(save_.path());
    content::Bootstrap(engine_);
    firstScene_ = game::Scenes::kFirst;
    engine_.StartIn(scene);
}

frontend::headless::PlayOutcome PlayerFixture::Play(std::string_view script) {
    const frontend::headless::ParsedScript parsed =
        frontend::headless::ParseScript(script, "t.script", frontend::headless::CoreSteps());
    if (!parsed.ok()) {
        ADD_FAILURE() << frontend::headless::FormatError("t.script", parsed.errors.front());
        return {false, 0, {}, "the script did not parse"};
    }
    frontend::headless::ScriptPlayer player(engine_, {.fps = 60,
                                                      .firstScene = firstScene_,
                                                      .screenSize = {1280, 720},
                                                      .runFrame = runFrame_,
                                                      .screenshot = screenshot_});
    return player.Play(parsed.script);
}

void PlayerFixture::ExpectPasses(std::string_view script) {
    const frontend::headless::PlayOutcome outcome = Play(script);
    EXPECT_TRUE(outcome.ok) << "line " << outcome.line << ": " << outcome.source << ": "
                            << outcome.seen;
}

void PlayerFixture::ExpectFails(std::string_view script, int line, std::string_view seen) {
    const frontend::headless::PlayOutcome outcome = Play(script);
    // The assertion leaves the function when the script passed, since the outcome then has no
    // failing step to compare.
    ASSERT_FALSE(outcome.ok) << "the script passed";
    EXPECT_EQ(outcome.line, line) << outcome.source << ": " << outcome.seen;
    EXPECT_NE(outcome.seen.find(seen), std::string::npos) << "seen: " << outcome.seen;
}

void PlayerFixture::TearDown() {
    engine_.prefs().Close();
}

}  // namespace frontend::headless::testing
