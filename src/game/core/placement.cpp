/*
 * Copies a pose between placements while the target keeps its own placementId.
 */
#include "game/core/placement.h"

namespace game {

ZV_DESCRIBE(zvPlacement, "zvUtilities") { ZV_FIELDS(placementId, position, rotation, scale); }

void zvPlacement::CloneLocation(const zvPlacement& other) {
  position = other.position;
  rotation = other.rotation;
  scale = other.scale;
}

}  // namespace game
