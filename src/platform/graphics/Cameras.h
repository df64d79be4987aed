// The cameras of one engine that are on, in the order they came on, so that finding the view
// never walks the scene and two engines in one process never see each other's cameras.
//
// Add it once per engine: `engine.AddSubsystem<graphics::Cameras>()`; cameras register
// themselves while they are enabled on an active object. Camera::Current reads it.
#pragma once

#include <vector>

#include "engine/Handle.h"
#include "engine/Subsystem.h"

namespace graphics {

class Camera;

class Cameras final : public engine::Subsystem {
public:
    // The view: the full-screen camera of greatest depth; among equal depths the one switched
    // on last.
    Camera* Current() const;
    // The cameras that draw into a part of the screen only, in the order they are drawn over
    // the view: by depth, among equal depths in the order they came on.
    std::vector<Camera*> Insets() const;
    std::size_t size() const { return on_.size(); }

    // Called by the cameras.
    void Register(Camera& camera);
    void Unregister(const Camera& camera);

    void Restart() override { on_.clear(); }

private:
    std::vector<engine::Handle<Camera>> on_;
};

}  // namespace graphics
