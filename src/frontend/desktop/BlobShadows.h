// The soft dark patch under each animal: without cast shadows it is what sets a horse on the
// grass instead of floating over it. Worked out from the scene each frame, drawn by the
// SceneRenderer.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace frontend::desktop {

struct BlobShadow {
    engine::Vec3 center;  // on the ground under the figure
    engine::Vec3 across;  // half the patch's width, along the figure's right
    engine::Vec3 along;   // half its length, along the figure's forward
};

// Animals get a shadow: the player's horse ("Animal" in Career and Race mode, "Player" in Free
// mode), the foal and other companions ("Ally"), and any object called "Horse".
bool CastsBlobShadow(const engine::GameObject& object);

// One patch per active animal that shows any mesh, sized to the meshes of its figure (its own
// and its descendants').
std::vector<BlobShadow> FindBlobShadows(const engine::Engine& engine);

}  // namespace frontend::desktop
