// The skill table, on the database object: every skill the game knows, by skill id. Id 0 is the
// empty entry: a shortcut holding it casts nothing.
#pragma once

#include <vector>

#include "SkillSetting.h"
#include "engine/Component.h"

namespace kit {

class SkillDataC final : public engine::Component {
public:
    std::vector<SkillSetting> skill = std::vector<SkillSetting>(3);
};

}  // namespace kit
