#include "CheckInternet.h"

#include "app/Application.h"
#include "engine/Engine.h"
#include "game/KeepFirst.h"

namespace ads {

void CheckInternet::Awake() {
    game::KeepFirst(*this, instance);
}

bool CheckInternet::Reachable() const {
    const auto* application = engine().TryGet<app::Application>();
    return application && application->internetReachability() != app::Reachability::NotReachable;
}

void CheckInternet::Start() {
    intt = Reachable();
}

void CheckInternet::Update() {
    if (instance->get() != this)
        return;  // a copy on its way out
    // Update never clears intt, so losing the connection goes unnoticed here.
    if (Reachable() && !intt) {
        log().Info("loaded");
        intt = true;
    }
}

}  // namespace ads
