#pragma once

#include "game/prelude.h"

namespace game {

class VehicleController;
class zvPaintTrailRenderer;
class zvParticleEmitter;

/// What a wheel's marks and dust last did, so that the next frame carries on from there.
struct TireFxData {
  static constexpr int kEmitterSlots = 5;  ///< The most particle emitters that a surface style may have.

  Ref<zvPaintTrailRenderer> lastRenderer;
  int lastMarksIndex = -1;             ///< -1: no open strip of marks.
  float marksDelta = 0;                ///< Seconds since the last mark.
  Ref<zvParticleEmitter> lastEmitter;  ///< Unused.
  List<Ref<zvParticleEmitter>> lastEmitters;
  float lastParticleTime = -1;
  std::array<float, kEmitterSlots> lastParticleTimes{-1, -1, -1, -1, -1};
  float slipTime = 0;  ///< Seconds of skidding, weighed by how hard the wheel presses.
  std::array<float, kEmitterSlots> slipTimes{};
};

/// Leaves marks and throws dust or smoke under a car's wheels, after the ground and how much each wheel skids.
class zvCarTireEffects : public Component {
  ZV_TYPE(zvCarTireEffects, Component);

 public:
  float tireWidth = 0.2f;
  float minSlip = 1;
  float maxSlip = 5;
  float intensity = 1;
  float updateInterval = 0.02f;   ///< Seconds between marks.
  float minIntensityTime = 0.5f;  ///< Seconds of skidding before the first dust.
  float maxIntensityTime = 6;     ///< And before the most.
  float limitIntensityTime = 10;

  const List<TireFxData>& fxData() const { return _fxData; }

 protected:
  void Enabled() override;
  void Frame() override;
  /// Where in the tyre's width a particle starts, within the unit sphere.
  virtual Vec3 RandomSpread() { return RandomInSphere(); }

 private:
  void UpdateMarks(const struct WheelData& wheel, TireFxData& fx);
  void UpdateParticles(const struct WheelData& wheel, TireFxData& fx);
  float SkidRatio(float slip) const;

  Ref<VehicleController> _vehicle;
  List<TireFxData> _fxData;
};

}  // namespace game
