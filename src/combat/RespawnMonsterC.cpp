#include "RespawnMonsterC.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace combat {

void RespawnMonsterC::Awake() {
    StartCoroutine(Respawn());
}

engine::Routine RespawnMonsterC::Respawn() {
    const std::vector<engine::GameObject*> points = engine().FindGameObjectsWithTag(pointName);
    if (points.empty()) {
        engine().Destroy(&gameObject(), delay + 1);
        co_return;
    }
    const engine::Handle<engine::GameObject> point(
        *points[random().Range(0, static_cast<int>(points.size()))]);
    co_await engine::WaitForSeconds{delay};
    if (!enemy) {
        log().Error("RespawnMonsterC: no enemy template to spawn on " + gameObject().name());
    } else if (!point) {
        log().Error("RespawnMonsterC: the chosen spawn point is gone");
    } else {
        const engine::Transform& at = point->transform();
        engine::GameObject& copy =
            engine().Instantiate(enemy, at.position() + Offset(), at.rotation());
        copy.SetName(enemy->name);
    }
    engine().Destroy(&gameObject(), 1);
}

engine::Vec3 RespawnMonsterC::Offset() {
    // A negative setting would put enemies on the far side; the spread is one-sided.
    const float spread = std::max(0.0f, randomPoint);
    const float a = random().Range(0.0f, spread);
    const float b = random().Range(0.0f, spread);
    return {a, 0, b};
}

}  // namespace combat
