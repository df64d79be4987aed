// Where F12 puts a screenshot: the folder the desktop's user-dirs.dirs names for pictures, else
// ~/Pictures; a name from the date and time that never overwrites an earlier picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "frontend/desktop/PicturesFolder.h"

namespace frontend::desktop::testing {
namespace {

// Checks which folder a screenshot goes to and what its file is called. The folder cases pass the
// home path and the text of user-dirs.dirs as plain strings, so neither the environment nor a real
// settings file plays a part. The name cases turn a calendar date into a std::tm and compare the
// finished name. Only the last test writes to disk, because a free path depends on the files
// already there.
struct FolderCase {
    std::string home;
    std::string userDirs;
    std::string folder;
    const char* what;
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.what; }
};

class PicturesFolders : public ::testing::TestWithParam<FolderCase> {};

TEST_P(PicturesFolders, FollowTheUserDirsElsePictures) {
    // Paths are compared by their written elements and not by what they lead to, so "./Pictures"
    // and "Pictures" would count as different.
    EXPECT_EQ(PicturesFolder(GetParam().home, GetParam().userDirs),
              std::filesystem::path(GetParam().folder));
}

// A value counts when it is quoted and starts with a slash or with $HOME followed by a slash,
// which is why $HOMEWORK/x falls back to Pictures. The carriage returns in the two-line case must
// not end up in the folder's name.
INSTANTIATE_TEST_SUITE_P(
    Folders, PicturesFolders,
    ::testing::Values(
        FolderCase{"/home/ann", "", "/home/ann/Pictures", "no user-dirs.dirs"},
        FolderCase{"/home/ann", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann/Bilder",
                   "under home"},
        FolderCase{"/home/ann",
                   "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                   "XDG_PICTURES_DIR=\"/srv/photos\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n",
                   "/srv/photos", "absolute, among other folders"},
        FolderCase{"/home/ann", "# XDG_PICTURES_DIR=\"$HOME/Old\"\n", "/home/ann/Pictures",
                   "commented out"},
        FolderCase{"/home/ann", "XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/ann/Pictures",
                   "home itself switches it off"},
        FolderCase{"/home/ann", "XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", "/home/ann/Pictures",
                   "another variable"},
        FolderCase{"/home/ann", "XDG_PICTURES_DIR=\"pics\"\n", "/home/ann/Pictures",
                   "relative paths are not allowed"},
        FolderCase{"/home/ann", "XDG_PICTURES_DIR=$HOME/Bare\n", "/home/ann/Pictures",
                   "without quotes"},
        FolderCase{"/home/ann", "XDG_PICTURES_DIR=\"$HOME/A\"\r\nXDG_PICTURES_DIR=\"$HOME/B\"\r\n",
                   "/home/ann/B", "the last line wins, Windows line ends too"},
        FolderCase{"", "", "./Pictures", "no home: beside the game"}));

struct NameCase {
    int year, month, day, hour, minute, second;
    std::string name;
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class ScreenshotNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ScreenshotNames, SortByDateAndTime) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
    t.tm_year = GetParam().year - 1900;
    t.tm_mon = GetParam().month - 1;
    t.tm_mday = GetParam().day;
    t.tm_hour = GetParam().hour;
    t.tm_min = GetParam().minute;
    t.tm_sec = GetParam().second;
    // The fixed widths make sorting by name the same as sorting by time; without the leading zero,
    // second 9 would come after second 10.
    EXPECT_EQ(ScreenshotName(t), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ScreenshotNames,
    ::testing::Values(NameCase{2026, 12, 24, 18, 5, 9, "meadow-2026-12-24-18-05-09.png"},
                      NameCase{2027, 1, 2, 0, 0, 0, "meadow-2027-01-02-00-00-00.png"}));

TEST(FreeScreenshotPath, ASecondPictureInTheSameSecondGetsANumber) {
    // The process id in the folder's name keeps two test runs at the same time from seeing each
    // other's pictures.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("meadow-pictures-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::tm t{};
    // 126 is the year 2026, and the month left at 0 is January. The day counts from 1, so it has
    // to be set.
    t.tm_year = 126;
    t.tm_mday = 1;
    const std::filesystem::path first = FreeScreenshotPath(folder, t);
    EXPECT_EQ(first, folder / ScreenshotName(t));
    // The unnamed stream closes at the end of the statement, so the file exists before the next
    // path is asked for.
    std::ofstream(first) << "x";
    const std::filesystem::path second = FreeScreenshotPath(folder, t);
    EXPECT_EQ(second.filename(), "meadow-2026-01-01-00-00-00-2.png");
    std::ofstream(second) << "x";
    // With the plain name and number 2 both taken, the search has to go on to 3.
    EXPECT_EQ(FreeScreenshotPath(folder, t).filename(), "meadow-2026-01-01-00-00-00-3.png");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace frontend::desktop::testing
