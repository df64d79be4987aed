#include "BulletChildGetDamageC.h"

#include "engine/Engine.h"
#include "kit/BulletStatus.h"

namespace combat {

void BulletChildGetDamageC::Start() {
    auto* own = gameObject().GetComponent<kit::BulletStatus>();
    const engine::GameObject* from = master.get();
    const auto* source = from ? from->GetComponent<kit::BulletStatus>() : nullptr;
    if (!own || !source) {
        log().Error(gameObject().name() + ": BulletChildGetDamageC needs a BulletStatus here" +
                    " and a master that carries one");
        return;
    }
    own->totalDamage = source->totalDamage;
    own->shooterTag = source->shooterTag;
}

}  // namespace combat
