// What the blob shadows and the poses both read off a figure: which meshes hang below an object,
// and the corners of a mesh's bounds where it is drawn.
#pragma once

#include <array>

#include "engine/Transform.h"
#include "graphics/Bounds.h"
#include "graphics/Mat4.h"

namespace frontend::desktop {

// Whether `t` is `root` or below it.
bool IsBelow(const engine::Transform& t, const engine::Transform& root);

// The eight corners of `bounds` through `model`.
std::array<engine::Vec3, 8> Corners(const graphics::Bounds& bounds, const graphics::Mat4& model);

}  // namespace frontend::desktop
