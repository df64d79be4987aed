// The stand-in shape of a horse until the real models exist: a body, a neck and head and four
// legs of plain meshes, standing on its origin and facing +z. The horse and the foal share it.
#pragma once

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "graphics/Material.h"

namespace content {

// Its parts get their coat where a copy is attached.
engine::TemplateRef HorseFigureTemplate();

// A copy as a child of `owner`, at its feet, scaled by `scale` and drawn in `coat`.
engine::GameObject& AttachHorseFigure(engine::GameObject& owner, const engine::TemplateRef& figure,
                                      float scale, const graphics::MaterialRef& coat);

}  // namespace content
