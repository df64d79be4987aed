// The customisation scene's switch between the two level grids. Its play button shows the grid
// of the current mode; coming back from a level, the outcome's shared flags open a grid at once.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/Mode.h"

namespace flow {

class mode_level final : public engine::Component {
public:
    engine::Handle<engine::GameObject> carrer_levelselection;
    engine::Handle<engine::GameObject> racing_levelselection;
    game::Mode mode = game::Mode::Free;

    // The play button: race mode shows the race grid, career mode the career grid; any other
    // mode changes nothing.
    void inapp_play();

protected:
    void Start() override;

private:
    void ShowGrids(bool career, bool race);
};

}  // namespace flow
