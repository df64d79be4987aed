// Names of the files the window makes for the player (screenshots, recordings), from the local
// date and time, so that they sort by when they were made.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace frontend::desktop {

// "meadow-2026-12-24-18-05-09" followed by `extension` (".png").
std::string DatedName(const std::tm& local, std::string_view extension);
// A path in `folder` for a file made at `local` that names no file yet: a second one in the
// same second gets "-2", and so on.
std::filesystem::path FreeDatedPath(const std::filesystem::path& folder, const std::tm& local,
                                    std::string_view extension);
// The local date and time now.
std::tm LocalNow();

}  // namespace frontend::desktop
