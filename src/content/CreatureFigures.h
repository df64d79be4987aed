// Low-poly figures of the countryside's animals and of the farm props the horse breaks. The
// animals come from the figure generator (FigureRig.h): a skeleton each (hips, spine, chest,
// neck, head, three tail bones and three bones a leg: shoulder or hip, elbow or stifle, wrist
// or hock) with a skin of tubes around it, and a gait rig that steps their legs at the pace of
// whatever carries them. They stand on their origin and face +z (the props are centred, like
// the primitives). Sub-mesh 0 takes the body's material, sub-mesh 1 the details' (teeth, eyes,
// tusks).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "FigureRig.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "graphics/Material.h"
#include "graphics/Mesh.h"

namespace content {

// An animal's figure: its bones, its skin on them, and how it moves.
struct CreatureFigure {
    std::shared_ptr<const Skeleton> skeleton;
    graphics::MeshRef skin;
    // The speeds its gait rig walks, canters and gallops at (animation::GaitRig), and the gaits
    // it shows at all, by animation::GaitKind.
    float walk = 1, run = 3, sprint = 5;
    std::array<bool, 4> gaits{true, true, true, true};
};

// A grey wolf: long legs, a narrow snout, pointed ears and a bushy tail held low. It trots and
// gallops.
CreatureFigure WolfFigure();
// A wild boar: a stocky body on short legs, a bristly back, a big head with a flat snout and
// tusks. It trots.
CreatureFigure BoarFigure();
// A red fox: slight and low, a long pointed snout, tall ears and a thick white-tipped brush. It
// trots and gallops.
CreatureFigure FoxFigure();
// A sheep: a round woolly body on thin dark legs, a dark face, a short tail. It walks.
CreatureFigure SheepFigure();

// `figure` as the child "Figure" of `owner`, at its feet and facing its way: the bones, the skin
// "Body" drawn in `paint` (the body's, the details') and a gait rig going at `owner`'s pace,
// posing the bones while a window draws the skin.
engine::GameObject& AttachCreatureFigure(engine::GameObject& owner, const CreatureFigure& figure,
                                         std::vector<graphics::MaterialRef> paint);

// A piece of rail fence `size` across: two posts and three rails, centred on the origin.
graphics::MeshRef FenceSection(engine::Vec3 size);

}  // namespace content
