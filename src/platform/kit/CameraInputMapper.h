// The camera's touch input: a pad on the HUD that a finger drags to turn the view. It reports
// how far the finger is from where it went down, each axis -1..1 of the pad's half size (right
// and up positive), and (0, 0) once the finger lifts.
//
// It also holds an optional target transform: while one is set, the follow camera frames that
// point instead of the horse (the opening cut-scene frames the start point).
#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "ui/Widget.h"

namespace kit {

class CameraInputMapper final : public ui::Widget {
public:
    engine::Handle<engine::GameObject> target;

    engine::Vec2 axis() const { return axis_; }
    bool dragging() const { return dragging_; }

    bool takesPointer() const override { return true; }
    void OnPointerDown(engine::Vec2 position) override;
    void OnPointerDrag(engine::Vec2 position) override;
    void OnPointerUp(engine::Vec2 position) override;
    void OnDisable() override;

private:
    engine::Vec2 from_;
    engine::Vec2 axis_;
    bool dragging_ = false;
};

}  // namespace kit
