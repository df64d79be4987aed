#include "NoVideoNotice.h"

#include "engine/Engine.h"
#include "game/SetShown.h"

namespace ads {

void NoVideoNotice::Awake() {
    current = engine::Handle<NoVideoNotice>(*this);
}

void NoVideoNotice::Show() {
    game::SetShown(line, true);
    hideAt_ = time().unscaledTime() + kSeconds;
}

void NoVideoNotice::Update() {
    if (hideAt_ < 0 || time().unscaledTime() < hideAt_)
        return;
    hideAt_ = -1;
    game::SetShown(line, false);
}

}  // namespace ads
