// Low-poly figures of the countryside's animals and of the farm props the horse breaks, each one
// merged mesh, so that a wolf, a boar or a fence reads at a glance and costs one draw. The
// animals come from the figure generator (FigureRig.h), tubes around a one-bone skeleton. They
// stand on their origin and face +z (the props are centred, like the primitives). Sub-mesh 0
// takes the body's material, sub-mesh 1 the details' (teeth, eyes, tusks).
#pragma once

#include "engine/Math.h"
#include "graphics/Mesh.h"

namespace content {

// A grey wolf: long legs, a narrow snout, pointed ears and a bushy tail held low.
graphics::MeshRef WolfFigure();
// A wild boar: a stocky body on short legs, a bristly back, a big head with a flat snout and tusks.
graphics::MeshRef BoarFigure();
// A red fox: slight and low, a long pointed snout, tall ears and a thick white-tipped brush.
graphics::MeshRef FoxFigure();
// A sheep: a round woolly body on thin dark legs, a dark face.
graphics::MeshRef SheepFigure();
// A piece of rail fence `size` across: two posts and three rails, centred on the origin.
graphics::MeshRef FenceSection(engine::Vec3 size);

}  // namespace content
