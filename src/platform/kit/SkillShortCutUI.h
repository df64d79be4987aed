// The canvas elements of one skill shortcut: its icon, and the cover and seconds shown while the
// skill cools down.
#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace kit {

struct SkillShortCutUI {
    engine::Handle<ui::Image> skillIcon;
    engine::Handle<engine::GameObject> coolDownBackground;
    engine::Handle<ui::Text> coolDownText;
};

}  // namespace kit
