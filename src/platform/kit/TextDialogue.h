// Four lines of text: a page of an event's dialogue, or a character's description on the
// selection screen.
#pragma once

#include <string>

namespace kit {

struct TextDialogue {
    std::string textLine1;
    std::string textLine2;
    std::string textLine3;
    std::string textLine4;
};

}  // namespace kit
