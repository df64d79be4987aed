// What every map's story is made of: the canvas the animals speak through (a dialogue box, the
// quest log window and its HUD button), a talk as an event of the kit, a quest giver with its
// four talks, a character standing on its volume, a plain figure for an animal, and the things
// a quest counts (to collect, or places to reach).
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "SceneBuild.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "freemode/QuestClientEV.h"
#include "graphics/Material.h"
#include "graphics/Mesh.h"
#include "kit/DialogueText.h"
#include "kit/EventActivator.h"
#include "kit/EventSetting.h"
#include "ui/Text.h"

namespace content {

using Pages = std::vector<kit::TextDialogue>;

// What every dialogue step speaks through.
struct Speech {
    engine::Handle<engine::GameObject> box;
    engine::Handle<kit::DialogueText> text;
    engine::Handle<ui::Text> speaker;
};

// What a giver says when it offers its quest, while it runs, when it is handed in, and after.
struct Talks {
    Pages talking;
    Pages ongoing;
    Pages finish;
    Pages already;
};

// On the 1280 x 720 reference, at the top in the middle: under the vitals and the menu buttons,
// left of the minimap, above the skill buttons, clear of the camera pad and the bag.
inline constexpr engine::Rect kDialogueBox{.x = 460, .y = 122, .width = 540, .height = 124};

// The map's "StoryCanvas": the dialogue box (hidden), the quest log window (hidden, on the
// player's "/Database") and the "Quests" button beside Pause that opens it.
Speech BuildStoryCanvas(SceneBuild& build);

// An event of the kit that a giver starts, on a child of `parent` named `field`: one dialogue
// step of `pages` spoken by `speaker` through `box`.
engine::Handle<kit::EventActivator> Talk(engine::GameObject& parent, const char* field,
                                         const char* speaker, const Pages& pages,
                                         const Speech& box);

// The giver of `quest` on `holder`, its four talks children named after their fields. A giver
// that stands alone reacts to its own volume and "e"; otherwise another giver drives it.
freemode::QuestClientEV& AddQuestClient(SceneBuild& build, engine::GameObject& holder,
                                        const char* speaker, int quest, const Talks& talks,
                                        const Speech& box, bool standAlone);

// A character standing on its volume (5 x 2 x 5 m) at `at`.
engine::GameObject& PlaceCharacter(engine::Engine& engine, const char* name, engine::Vec3 at);

// An animal drawn as a plain block of its colour and size, standing on its owner's feet.
struct AnimalPaint {
    const char* name;
    engine::Color color;
    engine::Vec3 size;
};
void AddPlainFigure(engine::GameObject& who, const AnimalPaint& paint);

// Things a quest counts, each on a volume the player walks into: collected (they go once
// counted, drawn as `look` shows them) or places to reach (marked by a post).
struct Counted {
    const char* name;
    int quest;
    bool collected;
    std::initializer_list<engine::Vec3> places;
};
struct CountedLook {
    graphics::MeshRef thing;
    graphics::MaterialRef paint;
    float lift = 0.4f;  // the thing's centre above the ground
};
void BuildCounted(engine::Engine& engine, std::span<const Counted> counted,
                  const CountedLook& look);

}  // namespace content
