#include "BulletChildGetDamageC.h"

#include "engine/Engine.h"
#include "kit/BulletStatus.h"

namespace combat {

void BulletChildGetDamageC::Start() {
    auto* own = gameObject().GetComponent<kit::BulletStatus>();
    engine::GameObject* from = master.get();
    auto* source = from ? from->GetComponent<kit::BulletStatus>() : nullptr;
    if (!own || !source) {
        log().Error(gameObject().name() + ": BulletChildGetDamageC needs a BulletStatus here" +
                    " and a master that carries one");
        return;
    }
    own->totalDamage = source->totalDamage;
    own->shooterTag = source->shooterTag;
    // The parts are one blow: a character struck by one part is not struck again by another.
    own->JoinBlow(*source);
}

}  // namespace combat
