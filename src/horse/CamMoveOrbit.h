// Turns the camera pad's drag into an orbit of the view around the horse: a finger dragged
// sideways across the pad turns the view about the mover's target by the drag's length,
// `degreesPerPad` for a drag from the pad's middle to its edge, and no more; held still, the
// view holds still. The follow camera keeps the turn while the pad is in use and for a moment
// after, then swings back behind the horse once it goes.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "horse/CameraScript.h"
#include "kit/CameraInputMapper.h"

namespace horse {

class CamMoveOrbit final : public engine::Component {
public:
    engine::Handle<kit::CameraInputMapper> pad;
    engine::Handle<horse::CameraScript> mover;  // its target is the point orbited
    float degreesPerPad = 180;

    void Update() override;

private:
    bool dragging_ = false;
    float lastX_ = 0;  // the pad's sideways reading when the view last turned
};

}  // namespace horse
