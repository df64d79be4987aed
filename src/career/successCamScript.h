// On the success camera: the minimap canvas is off while the camera is shown and on again when
// it goes.
#pragma once

#include "animation/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/Canvas.h"

namespace career {

class successCamScript final : public engine::Component {
public:
    engine::Handle<ui::Canvas> myMinimap;
    engine::Handle<animation::Animator> myPlayer;  // kept for the scene; no step uses it

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace career
