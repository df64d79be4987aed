// Where the F12 screenshots go, so that a player finds the picture of their horse with their
// other pictures: the desktop's pictures folder (XDG_PICTURES_DIR in user-dirs.dirs), else
// ~/Pictures; and the picture's name, from the local date and time.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace frontend::desktop {

// From the home folder and the text of user-dirs.dirs (empty when there is none).
std::filesystem::path PicturesFolder(std::string_view home, std::string_view userDirs);
// The same for this user: $HOME, and user-dirs.dirs in $XDG_CONFIG_HOME or ~/.config.
std::filesystem::path UserPicturesFolder();

// "meadow-2026-12-24-18-05-09.png"
std::string ScreenshotName(const std::tm& local);

// A path in `folder` for the picture taken at `local` that names no file yet: a second
// picture in the same second gets "-2", and so on.
std::filesystem::path FreeScreenshotPath(const std::filesystem::path& folder, const std::tm& local);

}  // namespace frontend::desktop
