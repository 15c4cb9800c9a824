#pragma once

#include "game/prelude.h"

namespace game {

/// Tells the rest of the game where the water is.
class zvWaterManager : public Component {
  // TODO(environment): the registry of water interfaces. Until then, the first one in the scenes is everywhere.
  ZV_TYPE(zvWaterManager, Component);

 public:
  static bool InWaterZone(const Vec3& position);
  static bool IsUnderWater(const Vec3& position);
  /// The height of the surface; -2000 outside all water zones.
  static float GetWaterLevelAtPosition(const Vec3& position);
  /// The object of the water whose zone holds the position.
  static Ref<SceneObject> GetNearestWaterMass(const Vec3& position);

  float defaultWaterLevel = 203;

  virtual float _GetWaterLevelAtPosition(const Vec3& /*position*/) { return -2000; }
};

}  // namespace game
