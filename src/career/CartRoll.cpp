/*
 * Reacts to a tagged runner and leaves the wheels and cargo to `carwheel`; `rolled_` is set before
 * the coroutine starts, so later entries cannot restart the wait.
 */
#include "career/CartRoll.h"

#include "engine/Engine.h"
#include "physics/Collider.h"

namespace career {

void CartRoll::OnTriggerEnter(physics::Collider& other) {
    const engine::GameObject& runner = other.gameObject();
    if (rolled_ || !(runner.CompareTag("Animal") || runner.CompareTag("AI")))
        return;
    rolled_ = true;
    StartCoroutine(Roll());
}

engine::Routine CartRoll::Roll() {
    if (career::carwheel* c = cart.get())
        c->runwheel();
    co_await engine::WaitForSeconds{rollTime};
    // Fetched again, since the cart may have gone during the wait.
    if (career::carwheel* c = cart.get())
        c->runwheelstop();
}

}  // namespace career
