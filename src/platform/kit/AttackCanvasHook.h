// The canvas elements the attack trigger drives when a canvas is hooked to it: the action button
// with its prompt, and the aim mark.
#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/Text.h"

namespace kit {

struct AttackCanvasHook {
    engine::Handle<engine::GameObject> activatorButton;  // carries a ui::Button
    engine::Handle<ui::Text> activatorText;
    engine::Handle<engine::GameObject> aimIcon;
    bool useCanvas = false;
};

}  // namespace kit
