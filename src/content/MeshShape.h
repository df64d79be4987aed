// What makes a placeholder piece visible: a mesh and one material on its object.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "graphics/Material.h"
#include "graphics/Mesh.h"
#include "graphics/MeshRenderer.h"

namespace content {

// Adds a MeshFilter holding `mesh` and a MeshRenderer drawing it with `material`, or with one
// material for each of the mesh's submeshes.
graphics::MeshRenderer& AddMeshShape(engine::GameObject& object, graphics::MeshRef mesh,
                                     graphics::MaterialRef material);
graphics::MeshRenderer& AddMeshShape(engine::GameObject& object, graphics::MeshRef mesh,
                                     std::vector<graphics::MaterialRef> materials);

// A child of `parent` at a local position, showing `mesh`.
engine::GameObject& AddShapeChild(engine::GameObject& parent, std::string name,
                                  engine::Vec3 localPosition, graphics::MeshRef mesh,
                                  graphics::MaterialRef material);
engine::GameObject& AddShapeChild(engine::GameObject& parent, std::string name,
                                  engine::Vec3 localPosition, graphics::MeshRef mesh,
                                  std::vector<graphics::MaterialRef> materials);

}  // namespace content
