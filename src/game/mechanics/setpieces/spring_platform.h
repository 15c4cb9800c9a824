#pragma once

#include "engine/math/curve.h"
#include "game/body/pose/blend_shape_controller.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvZone;

/// The mat of a trampoline: two blend shapes, bulging up and sagging down, that follow its piston.
class zvTrampolineVisual : public zvBlendShapeController {
  ZV_TYPE(zvTrampolineVisual, zvBlendShapeController);

 public:
  zvBlendShapeAnimation trampolineUp;
  zvBlendShapeAnimation trampolineDown;
  float energyValue = 0;  ///< 0 to 1.
  float impactTime = 0;   ///< Seconds of game time.
  Ref<AudioSource> trampSound;
  float lastSoundPlay = 0;  ///< Seconds of game time.

  /// −1 bulges the mat up fully, 1 sags it down fully.
  void UpdateBlendAnimationValue(float value);
  /// An impact felt by the mat, with its sound.
  void OnImpactSurface(float impactForce);

 protected:
  void Started() override;
  void Frame() override;
};

/// A body found on the mat by the sweep.
struct zvTrampolineHit {
  Ref<RigidBody> rb;
  Vec3 hitPos;
};

/// A trampoline whose mat is a piston held by a spring: while the piston is pushed below its rest height, everything
/// on the mat is pushed up in proportion to the compression, weighted by how near the centre it is.
class zvSpringPlatform : public Component {
  ZV_TYPE(zvSpringPlatform, Component);

 public:
  static constexpr float kFallOffDistance = 1.82f;  ///< Metres from the centre where the weight reaches 0.
  static constexpr float kSweepDistance = 0.5f;     ///< Metres up.
  static constexpr float kSoundSeconds = 0.2f;      ///< Least time between bounce sounds.
  static constexpr float kHeavyFactor = 10;         ///< For pigs, alligators and sharks.

  Ref<RigidBody> piston;  ///< Its local height is the gauge of compression.
  Ref<zvTrampolineVisual> trampolineVisual;
  bool updateAnimation = true;
  float settleY = 0;                 ///< The piston's local rest height, in metres.
  float maxYChange = 0.5f;           ///< Metres of compression that count as full.
  float applyForce = 1000;           ///< At full compression and weight: newton seconds, or metres a second.
  bool useMass = false;              ///< Push as an impulse rather than as a velocity change.
  Ref<SceneObject> overlapPosition;  ///< The mat's centre; its up axis is the push.
  Ref<SceneObject> below;
  float overlapRadius = 1.82f;  ///< Metres.
  bool useCenterFallOff = true;
  Curve centerFallOff;  ///< Weight by closeness to the centre.
  LayerMask mask;
  Ref<zvZone> forceZone;  ///< Only hits inside it count.
  Ref<AudioClip> bounceSound;

  zvStopWatch& soundTime() { return *_soundTime; }
  void requestSound(float volume);

 protected:
  void Started() override;
  void Frame() override;
  void PhysicsStep() override;

 private:
  float Compression() const;

  zvLazyStopWatch _soundTime;
};

}  // namespace game
