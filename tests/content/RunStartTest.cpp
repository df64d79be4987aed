// What a front end's run starts with: the seed and the save, or why it cannot start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/RunStart.h"
#include "engine/Engine.h"

namespace content::testing {
namespace {

TEST(RunStart, SeedsTheGeneratorSoThatRunsRepeat) {
    engine::Engine first, second;
    ASSERT_EQ(StartRun(first, {"", 42, false}), "");
    ASSERT_EQ(StartRun(second, {"", 42, false}), "");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(first.random().Range(0, 1000000), second.random().Range(0, 1000000));
}

TEST(RunStart, OpensTheSaveFile) {
    const std::filesystem::path save =
        std::filesystem::temp_directory_path() / "meadow-run-start-test.sqlite3";
    std::filesystem::remove(save);
    engine::Engine e;
    ASSERT_EQ(StartRun(e, {save.string(), std::nullopt, false}), "");
    e.prefs().SetInt("m", 3);
    EXPECT_TRUE(std::filesystem::exists(save)) << "written through at once";
    std::filesystem::remove(save);
}

TEST(RunStart, ASaveItCannotUseStopsTheRunAndSaysWhy) {
    // A save "inside" a plain file: no folder can be made there.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "meadow-run-start-test-file";
    std::ofstream(file) << "not a folder";
    const std::string path = (file / "save.sqlite3").string();
    engine::Engine e;
    const std::string why = StartRun(e, {path, std::nullopt, false});
    const std::string head = "--prefs " + path + ": ";
    EXPECT_EQ(why.rfind(head, 0), 0u) << why;
    EXPECT_GT(why.size(), head.size()) << "and what the store said";
    std::filesystem::remove(file);
}

// A start with the log echoed to stdout: its reason, and what it echoed.
struct EchoedStart {
    std::string why, echoed;
};

EchoedStart StartEchoed(engine::Engine& e, const std::string& path) {
    ::testing::internal::CaptureStdout();
    EchoedStart start;
    start.why = StartRun(e, {path, std::nullopt, true});
    start.echoed = ::testing::internal::GetCapturedStdout();
    return start;
}

// The store goes on in memory after a file it cannot use, but the run stops: neither the echoed
// log nor the reason may say that the preferences stay.
TEST(RunStart, ASaveItCannotUseIsNotSaidToStayInMemory) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "meadow-run-start-test-echo";
    std::ofstream(file) << "not a folder";
    engine::Engine e;
    const auto [why, echoed] = StartEchoed(e, (file / "save.sqlite3").string());
    std::filesystem::remove(file);
    EXPECT_EQ(echoed.find("memory"), std::string::npos) << echoed;
    EXPECT_EQ(why.find("memory"), std::string::npos) << why;
    EXPECT_NE(why.find("cannot create folder"), std::string::npos) << why;
    EXPECT_TRUE(why.ends_with("; the game stops")) << why;
}

TEST(RunStart, NoSaveFileIsLoggedInOneLine) {
    engine::Engine e;
    ASSERT_EQ(StartRun(e, {"", std::nullopt, false}), "");
    EXPECT_EQ(e.log().Count("progress stays in memory and is lost when the game closes"), 1);
}

// Lines the store logs while it opens a usable save are echoed all the same.
TEST(RunStart, TheSaveLinesOfAGoodStartAreEchoed) {
    const std::filesystem::path save =
        std::filesystem::temp_directory_path() / "meadow-run-start-test-bad.sqlite3";
    std::ofstream(save) << "this is no database, and long enough to say so at once";
    engine::Engine e;
    const auto [why, echoed] = StartEchoed(e, save.string());
    e.prefs().Close();
    std::filesystem::remove(save);
    for (const auto& entry : std::filesystem::directory_iterator(save.parent_path())) {
        if (entry.path().filename().string().starts_with(save.filename().string()))
            std::filesystem::remove(entry.path());
    }
    ASSERT_EQ(why, "");
    EXPECT_NE(echoed.find("moved it aside"), std::string::npos) << echoed;
}

}  // namespace
}  // namespace content::testing
