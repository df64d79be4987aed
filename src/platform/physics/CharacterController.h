// A character controller: an upright capsule moved by Move() with collide-and-slide against
// every solid collider (static ones, rigid bodies, other controllers), climbing steps up to
// `stepOffset`. Not moved by forces. It is also a collider: queries see it and it takes part
// in trigger events like a body does (entering a static trigger counts).
#pragma once

#include "Collider.h"
#include "CollisionFlags.h"

namespace physics {

class PhysicsWorld;

class CharacterController final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    // Degrees; slopes steeper than this block the controller like walls.
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float offset);
    // Kept for scene settings; contacts are resolved exactly, so it changes nothing here.
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float width);

    // Moves by `motion` (world units) and reports what the move touched. A move that starts
    // inside something is pushed out first. NaN, or a controller that is not active, logs and
    // moves nothing.
    CollisionFlags Move(engine::Vec3 motion);
    // Moves at `speed` (units per second; its y is ignored) for this frame's time, falling
    // under the world's gravity while not grounded. Returns isGrounded.
    bool SimpleMove(engine::Vec3 speed);

    // The last move touched something below.
    bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // The motion the last move achieved, per second of that frame.
    engine::Vec3 velocity() const { return velocity_; }

protected:
    WorldShape ComputeShape() const override;

private:
    // How a pass resolves what it runs into: along the contact (walls and slopes bend the
    // motion) or, for the landing after a step-up, straight up onto the step.
    enum class Landing { Slide, Lift };
    struct Pass {
        engine::Vec3 center;
        CollisionFlags flags = CollisionFlags::None;
        bool landedOnWalkable = false;  // a Lift pass came down on a surface it can stand on
    };
    WorldShape ShapeAt(engine::Vec3 center) const;
    float ScaledRadius() const;
    // One collide-and-slide pass of the capsule centre from `from` by `motion`.
    Pass Slide(const PhysicsWorld& world, engine::Vec3 from, engine::Vec3 motion,
               Landing landing) const;
    // The plain pass, or stepping over what blocked it when that gets further while walking
    // on the ground.
    Pass WithStepUp(const PhysicsWorld& world, engine::Vec3 start, engine::Vec3 motion,
                    const Pass& plain) const;
    // Up by the step offset, across, and back down: used when a plain pass is blocked.
    Pass StepOver(const PhysicsWorld& world, engine::Vec3 from, engine::Vec3 motion) const;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    CollisionFlags flags_ = CollisionFlags::None;
    engine::Vec3 velocity_;
    float fallSpeed_ = 0;  // SimpleMove's own vertical speed
};

}  // namespace physics
