// The table of selectable characters, on a database object.
#pragma once

#include <string>
#include <vector>

#include "TextDialogue.h"
#include "engine/Component.h"
#include "engine/Template.h"

namespace kit {

struct PlayerData {
    std::string playerName;
    engine::TemplateRef playerPrefab;          // what the game spawns
    engine::TemplateRef characterSelectModel;  // what the selection screen shows
    TextDialogue description;
    std::string guiDescription;  // texture
};

class CharacterDataC final : public engine::Component {
public:
    std::vector<PlayerData> player = std::vector<PlayerData>(3);
};

}  // namespace kit
