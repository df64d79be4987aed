// Free mode's pause: the world holds still (time scale 0) and the pause panel opens with the
// way back to play and the way home. No banner covers the panel: both banner views come down
// while it shows, and the top banner returns with play. The back key opens and closes it.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace freemode {

class PauseMenu final : public engine::Component {
public:
    engine::Handle<engine::GameObject> pausePanel;

    void Pause();
    void Resume();
    // Home: the main menu, with the world running again.
    void Home();
    bool paused() const { return paused_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool paused_ = false;
};

}  // namespace freemode
