// A whole headless run: exit codes and the messages on the error stream.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "PlayerFixture.h"
#include "frontend/headless/ExitCode.h"
#include "frontend/headless/HeadlessRun.h"

namespace frontend::headless::testing {
namespace {

class HeadlessRunTest : public ::testing::Test {
protected:
    // Runs `script` on the Tiny scene with the save in save_.
    int Run(std::string_view script) {
        script_.Write(script);
        frontend::headless::HeadlessOptions options;
        options.scriptPath = script_.path();
        options.prefsPath = save_.path();
        options.quiet = true;
        options.firstScene = kTiny;
        options.setUp = [](engine::Engine& e) { SetUpTestGame(e); };
        return frontend::headless::RunHeadless(options, errors_);
    }
    // What a fresh store reads from the save file.
    bool SaveHasKey(std::string_view key) const {
        engine::Log log;
        engine::PrefStore store(log);
        store.Open(save_.path());
        return store.HasKey(key);
    }

    TempFile script_{".script"};
    TempFile save_{".sqlite3"};
    std::ostringstream errors_;
};

TEST_F(HeadlessRunTest, PassingScriptExitsZeroQuietly) {
    EXPECT_EQ(Run("click Accept\nexpect text Status accepted\nset-pref Done int 1\n"), 0);
    EXPECT_EQ(errors_.str(), "");
    EXPECT_TRUE(SaveHasKey("Done"));
}

TEST_F(HeadlessRunTest, FailingStepExitsOneWithFileLineStepAndSeen) {
    EXPECT_EQ(Run("# check the status\nexpect text Status done\n"), 1);
    EXPECT_EQ(errors_.str(),
              script_.path() + ":2: expect text Status done: \"Status\" shows \"waiting\"\n");
}

// Every line is checked before the game runs: the good first line never reaches the save.
TEST_F(HeadlessRunTest, BadScriptExitsTwoBeforeAnythingRuns) {
    EXPECT_EQ(Run("set-pref Ran int 1\njump\nwait -1\n"), 2);
    EXPECT_EQ(errors_.str(), script_.path() + ":2: unknown step \"jump\"\n" + script_.path() +
                                 ":3: wait: SECONDS must not be negative: \"-1\"\n");
    EXPECT_FALSE(SaveHasKey("Ran"));
}

TEST_F(HeadlessRunTest, UnreadableScriptExitsTwo) {
    frontend::headless::HeadlessOptions options;
    options.scriptPath = "/no/such/file.script";
    options.quiet = true;
    EXPECT_EQ(frontend::headless::RunHeadless(options, errors_), 2);
    EXPECT_NE(errors_.str().find("/no/such/file.script: cannot read the script"),
              std::string::npos);
}

// A save that cannot be written would be lost at the first restart; the run must not start.
TEST_F(HeadlessRunTest, PrefsPathThatIsAFolderExitsTwoBeforeAnythingRuns) {
    std::filesystem::create_directory(save_.path());
    EXPECT_EQ(Run("set-pref Kept int 1\nrestart\nexpect pref Kept 1\n"), 2);
    EXPECT_NE(errors_.str().find("--prefs " + save_.path() + ": "), std::string::npos)
        << errors_.str();
    EXPECT_NE(errors_.str().find("not a regular file"), std::string::npos) << errors_.str();
}

TEST_F(HeadlessRunTest, MissingFirstSceneExitsTwo) {
    script_.Write("wait 1\n");
    frontend::headless::HeadlessOptions options;
    options.scriptPath = script_.path();
    options.quiet = true;
    options.firstScene = "Nowhere";
    options.setUp = [](engine::Engine& e) { SetUpTestGame(e); };
    EXPECT_EQ(frontend::headless::RunHeadless(options, errors_), 2);
    EXPECT_EQ(errors_.str(), "the game has no scene \"Nowhere\" to start in\n");
}

}  // namespace
}  // namespace frontend::headless::testing
