// The free-mode video offer of the mode screen: after a watched video free mode counts as
// unlocked and the mode screen opens again; without one the game goes on to free mode. It asks
// for no ad itself: the buttons of the scene decide what comes first.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace rewards {

class watchvideo final : public engine::Component {
public:
    engine::Handle<engine::GameObject> vidnotavail;
    engine::Handle<engine::GameObject> watchvideopanel;

    void VideoWatched();
    void ifVideoNotWatched();
    void novideo();
    void UnlockFreeMode();
};

}  // namespace rewards
