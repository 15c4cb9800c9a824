#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"

namespace game {

/// What burning uses up: a time limit, or a time limit scaled by how much there is to burn.
ZV_ENUM(zvCHAPSCombustionFuel, MASS = 0, TIME = 1);

/// How a kind of thing burns: whether it catches, whether it sets its surroundings alight, and whether it is used up.
class zvCHAPSMaterial : public zvScriptableObject {
  ZV_TYPE(zvCHAPSMaterial, zvScriptableObject);

 public:
  std::string identity;
  bool isFlammable = false;
  float flammability = 0;  ///< Authored, but nothing reads it.
  bool incendiary = false;
  float timeToIncediary = 0;  ///< Seconds alight before it lights what it touches.
  bool useRandomTimeVariation = false;
  float randomVariationRange = 0;  ///< Seconds either way, drawn once for each thing.
  bool isCombustible = false;
  zvCHAPSCombustionFuel fuelType = zvCHAPSCombustionFuel::MASS;
  /// Seconds alight before it is used up; for `MASS`, seconds times its combustion mass.
  float combustableDuration = 0;
  float combustableMassPerSecond = 0;  ///< Authored, but nothing reads it.
  std::string flame;                   ///< The effect of the "liquid" emitters; empty keeps the burn action's own.
  bool useSmoke = false;
  std::string smoke;
};

}  // namespace game
