// The mode screen: Career and Race store their mode and go on to the customisation scene,
// Free goes straight to the loading scene. The back key returns to the main menu. It also
// opens the tutorial offer while the tutorial is due and records when free mode counts as
// unlocked.
#pragma once

#include <string_view>

#include "CrossPromotion.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/Mode.h"

namespace flow {

class Modes final : public engine::Component {
public:
    engine::Handle<engine::GameObject> watchvideoPanel;
    engine::Handle<engine::GameObject> tutorialPan;
    int tut = 0;
    CrossPromotion promotion;

    void playCareerMode();
    void playRaaceMode();
    void playFreeMode();
    // The Free button: until free mode counts as unlocked the video offer comes first (it
    // always lets the player go on without a video); afterwards straight to free mode.
    void chooseFreeMode();
    void showCnvFreeMode();
    void hideCnvFreeMode();
    void crosspromo();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Stores the mode (Free mode is the only one that sets "FreeMode").
    void Store(game::Mode chosen, const char* said);
    // Stores the mode and leaves for `scene`.
    void Choose(game::Mode chosen, const char* said, std::string_view scene);

    game::Mode mode = game::Mode::Free;
};

}  // namespace flow
