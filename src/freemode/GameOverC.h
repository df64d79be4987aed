// The game-over screen of free mode, on the object shown when the character has died: after
// `delay` seconds it offers a retry, which rebuilds the character at its last placement or
// checkpoint with the values it had at its last save, and the way out to the title.
//
// Its first activation also saves the dying character's values (under the "Temp" keys) while
// it is still there, so that the retry restores it as it died, at full health.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Template.h"

namespace freemode {

class GameOverC final : public engine::Component {
public:
    float delay = 3;
    engine::TemplateRef player;                   // the character, rebuilt by the retry
    bool useLegacyUi = false;                     // draw the box instead of showing the canvas
    engine::Handle<engine::GameObject> canVasUI;  // its buttons call LoadData and QuitGame

    // Retry: rebuilds the character when none is left, then removes the game-over screen.
    void LoadData();
    // Leaves for the title.
    void QuitGame();
    // The immediate-mode box is showing.
    bool menuShown() const { return menu; }

protected:
    void Awake() override;
    void OnGUI() override;

private:
    engine::Routine ShowAfterDelay();
    void Rebuild();
    void LeaveForTitle();

    bool menu = false;
    engine::Vec3 lastPosition;
    engine::Handle<engine::GameObject> mainCam;
    engine::Handle<engine::GameObject> oldPlayer;
};

}  // namespace freemode
