/*
 * Copies a saved number into a label every frame, and does nothing while the label handle is
 * empty.
 */
#include "CoinBalance.h"

#include <string>

#include "engine/Engine.h"

namespace extras {

void CoinBalance::Update() {
    if (ui::Text* text = score.get())
        text->text = std::to_string(prefs().GetInt("TotalScore"));
}

}  // namespace extras
