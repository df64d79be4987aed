#include "SaveLocation.h"

#include <cstdlib>
#include <filesystem>

namespace content {

namespace {
// Set and not empty, as the base directory convention asks.
const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}
}  // namespace

std::string DefaultSavePath() {
    std::filesystem::path base;
    if (const char* data = Variable("XDG_DATA_HOME")) {
        base = data;
    } else if (const char* home = Variable("HOME")) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        return {};
    }
    return (base / "meadow" / "prefs.sqlite3").string();
}

}  // namespace content
