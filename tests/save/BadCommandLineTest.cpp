// Bad command lines, played through the real executable: each exits 2 with one line naming
// the problem, and none of them touches the player's save (its bytes and its modification
// time are the same afterwards, and no file appears beside it).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes are written out before the function returns.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The paths a case is run with, all inside one fresh folder.
struct Paths {
    fs::path dir;
    fs::path save;    // a player's save with progress in it
    fs::path script;  // a good script
};

// One case of the table. The arguments come from a function, not a ready list, because the
// folder's name is known only once SetUp has made it.
struct BadLine {
    const char* name;
    std::vector<std::string> (*args)(const Paths&);
    const char* names;  // a part of the one error line
    // Set where the case depends on file permissions, which root bypasses: a root test run would
    // otherwise write to the read-only save.
    bool asNobody = false;
};

// The good command line: cases append one bad option to it or swap one path, so a single thing is
// wrong.
std::vector<std::string> Headless(const fs::path& save, const fs::path& script) {
    return {"--headless", "--quiet", "--prefs", save.string(), "--script", script.string()};
}

const BadLine kBadLines[] = {
    {"UnknownOption",
     [](const Paths& p) {
         auto args = Headless(p.save, p.script);
         args.push_back("--bogus");
         return args;
     },
     "--bogus"},
    {"MissingValueAtTheEnd",
     [](const Paths& p) {
         return std::vector<std::string>{"--headless", "--script", p.script.string(), "--prefs"};
     },
     "--prefs"},
    {"MissingValueBeforeAnOption",
     [](const Paths& p) {
         // Here the word after --seed is another option, so the value is missing although the line
         // goes on.
         return std::vector<std::string>{"--headless", "--script", p.script.string(),
                                         "--seed",     "--prefs",  p.save.string()};
     },
     "--seed"},
    {"ValueOutOfRange",
     [](const Paths& p) {
         auto args = Headless(p.save, p.script);
         args.insert(args.end(), {"--fps", "0"});
         return args;
     },
     "--fps"},
    {"FrameLongerThanTheEnginesStep",
     [](const Paths& p) {
         auto args = Headless(p.save, p.script);
         args.insert(args.end(), {"--fps", "2"});
         return args;
     },
     "at least 3"},
    {"ClockNotADate",
     [](const Paths& p) {
         auto args = Headless(p.save, p.script);
         // The right shape for a date, but February has no 30th, so checking the format alone
         // would let it through.
         args.insert(args.end(), {"--clock", "2025-02-30 09:00:00"});
         return args;
     },
     "--clock"},
    // A script's clock, headless or in the window; the window alone keeps the device's.
    {"ClockWithoutAScript",
     [](const Paths& p) {
         // The clock value itself is a valid date; what the error must name is the absent
         // --headless.
         return std::vector<std::string>{"--prefs", p.save.string(), "--clock",
                                         "2025-06-02 09:00:00"};
     },
     "--script"},
    {"SavePathIsAFolder", [](const Paths& p) { return Headless(p.dir / "folder", p.script); },
     "not a regular file"},
    {"SaveNotWritable",
     [](const Paths& p) { return Headless(p.dir / "locked" / "prefs.sqlite3", p.script); },
     "readonly database", true},
    {"SaveOnAMissingDrive",
     [](const Paths& p) {
         // Folders cannot be created under /proc, not even by root, so this fails the same way for
         // whichever user runs the tests.
         return Headless("/proc/meadow-no-such-drive/save/prefs.sqlite3", p.script);
     },
     "cannot create folder"},
    {"SaveFolderCannotBeMade",
     [](const Paths& p) { return Headless(p.script / "save" / "prefs.sqlite3", p.script); },
     "cannot create folder"},
    {"ScriptMissing", [](const Paths& p) { return Headless(p.save, p.dir / "none.script"); },
     "cannot read the script"},
    {"ScriptIsAFolder", [](const Paths& p) { return Headless(p.save, p.dir / "folder"); },
     "a folder"},
    {"ScriptEmpty", [](const Paths& p) { return Headless(p.save, p.dir / "empty.script"); },
     "no steps"},
    {"ScriptBinary", [](const Paths& p) { return Headless(p.save, p.dir / "binary.script"); },
     "not a text file"},
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.name;
}

// What a file or folder looks like from outside: its bytes (or its entries) and its mtime.
struct Look {
    std::string content;
    // Shows a rewrite that put identical bytes back, which the content alone would miss.
    std::int64_t mtimeNs = 0;
    bool operator==(const Look&) const = default;
    friend void PrintTo(const Look& l, std::ostream* os) {
        *os << l.content.size() << " bytes, mtime " << l.mtimeNs << " ns";
    }
};

// A path that does not exist gives the default Look, empty with time 0, so a file that appears or
// vanishes between two calls normally compares as a change.
Look LookAt(const fs::path& path) {
    Look look;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return look;
    // Seconds are widened to 64 bits before scaling; 2 s and 5 ns become 2000000005.
    look.mtimeNs = std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
    if (fs::is_directory(path)) {
        // Directory iteration has no fixed order, so the names are sorted to make two listings of
        // an unchanged folder equal. Subfolders are listed by name, not entered.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(path))
            names.insert(entry.path().filename().string());
        for (const std::string& name : names)
            look.content += name + "\n";
    } else {
        look.content = ReadBytes(path);
    }
    return look;
}

// Gives each case its own temporary folder holding a good script, several bad ones and two saves,
// one of them read-only inside a read-only folder.
class BadCommandLine : public ::testing::TestWithParam<BadLine> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "meadow-cli-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so the string must be writable and holds the real
        // folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        paths_.dir = pattern;
        // The unprivileged user must reach the scripts and the locked save.
        fs::permissions(paths_.dir,
                        fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
        paths_.save = paths_.dir / "prefs.sqlite3";
        paths_.script = paths_.dir / "good.script";
        WriteBytes(paths_.script, "expect scene MainMenu\n");
        // A comment and a blank line: readable text that still has nothing to run.
        WriteBytes(paths_.dir / "empty.script", "# nothing to play\n\n");
        std::string binary;
        // 7919 % 256 is 239, an odd number, so 256 consecutive values of i yield each byte value
        // once. The 600 bytes therefore include zeros and other non-text bytes, the same ones on
        // each run.
        for (int i = 0; i < 600; ++i)
            binary += static_cast<char>((i * 7919) % 256);
        WriteBytes(paths_.dir / "binary.script", binary);
        fs::create_directory(paths_.dir / "folder");
        MakeSave(paths_.save);
        fs::create_directory(paths_.dir / "locked");
        // The save has to be made before the write bits go, first from the file and then from its
        // folder; in the reverse order a non-root run could not create it.
        MakeSave(paths_.dir / "locked" / "prefs.sqlite3");
        fs::permissions(paths_.dir / "locked" / "prefs.sqlite3",
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // Without write permission no file can be created beside the save; the exec bits still let
        // the game reach it.
        fs::permissions(paths_.dir / "locked", fs::perms::owner_read | fs::perms::owner_exec |
                                                   fs::perms::group_read | fs::perms::group_exec |
                                                   fs::perms::others_read | fs::perms::others_exec);
    }
    void TearDown() override {
        std::error_code ec;
        // Deleting entries needs write permission on their folder, so it is given back before
        // remove_all. The error codes keep cleanup from throwing.
        fs::permissions(paths_.dir / "locked", fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(paths_.dir, ec);
        // This file lies beside the folder, not in it, so remove_all does not reach it.
        fs::remove(paths_.dir.string() + ".errors", ec);
    }
    static void MakeSave(const fs::path& path) {
        engine::Log log;
        engine::PrefStore store(log);
        ASSERT_TRUE(store.Open(path.string()));
        store.SetInt("TotalScore", 4200);
        store.SetString("Looks", "Bay,Grey");
    }

    Paths paths_;
};

TEST_P(BadCommandLine, ExitsTwoWithOneLineAndLeavesTheSaveAlone) {
    const std::vector<std::string> args = GetParam().args(paths_);
    // Every file or folder the command line names, and the player's save in any case.
    std::vector<fs::path> watched = {paths_.save, paths_.dir, paths_.dir / "locked",
                                     paths_.dir / "locked" / "prefs.sqlite3",
                                     paths_.dir / "folder"};
    std::vector<Look> before;
    for (const fs::path& p : watched)
        before.push_back(LookAt(p));

    // Outside the watched folder, so the game's own line is not a change to it.
    const fs::path errors = paths_.dir.string() + ".errors";
    const int code = save::testing::WaitForExit(
        save::testing::StartGame(args, errors.string(), GetParam().asNobody));
    const std::string said = ReadBytes(errors);
    fs::remove(errors);

    EXPECT_EQ(code, 2) << said;
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
    EXPECT_NE(said.find(GetParam().names), std::string::npos) << said;
    EXPECT_EQ(said.find("memory only"), std::string::npos) << "the run stops: " << said;
    for (std::size_t i = 0; i < watched.size(); ++i)
        EXPECT_EQ(LookAt(watched[i]), before[i]) << watched[i] << " was touched";
}

INSTANTIATE_TEST_SUITE_P(Cases, BadCommandLine, ::testing::ValuesIn(kBadLines),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
