// Gives the HUD back `waitt` seconds (scaled time) after its object first shows, then hides
// its object: the end of a meeting or cut-in that hid the HUD. It acts once in its life.
#pragma once

#include "engine/Component.h"

namespace career {

class gameobjectafterwait final : public engine::Component {
public:
    int waitt = 0;  // seconds

protected:
    void Start() override;

private:
    engine::Routine GiveHudBack();
};

}  // namespace career
