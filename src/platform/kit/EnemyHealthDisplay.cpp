#include "EnemyHealthDisplay.h"

#include "Status.h"
#include "engine/Engine.h"

namespace kit {

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown)
        object->SetActive(shown);
}

}  // namespace

void EnemyHealthDisplay::Show(Status& enemy) {
    enemy_ = engine::Handle<Status>(enemy);
    shownFor_ = 0;
    if (enemy.dead) {
        Hide();
        return;
    }
    Draw(enemy);
}

void EnemyHealthDisplay::Update() {
    const Status* enemy = enemy_.get();
    if (!enemy) {
        Hide();
        return;
    }
    shownFor_ += time().deltaTime();
    if (enemy->dead || shownFor_ >= hideDelay) {
        Hide();
        return;
    }
    Draw(*enemy);
}

void EnemyHealthDisplay::Hide() {
    enemy_ = {};
    if (useCanvas)
        SetShown(border.get(), false);
}

void EnemyHealthDisplay::Draw(const Status& enemy) {
    if (!useCanvas)
        return;
    SetShown(border.get(), true);
    if (ui::Text* name = enemyName.get())
        name->text = enemy.characterName.empty() ? enemy.gameObject().name() : enemy.characterName;
    if (ui::Image* bar = hpBar.get()) {
        // A character without a maximum shows an empty bar rather than dividing by zero.
        const float share = enemy.totalMaxHealth > 0
                                ? static_cast<float>(enemy.health) / enemy.totalMaxHealth
                                : 0.0f;
        bar->SetFillAmount(share);
    }
}

}  // namespace kit
