// The keys a save file holds, read straight from the file: what a recording writes as its
// set-pref lines, so that its replay starts from the save the window's game reads back when
// the recording restarts it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/PrefStore.h"

namespace frontend::desktop {

struct SavedKeys {
    std::vector<std::pair<std::string, engine::PrefStore::Value>> keys;  // sorted by key
    std::string problem;  // why the file could not be read; empty when it was
};

SavedKeys ReadSavedKeys(const std::string& path);

}  // namespace frontend::desktop
