#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
struct ParticleHits;
}  // namespace engine

namespace game {

class zvPaintTrailRenderer;

/// What a spray throws. Only water leaves marks.
ZV_ENUM(zvSprayMode, WATER, FIRE, COFFEE);

/// The nozzle of a hose, flame thrower or coffee spray: particle systems opened and closed by what carries or
/// switches it. Its particles push the light bodies they hit, and water leaves wet marks on scenery.
class zvSpraySource : public Component {
  ZV_TYPE(zvSpraySource, Component);

 public:
  List<Ref<ParticleSystem>> particles;
  bool isSpraying = false;  ///< Starts with its emission on.
  zvSprayMode sprayMode = zvSprayMode::FIRE;
  bool useImpactForce = true;
  float impactForceAmount = 100;  ///< Newtons for each metre a second of a particle, on a body of 50 kg or more.
  Ref<zvPaintTrailRenderer> fuelRendererPrefab;  ///< Made when no renderer is found.
  Ref<zvPaintTrailRenderer> fuelRenderer;
  bool shareRenderer = false;  ///< Marks the renderer of the scene object named `shareRendererName`.
  std::string shareRendererName = "zvPaintTrail";
  bool useColor = false;
  Color drawColor;
  int lastMark = -1;
  float minMarkVel = 0;  ///< Metres a second that a particle must beat to leave a mark.
  float minIntensity = 0.1f;

  void OpenSpray() { SetEmitting(true); }
  void CloseSpray() { SetEmitting(false); }
  /// Adds one wet mark at `position`, as wide and as strong as the particle was fast.
  void CreateMark(const Vec3& position, const Vec3& normal, const Vec3& tangent, float speed);

 protected:
  void Started() override;
  void ParticlesHit(const ParticleHits& hits) override;

 private:
  void SetEmitting(bool emitting);
};

/// Names the spray that a tool uses.
class zvSprayController : public Component {
  ZV_TYPE(zvSprayController, Component);

 public:
  Ref<zvSpraySource> spray;
  bool startActive = false;
};

}  // namespace game
