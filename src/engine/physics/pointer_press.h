#pragma once

#include "engine/object/ref.h"

namespace engine {

class Camera;
class Collider;

/// The nearest collider under the pointer, seen through `camera` and its mask, in the frame (or the first physics
/// step) in which the mouse's first button went down; empty at any other time, or when the pointer is outside the
/// camera's viewport.
Ref<Collider> ColliderPressed(const Camera& camera);

}  // namespace engine
