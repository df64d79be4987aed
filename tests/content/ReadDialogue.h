// Reads a story's dialogue to its end as a player would: each page typed whole at once, then
// turned, until the dialogue box closes.
#pragma once

#include "freemode/AnimateText.h"
#include "support/SceneRunner.h"

namespace content::testing {

inline void ReadDialogueThrough(SceneRunner& run) {
    auto* text = run.Get("dialogueText").GetComponent<freemode::AnimateText>();
    for (int page = 0; page < 10 && run.Active("StoryCanvas/dialogueBox"); ++page) {
        run.RunFrames(2);
        text->DoneText();
        run.RunFrames(2);
        text->DoneText();
    }
    run.RunFrames(2);
}

}  // namespace content::testing
