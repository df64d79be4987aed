// The world's horse and the camera behind it, for every mode of the world scene and for free
// mode's maps. In a level (tag "Animal") the animal controller walks the horse, it carries the
// kick, and its prompts are the level HUD's. In free mode it is the character (tag "Player"):
// the kit's input controller walks it, held by the story's freeze flags, and FreeHorse adds the
// rest.
#pragma once

#include "SceneBuild.h"
#include "WorldLook.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "kit/BoolEvent.h"

namespace content {

// Where the horse starts on the meadow; the ground's top is y = 0.
inline constexpr engine::Vec3 kHorseStart{0, 0.05f, 0};

// Builds the horse on `horse`: the animal marker and its controller on the HUD controls, its
// animator handle, the tap-to-attack with its action camera and the model it animates
// (children "ActionCamera" and "Horse", which the attack looks up), the tasks, the status,
// and the looks chosen in the shop. The sprint toggle raises `sprint`.
void BuildWorldHorse(SceneBuild& build, engine::GameObject& horse, const WorldLook& look,
                     const engine::TemplateRef& figure, const kit::BoolEventRef& sprint,
                     bool inLevel);

// "MainCamera" behind the horse. The HUD's camera pad: the follow camera frames the pad's
// target when one is set, and a sideways drag orbits the camera around the horse through its
// mover. `linkHorse`: the camera finds the horse and the pad by path now (a level); otherwise
// the character hands itself over when it is made (free mode, see FreeCharacter.h), and the
// camera goes with it from map to map.
void BuildWorldCamera(SceneBuild& build, bool linkHorse);

}  // namespace content
