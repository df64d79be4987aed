// Where the save lives when the command line names no file: the user's data folder.
#pragma once

#include <string>

namespace content {

// $XDG_DATA_HOME/meadow/prefs.sqlite3, else ~/.local/share/meadow/prefs.sqlite3; an empty
// string when neither variable is set (the game then keeps its save in memory).
std::string DefaultSavePath();

}  // namespace content
