#pragma once

#include "game/prelude.h"

namespace game {

// Where the world is seen and heard from. Each list follows the camera manager's order, and has no empty entries.

/// The transforms of the active cameras.
List<Ref<SceneObject>> ActiveCameraTransforms();
/// What wakes zones for each active camera: a player's avatar, or else the camera itself.
List<Ref<SceneObject>> ActiveCameraActivators();
List<Ref<Camera>> ActiveLeadCameras();

}  // namespace game
