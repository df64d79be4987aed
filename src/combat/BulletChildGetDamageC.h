// A projectile that shares another's damage (a part of a multi-part shot): at its start it takes
// the total damage and the side of `master`'s bullet status into its own, since the shooter arms
// only the master.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace combat {

class BulletChildGetDamageC final : public engine::Component {
public:
    engine::Handle<engine::GameObject> master;

protected:
    void Start() override;
};

}  // namespace combat
