// A folder of the fuzzing process's own for the save a target writes, emptied before each
// input: a save moved aside by one input must not be found by the next.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace fuzz {

inline std::filesystem::path FreshSavePath() {
    namespace fs = std::filesystem;
    static const fs::path dir = [] {
        const fs::path base =
            fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("meadow-fuzz-" + std::to_string(getpid()));
    }();
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    return dir / "prefs.sqlite3";
}

// Stops the run the way a crash does, so libFuzzer keeps the input that broke a promise.
[[noreturn]] inline void Broken() {
    __builtin_trap();
}

}  // namespace fuzz
