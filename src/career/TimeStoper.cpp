/*
 * Enabling starts a wait that ends with time scale 0; disabling sets it to 1, whatever it was
 * before.
 */
#include "TimeStoper.h"

#include "engine/Engine.h"

namespace career {

void TimeStoper::OnEnable() {
    StartCoroutine(Freeze());
}

void TimeStoper::OnDisable() {
    time().SetTimeScale(1);
}

engine::Routine TimeStoper::Freeze() {
    co_await engine::WaitForSeconds{kDelay};
    time().SetTimeScale(0);
}

}  // namespace career
