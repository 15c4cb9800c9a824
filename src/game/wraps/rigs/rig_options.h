#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"

namespace game {

struct zvBodyImpact;

/// How big and how tough an avatar is.
class zvRigOptions : public zvScriptableObject {
  ZV_TYPE(zvRigOptions, zvScriptableObject);

 public:
  float physicalScale = 1;
  bool useRange = false;  ///< Draws the scale anew each time that it is asked for.
  float minPhysicalScale = 1;
  float maxPhysicalScale = 1;
  float attackMultiplier = 1;
  bool bulletProof = false;

  float GetScale();
  Vec3 GetScaleV() { return Vec3(GetScale()); }
  float GetMassFactor() { return std::pow(GetScale(), 3.0f); }
  float ModifyDamage(float damage, const zvBodyImpact& /*impact*/) const { return bulletProof ? 0 : damage; }
};

}  // namespace game
