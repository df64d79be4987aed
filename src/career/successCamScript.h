// On a level's success camera: it frames the horse's celebration. Shown, it goes to `offset`
// from the horse in the horse's own axes (right, up, forward: in front of it and to a side, so
// its head and forelegs show), turns slowly about it at `orbitSpeed` degrees a second while the
// celebration plays, and looks at `lookHeight` above its feet; a wall or hill in between pulls
// it in front of it. Without a horse it stays where the scene put it and says so once.
//
// The minimap canvas is off while the camera is shown and on again when it goes.
#pragma once

#include <string_view>

#include "animation/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "ui/Canvas.h"

namespace career {

class successCamScript final : public engine::Component {
public:
    static constexpr std::string_view kNoHorseLine =
        "successCamScript: no horse (myPlayer) to frame; the camera stays in place";

    engine::Handle<ui::Canvas> myMinimap;
    engine::Handle<animation::Animator> myPlayer;  // the horse's; its object is framed
    engine::Vec3 offset{3.5f, 2, 5.5f};
    float lookHeight = 1.1f;
    float orbitSpeed = 8;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Where the orbit has turned the offset so far, in degrees.
    float turned_ = 0;
    bool warned_ = false;
    void Frame(const engine::GameObject& horse);
};

}  // namespace career
