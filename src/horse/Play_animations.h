// A preview panel of sixteen buttons, each cross-fading the legacy animation of its own object
// to one clip: how the model's clips are looked at one by one.
#pragma once

#include <array>
#include <string_view>

#include "engine/Component.h"

namespace horse {

class Play_animations final : public engine::Component {
public:
    struct Entry {
        std::string_view label;
        std::string_view clip;
    };
    static constexpr std::array<Entry, 16> kButtons{{{"Idle", "idle"},
                                                     {"Walk", "walk_loop"},
                                                     {"Run", "Run"},
                                                     {"Eat", "Eat"},
                                                     {"Roar", "Roar"},
                                                     {"Snap", "Snap"},
                                                     {"Hit", "hit"},
                                                     {"Dodge", "Dodge"},
                                                     {"Jump", "Jump"},
                                                     {"Look Right", "Look_right"},
                                                     {"Look Left", "Look_left"},
                                                     {"Death", "Death"},
                                                     {"Talk", "Talk"},
                                                     {"Fart", "Fart"},
                                                     {"Dance", "Dance"},
                                                     {"Burp", "Burp"}}};

    // The rectangle of button `index`: 80 by 20 at x 50, from y 50 down in steps of 25.
    static engine::Rect ButtonRect(int index);

protected:
    void OnGUI() override;
};

}  // namespace horse
