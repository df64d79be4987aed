// The game modes, as the save numbers them under "m". The numbers are the save's own (there is
// no mode 2), so a save from any version reads the same.
#pragma once

namespace engine {
class PrefStore;
}

namespace game {

enum class Mode : int { Free = 0, Career = 1, Race = 3 };

// The saved mode; absent reads as Free. A number that names no mode is kept as it is: it is
// neither Career nor Race, so every screen treats it as it treats Free mode, and it is not
// rewritten.
Mode ReadMode(const engine::PrefStore& prefs);
void WriteMode(engine::PrefStore& prefs, Mode mode);

}  // namespace game
