// What a dialogue step of an event needs of its text box (the game's typewriter, AnimateText):
// it types the text it is given and, once the player dismisses the finished text, calls
// `source->FinishDialogue()`. The step sets `source` to itself and enables the box first.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace kit {

class EventSetting;

class DialogueText : public engine::Component {
public:
    // The step whose text this box shows.
    engine::Handle<EventSetting> source;

    virtual void StartAnimate(const std::string& strComplete) = 0;
};

}  // namespace kit
