#include "joghar.h"

#include "game/SetShown.h"

namespace career {

void joghar::Awake() {
    game::SetShown(myPanel, false);
}

void joghar::Update() {
    game::SetShown(myPanel, false);
}

}  // namespace career
