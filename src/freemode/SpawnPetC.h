// A summoning skill's projectile: where it lands, the summoner's pet appears. The summoner is
// the one who fired it (its bullet status's `shooter`); a pet it already has dies first, so it
// keeps one at a time. The new pet follows the summoner when it carries the ally AI, and with
// `autoSetLvStatus` it gets the stats of the summoner's level, spread between `minStatus` and
// `maxStatus` as for enemies. Then the projectile goes.
#pragma once

#include "StatusParam.h"
#include "engine/Component.h"
#include "engine/Template.h"

namespace engine {
class GameObject;
}

namespace freemode {

class SpawnPetC final : public engine::Component {
public:
    engine::TemplateRef petPrefab;
    float additionY = 0.3f;  // the pet appears this far above the projectile
    bool autoSetLvStatus = false;
    int maxLevel = 100;
    StatusParam minStatus;
    StatusParam maxStatus;

    // Writes the stats of the level last summoned at (the summoner's) into the pet's status
    // component; the totals are left as they are.
    void CalculateStatLv(engine::GameObject& pet);

protected:
    // At the start rather than on waking: the shooter arms the copy (the bullet status's
    // `shooter`) just after making it.
    void Start() override;

private:
    int currentLv = 1;
};

}  // namespace freemode
