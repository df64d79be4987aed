// Holds the mesh of an object; a MeshRenderer on the same object draws it.
#pragma once

#include "Mesh.h"
#include "engine/Component.h"

namespace graphics {

class MeshFilter : public engine::Component {
public:
    MeshRef mesh;
};

}  // namespace graphics
