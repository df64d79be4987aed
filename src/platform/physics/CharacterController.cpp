/*
 * Moves an upright capsule through the world by sliding it along what it hits, and retries a
 * blocked walk as a step up, across and down. Move runs the plain slide first, lets WithStepUp
 * swap in a better stepped result, and only then writes the transform and refreshes the collider
 * in the world; the passes themselves work on a centre point and change no state. The flags stored
 * by one Move tell the next whether it starts grounded, which gates stepping and SimpleMove's fall
 * speed.
 */
#include "CharacterController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "CapsuleCollider.h"
#include "PhysicsWorld.h"
#include "engine/Engine.h"

namespace physics {

using engine::Dot;
using engine::Vec3;

namespace {

constexpr float kFlatY = 0.05f;  // normals within this of horizontal touch the sides

CollisionFlags Classify(Vec3 normal) {
    // The normal points out of the obstacle towards the capsule, so an upward one means ground
    // below.
    if (normal.y > kFlatY)
        return CollisionFlags::Below;
    if (normal.y < -kFlatY)
        return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

Vec3 Horizontal(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

void CharacterController::SetRadius(float radius) {
    radius_ = CheckedLength(radius, radius_, "CharacterController radius");
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height_ = CheckedLength(height, height_, "CharacterController height");
    ShapeChanged();
}

void CharacterController::SetSlopeLimit(float degrees) {
    slopeLimit_ = std::clamp(CheckedLength(degrees, slopeLimit_, "CharacterController slopeLimit"),
                             0.0f, 180.0f);
}

void CharacterController::SetStepOffset(float offset) {
    stepOffset_ = CheckedLength(offset, stepOffset_, "CharacterController stepOffset");
}

void CharacterController::SetSkinWidth(float width) {
    skinWidth_ = CheckedLength(width, skinWidth_, "CharacterController skinWidth");
}

float CharacterController::ScaledRadius() const {
    const Vec3 s = AbsoluteScale();
    return radius_ * std::max(s.x, s.z);
}

WorldShape CharacterController::ShapeAt(Vec3 center) const {
    // World up, not the object's own axis, so a tilted object still gets an upright capsule.
    return CapsuleAlong(center, Vec3::Up(), height_ * AbsoluteScale().y, ScaledRadius());
}

WorldShape CharacterController::ComputeShape() const {
    return ShapeAt(transform().TransformPoint(center()));
}

CharacterController::Pass CharacterController::Slide(const PhysicsWorld& world, Vec3 from,
                                                     Vec3 motion, Landing landing) const {
    Pass pass{from};
    const float length = motion.Length();
    // Sub-steps of at most half a radius keep thin walls from being jumped through.
    const float maxStep = std::max(ScaledRadius() * 0.5f, length / 16.0f);
    // Radius 0.5 and length 1 give steps of 0.25, so 4 of them. The length / 16 term caps the
    // count at 16 by taking longer steps on longer moves, and 1e-6 prevents a division by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / std::max(maxStep, 1e-6f))));
    const float walkableY = std::cos(slopeLimit_ * engine::kDeg2Rad);
    Vec3 remaining = motion;
    for (int i = 0; i <= steps; ++i) {
        // The last round only resolves contacts (a move that starts inside is pushed out).
        if (i < steps) {
            // Dividing by the steps left spreads the rest evenly, also after a contact has cut it
            // down.
            const Vec3 step = remaining / static_cast<float>(steps - i);
            pass.center += step;
            remaining -= step;
        }
        // A push out of one obstacle can lead into another, as in a corner, so up to four contacts
        // are resolved per round, deepest first.
        for (int iteration = 0; iteration < 4; ++iteration) {
            const auto contact = world.DeepestContact(ShapeAt(pass.center), *this, true);
            if (!contact || contact->depth <= 0.0f)
                break;
            Vec3 n = contact->normal;
            pass.flags |= Classify(n);
            const Vec3 side = Horizontal(n).Normalized();
            Vec3 push = n * contact->depth;
            // Rising by depth / n.y clears the same plane as depth along n: depth 0.1 at n.y 0.5
            // needs 0.2.
            if (landing == Landing::Lift && n.y > kFlatY) {
                // Coming down onto a step: settle straight down on whatever holds it.
                push = Vec3::Up() * (contact->depth / n.y);
                n = Vec3::Up();
                // Judged by the contact's surface, not its normal, and kept once one contact of
                // the pass qualifies.
                pass.landedOnWalkable |= contact->surface.y >= walkableY;
            } else if (n.y < walkableY && n.y > kFlatY && side.SqrLength() > 0.0f) {
                // Too steep to walk: pushed out sideways only, so the slope cannot be climbed.
                push = side * (contact->depth / Dot(side, n));
                // From here the slope counts as an upright wall, so the remaining fall is kept.
                // Dot(side, n) is the horizontal part of n, so the sideways push still clears the
                // full depth: n (0.8, 0.6, 0) at depth 0.08 moves 0.1 along x.
                n = side;
            }
            pass.center += push;
            // Removes only the part running into the contact: (1, -1, 0) on flat ground becomes
            // (1, 0, 0), while motion away from it stays whole.
            remaining -= n * std::min(0.0f, Dot(remaining, n));
        }
    }
    return pass;
}

CharacterController::Pass CharacterController::StepOver(const PhysicsWorld& world, Vec3 from,
                                                        Vec3 motion) const {
    const Pass up = Slide(world, from, {0.0f, stepOffset_, 0.0f}, Landing::Slide);
    const Pass across = Slide(world, up.center, Horizontal(motion), Landing::Slide);
    // A ceiling can cut the lift short, so the drop undoes the height really gained, plus the
    // downward motion asked for: 0.3 gained and motion.y -0.1 give 0.4.
    const float drop = (up.center.y - from.y) - std::min(0.0f, motion.y);
    const Pass down = Slide(world, across.center, {0.0f, -drop, 0.0f}, Landing::Lift);
    // Flags of the upward pass are left out, so a ceiling met only during the lift is not
    // reported.
    return {down.center, across.flags | down.flags, down.landedOnWalkable};
}

CharacterController::Pass CharacterController::WithStepUp(const PhysicsWorld& world, Vec3 start,
                                                          Vec3 motion, const Pass& plain) const {
    const Vec3 across = Horizontal(motion);
    const float wanted = across.Length();
    // The plain pass counts too, so a controller that first touches ground in this move can step.
    const bool walking = isGrounded() || HasFlag(plain.flags, CollisionFlags::Below);
    if (stepOffset_ <= 0.0f || wanted <= 1e-6f || motion.y > 0.0f || !walking)
        return plain;
    const Vec3 dir = across / wanted;
    const float reached = Dot(plain.center - start, dir);
    // Covering 90 percent of the way counts as not blocked, which saves the three extra passes.
    if (reached >= 0.9f * wanted)
        return plain;
    const Pass stepped = StepOver(world, start, motion);
    const bool withinStep = stepped.center.y - start.y <= stepOffset_ + 1e-4f;
    const bool further = Dot(stepped.center - start, dir) > reached + 1e-4f;
    // The 1e-4 margins absorb rounding, so a tie in distance keeps the plain pass.
    return stepped.landedOnWalkable && withinStep && further ? stepped : plain;
}

CollisionFlags CharacterController::Move(Vec3 motion) {
    if (!motion.IsFinite()) {
        log().Error(fmt::format("CharacterController.Move on '{}': motion is not a finite vector",
                                gameObject().name()));
        return CollisionFlags::None;
    }
    PhysicsWorld* world = engine().TryGet<PhysicsWorld>();
    if (!world || !registered()) {
        log().Error(fmt::format("CharacterController.Move called on inactive controller '{}'",
                                gameObject().name()));
        return CollisionFlags::None;
    }
    const Vec3 start = transform().TransformPoint(center());
    const Pass plain = Slide(*world, start, motion, Landing::Slide);
    const Pass pass = WithStepUp(*world, start, motion, plain);

    // The passes moved the capsule centre; adding its displacement to the position keeps the
    // offset between the two.
    transform().SetPosition(transform().position() + (pass.center - start));
    world->Refresh(*this);
    flags_ = pass.flags;
    const float dt = time().deltaTime();
    // Uses the displacement achieved, so a blocked walk reads as slower than asked; a frame of
    // zero time gives zero velocity.
    velocity_ = dt > 0.0f ? (pass.center - start) / dt : Vec3{};
    return flags_;
}

bool CharacterController::SimpleMove(Vec3 speed) {
    if (!speed.IsFinite()) {
        log().Error(
            fmt::format("CharacterController.SimpleMove on '{}': speed is not a finite "
                        "vector",
                        gameObject().name()));
        return isGrounded();
    }
    const PhysicsWorld* world = engine().TryGet<PhysicsWorld>();
    const float dt = time().deltaTime();
    if (isGrounded())
        fallSpeed_ = 0.0f;
    // Gravity is added even when grounded, so the move presses down and finds the ground again; a
    // purely level move could lose that contact and with it isGrounded. Gravity -10 and dt 0.02
    // give speed -0.2, which is 0.004 units down.
    fallSpeed_ += (world ? world->gravity().y : 0.0f) * dt;
    Move({speed.x * dt, fallSpeed_ * dt, speed.z * dt});
    if (isGrounded())
        fallSpeed_ = 0.0f;
    return isGrounded();
}

}  // namespace physics
