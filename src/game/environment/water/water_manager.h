#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvWaterInterface;

/// Tells the rest of the game where the water is. Where waters overlap, the one registered first answers.
class zvWaterManager : public Component {
  ZV_TYPE(zvWaterManager, Component);

 public:
  static constexpr float kNoWater = -2000;

  static inline Static<bool> hasWater;
  float defaultWaterLevel = 203;  ///< For derived managers.

  /// Never empty.
  static Ref<zvWaterManager> Instance();
  static void SetInstance(const Ref<zvWaterManager>& manager) { CachedManager<zvWaterManager>() = manager; }
  static void RegisterNewInterface(const Ref<zvWaterInterface>& water) { Instance()->_interfaces.Add(water); }
  static bool HasWater() { return *hasWater; }

  static bool InWaterZone(const Vec3& position) { return static_cast<bool>(Instance()->WaterAt(position)); }
  static bool IsUnderWater(const Vec3& position);
  /// The height of the surface; `kNoWater` outside all water zones.
  static float GetWaterLevelAtPosition(const Vec3& position) { return Instance()->_GetWaterLevelAtPosition(position); }
  /// There is no one level for a whole world, so this is `kNoWater`.
  static float GetWaterLevel() { return Instance()->_GetWaterLevel(); }
  /// The object of the water whose zone holds the position.
  static Ref<SceneObject> GetNearestWaterMass(const Vec3& position) {
    return Instance()->_GetNearestWaterMass(position);
  }
  static Ref<Material> GetWaterMaterial(const Vec3& position);
  /// The current, as x and y.
  static Vec3 GetWaterVelocity(const Vec3& position) { return Instance()->_GetWaterVelocity(position); }
  /// Here the water registered last answers, and the height of a point outside all zones is left as it is.
  static void GetWaterHeights(const List<Vec3>& points, List<float>& heights);

  virtual Ref<SceneObject> _GetNearestWaterMass(const Vec3& position);
  virtual float _GetWaterLevel() { return kNoWater; }
  virtual float _GetWaterLevelAtPosition(const Vec3& position);
  virtual Vec3 _GetWaterVelocity(const Vec3& position);

 private:
  Ref<zvWaterInterface> WaterAt(const Vec3& position) const;

  List<Ref<zvWaterInterface>> _interfaces;
};

}  // namespace game
