// The typewriter of a dialogue box: types the text an event's dialogue step gives it, one
// character each time `delay` seconds of real time have gathered (at most one a frame), and
// goes on while the game is paused. "e", Return, "Fire1" or "Jump" shows the whole text at once;
// pressed again (on a later frame) once the text is whole, it hands the dialogue back to its
// step (`source->FinishDialogue()`), which turns the page or closes the box. A press in the
// frame the text was given is not taken: that press opened the talk.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "kit/DialogueText.h"
#include "ui/Text.h"

namespace freemode {

class AnimateText final : public kit::DialogueText {
public:
    // The text widget it types into; the one on its own object when unset.
    engine::Handle<ui::Text> textUI;
    float delay = 0.05f;  // seconds per character
    std::string wordComplete;
    std::string showText;

    AnimateText();

    void StartAnimate(const std::string& strComplete) override;
    // Completes the text being typed, or dismisses the whole one.
    void DoneText();
    // For scene-driven calls: the game runs again, and typing stops 1.5 s later.
    void Baga();

    // Typing is in progress.
    bool typing() const { return begin_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void TakeWidget();
    void TypeNext();
    engine::Routine StopTypingLater();

    float wait_ = 0;
    bool begin_ = false;
    std::size_t i_ = 0;             // where the next character starts in `wordComplete`
    std::uint64_t givenFrame_ = 0;  // the frame StartAnimate gave it its text
    bool warned_ = false;
};

}  // namespace freemode
