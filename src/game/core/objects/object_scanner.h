#pragma once

#include "engine/physics/queries.h"
#include "game/core/objects/object_type.h"
#include "game/core/objects/scan_result.h"
#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// Finds what an avatar could pick up or use around where it looks from. Distances are in metres.
class zvObjectScanner : public zvDynamicSingleton<zvObjectScanner> {
  ZV_TYPE(zvObjectScanner, zvDynamicSingleton<zvObjectScanner>);

 public:
  static LayerMask defaultObstructViewLayers();
  static LayerMask defaultPropLayers();
  static LayerMask defaultInteractionLayers();

  /// The available world objects with any flag of `type` that have a collider within `radius`, in any direction.
  static zvObjectFocusResult FindObjectFocus(const Vec3& pos, const Vec3& dir, float radius,
                                             zvObjectType type = zvObjectType::Portable,
                                             LayerMask sweepLayers = defaultPropLayers(), bool bodiesOnly = true,
                                             QueryTriggers triggerQuery = QueryTriggers::Ignore);
  /// The foci that are available, have a collider within `radius`, and can be reached from `pos` looking along `dir`.
  static zvInteractionFocusResult FindInteractionFocus(const Vec3& pos, const Vec3& dir, float radius,
                                                       LayerMask sweepLayers = defaultInteractionLayers(),
                                                       bool triggerOnly = true,
                                                       QueryTriggers triggerQuery = QueryTriggers::Default);
  /// Whether the first `maxDistance` towards `destination` is free of scenery. A `scanRadius` of 0 casts a ray.
  static bool CanSeePosition(const Vec3& pos, const Vec3& destination, float maxDistance, float scanRadius);
};

}  // namespace game
