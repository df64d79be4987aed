#include "freemode/WalkedDistance.h"

#include <fmt/format.h>

#include <cmath>

namespace freemode {

std::string WalkedDistance::DistanceLine(float metres) {
    return fmt::format("Walked {} m", std::lround(metres));
}

void WalkedDistance::Update() {
    const kit::Walker* mover = horse.get();
    ui::Text* line = text.get();
    if (!mover || !line)
        return;
    const long metres = std::lround(mover->distanceWalked());
    if (metres == shownMetres_)
        return;
    shownMetres_ = metres;
    line->text = DistanceLine(mover->distanceWalked());
}

}  // namespace freemode
