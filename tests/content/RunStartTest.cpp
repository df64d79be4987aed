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

}  // namespace
}  // namespace content::testing
