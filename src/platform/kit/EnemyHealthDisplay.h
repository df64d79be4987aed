// On the player: shows the health of the enemy the player last hit or targeted. The hits and
// the targeting report the enemy through Show(); while `useCanvas` is on, `border` is shown
// with `enemyName` (the enemy's characterName, or its object's name without one) and `hpBar`
// (its fill: health / totalMaxHealth, kept up to date while shown). It hides `hideDelay`
// seconds of game time after the last report, and as soon as that enemy dies or is gone.
#pragma once

#include "Status.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace kit {

class EnemyHealthDisplay final : public engine::Component {
public:
    // The canvas hooks, handed over by the player's canvas.
    engine::Handle<engine::GameObject> border;
    engine::Handle<ui::Image> hpBar;
    engine::Handle<ui::Text> enemyName;
    bool useCanvas = false;

    float hideDelay = 3;  // seconds shown after the last report

    // The enemy was hit or targeted: show it, and start the delay again.
    void Show(Status& enemy);
    // The enemy shown now; absent while hidden.
    Status* shown() const { return enemy_.get(); }

    void Update() override;

private:
    void Hide();
    void Draw(const Status& enemy);

    engine::Handle<Status> enemy_;
    float shownFor_ = 0;
};

}  // namespace kit
