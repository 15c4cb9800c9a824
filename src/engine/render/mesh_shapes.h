#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// Replaces what `mesh` holds by one of the built-in shapes.
void BuildShape(MeshShape shape, Mesh& mesh);

}  // namespace engine
