/*
 * Supplies the avatar's scale; a random draw overwrites `physicalScale`, which therefore holds the
 * latest one.
 */
#include "game/wraps/rigs/rig_options.h"

namespace game {

ZV_DESCRIBE(zvRigOptions, "zvWRAPS.rigs") {
  ZV_FIELDS(physicalScale, useRange, minPhysicalScale, maxPhysicalScale, attackMultiplier, bulletProof);
}

float zvRigOptions::GetScale() {
  if (useRange) physicalScale = RandomRange(minPhysicalScale, maxPhysicalScale);
  return physicalScale;
}

}  // namespace game
