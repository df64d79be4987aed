// Sits on every music source of every scene: the source plays only while the saved music
// switch "gameMusic" is on (absent counts as off).
#pragma once

#include "engine/Component.h"

namespace flow {

class MusicOnOff final : public engine::Component {
protected:
    void Start() override;
};

}  // namespace flow
