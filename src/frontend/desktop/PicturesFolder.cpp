#include "PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "DatedPath.h"

namespace frontend::desktop {

namespace {

constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR";
constexpr std::string_view kHomeVariable = "$HOME";

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // The carriage return goes too, so a file with Windows line ends still has its closing quote
    // last.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The folder XDG_PICTURES_DIR names: "$HOME/..." or an absolute path, in double quotes.
// Empty when the file does not name one, or names the home folder itself (which is how
// xdg-user-dirs says the folder is switched off).
std::filesystem::path FromUserDirs(std::string_view home, std::string_view text) {
    std::filesystem::path found;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::string_view l = Trim(line);
        if (l.empty() || l.front() == '#' || !l.starts_with(kPicturesKey))
            continue;
        // A longer key with the same beginning, such as XDG_PICTURES_DIR2, leaves "2=..." here and
        // fails the test for "=".
        l = Trim(l.substr(kPicturesKey.size()));
        if (l.empty() || l.front() != '=')
            continue;
        l = Trim(l.substr(1));
        // The length test stops a lone quote from counting as both the opening and the closing
        // one.
        if (l.size() < 2 || l.front() != '"' || l.back() != '"')
            continue;
        l = l.substr(1, l.size() - 2);
        std::filesystem::path path;
        if (l.starts_with(kHomeVariable)) {
            std::string_view rest = l.substr(kHomeVariable.size());
            if (!rest.empty() && rest.front() != '/')
                continue;  // "$HOMEWORK" is not under $HOME
            // Joining a path that starts with "/" would discard the home folder. With home
            // /home/me, "$HOME/Art" leaves "/Art", then "Art", and ends as /home/me/Art.
            while (!rest.empty() && rest.front() == '/')
                rest.remove_prefix(1);
            if (rest.empty())
                continue;
            path = std::filesystem::path(home) / rest;
        } else if (l.starts_with('/')) {
            path = l;
        } else {
            continue;
        }
        found = path;  // the last line that names it wins, as the shell reading it would
    }
    return found;
}

// A file that cannot be opened gives empty text, which PicturesFolder treats as naming no folder.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return value ? value : "";
}

}  // namespace

std::filesystem::path PicturesFolder(std::string_view home, std::string_view userDirs) {
    std::filesystem::path folder = FromUserDirs(home, userDirs);
    if (!folder.empty())
        return folder;
    // Without a home folder the pictures go to "Pictures" under the current directory.
    return std::filesystem::path(home.empty() ? "." : home) / "Pictures";
}

std::filesystem::path UserPicturesFolder() {
    const std::string home = Environment("HOME");
    const std::string config = Environment("XDG_CONFIG_HOME");
    const std::filesystem::path configFolder =
        config.empty() ? std::filesystem::path(home) / ".config" : std::filesystem::path(config);
    return PicturesFolder(home, ReadFile(configFolder / "user-dirs.dirs"));
}

std::string ScreenshotName(const std::tm& local) {
    return DatedName(local, ".png");
}

std::filesystem::path FreeScreenshotPath(const std::filesystem::path& folder,
                                         const std::tm& local) {
    return FreeDatedPath(folder, local, ".png");
}

}  // namespace frontend::desktop
