// Keeping a camera out of walls and hills: a cast from the point it looks at to the place it
// wants, pulled in on a hit. The chase camera and the level's success cameras share it.
#pragma once

#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {
class Engine;
}

namespace kit {

struct CameraClearance {
    float margin = 0.3f;  // kept in front of what the cast meets
    float nearest = 1;    // and no nearer the looked-at point than this

    // The share (0..1] of the way from `from` to `place` that a camera can go, clear of every
    // solid collider that stands still (no body moves it, it is no character) but `subject`'s
    // own and those of what it carries. 1 without a physics world or with nothing in the way.
    float ClearShare(const engine::Engine& engine, engine::Vec3 from, engine::Vec3 place,
                     const engine::Transform& subject) const;
    // The place itself, or pulled in towards `from` in front of what is in the way.
    engine::Vec3 Clear(const engine::Engine& engine, engine::Vec3 from, engine::Vec3 place,
                       const engine::Transform& subject) const;
};

}  // namespace kit
