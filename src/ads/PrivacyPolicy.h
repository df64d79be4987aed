// The privacy-policy panel of the main menu: it starts the consent flow on every start, and
// stays on screen until the player accepts the policy once; from then on it hands over to
// the loading screen at once.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace ads {

class PrivacyPolicy final : public engine::Component {
public:
    engine::Handle<engine::GameObject> LoadingCanvas;

    void AcceptPolicy();
    void Exit();

protected:
    void Awake() override;

private:
    void HandOver();
};

}  // namespace ads
