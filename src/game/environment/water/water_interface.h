#pragma once

#include "game/prelude.h"

namespace game {

class zvWaterZone;

/// One body of water, flat and at its object's height.
class zvWaterInterface : public Component {
  ZV_TYPE(zvWaterInterface, Component);

 public:
  Ref<zvWaterZone> waterZone;  ///< The one on its own object when empty.

  virtual bool IsInZone(const Vec3& position);
  /// The level, without any waves.
  virtual float GetWaterHeightAtLocation(float x, float z) { return Owner()->Position().y; }
  virtual float GetWaterHeightAtLocation(const Vec3& position) {
    return GetWaterHeightAtLocation(position.x, position.z);
  }
  virtual Vec2 GetWaterForcesAtLocation(float x, float z) { return {}; }
  virtual Ref<Material> GetWaterMaterial() { return nullptr; }

 protected:
  virtual void StartWaterInterface() {}
  void Started() override;
};

/// A body of water that follows the waves of the `WaterSurface` on its object.
class WaterInterface : public zvWaterInterface {
  ZV_TYPE(WaterInterface, zvWaterInterface);

 public:
  float timeOffset = 0.06f;  ///< Seconds that it runs ahead of the picture, since what floats follows late.
  float waterDefaultLevel = 0;
  bool forceFlat = false;
  // When off, each follows its setting.
  bool use_tesk = false;   ///< The alternative water, which is flat.
  bool use_nerro = false;  ///< Waves.

  using Base::GetWaterHeightAtLocation;
  float GetWaterHeightAtLocation(const Vec3& position) override;
  Ref<Material> GetWaterMaterial() override { return _waterMaterial; }
  float GetDefaultHeight() const { return waterDefaultLevel; }

 protected:
  void StartWaterInterface() override;
  void Started() override;

 private:
  void SetUpAlternativeWater();

  Ref<Material> _waterMaterial;
  float _waterHeightOffset = 0;
};

}  // namespace game
