#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

using engine::ParticleSystem;

class PM_Airplane_Propeller;
class zvDebrisObject;
class zvRotorBladeImpactDetection;
struct zvFlyingInput;
struct zvHeliInput;

/// A rotor of a helicopter or a drone. Slow, it turns its solid blades; past `spinThreshold` it swaps them for the
/// blurred ones and raises `onRotorSpin` each step, which is when its zone sweeps the disc. Broken, it keeps its solid
/// blades, smokes and counts `breakTime`.
class zvHeliRotor : public Component {
  ZV_TYPE(zvHeliRotor, Component);

 public:
  Ref<SceneObject> rotorParent;  ///< Turned when there is no rotor body.
  Ref<RigidBody> rotorBody;      ///< Whose object turns.
  Ref<SceneObject> lRotor;       ///< The two blades that the collective pitches.
  Ref<SceneObject> rRotor;
  float maxPitch = 45;               ///< Degrees, at full collective.
  float spin = 0;                    ///< Degrees, 0 to 360.
  float spinThreshold = 2000;        ///< Degrees a second, above which the blades blur.
  Ref<SceneObject> spinBladeParent;  ///< The blurred blades.
  Ref<SceneObject> spinTransform;    ///< What the blurred blades turn on.
  Ref<SceneObject> bladeParent;      ///< The solid blades.
  bool spinActive = false;
  Event<float> onRotorSpin;  ///< Degrees a second, each step while blurred.
  float rotationSpeedModifier = 1.5f;
  float spinDirection = 1;
  Ref<ParticleSystem> smoke;
  bool useY = true;  ///< Turns about the local y, else x.
  float currentRPMs = 0;
  bool broken = false;
  zvLazyStopWatch breakTime;  ///< From the first break.

  /// `rate` in degrees a second.
  virtual void UpdateRotor(float rate, const zvHeliInput& input);
  virtual void BreakRotor();
  void UpdateRotorDPS(float rate);

 protected:
  void Started() override;

 private:
  void Turn(const Ref<SceneObject>& object, float degrees, bool aboutY);
  void ShowBlades(bool blurred);
};

/// The main rotor, whose blades the collective pitches.
class zvHeliMainRotor : public zvHeliRotor {
  ZV_TYPE(zvHeliMainRotor, zvHeliRotor);

 public:
  float radius = 2;   ///< Metres; not read.
  Vec2 cyclicVal{0};  ///< The last roll and pitch.

  void UpdateRotor(float rate, const zvHeliInput& input) override;
};

/// The tail rotor: once broken it turns no more.
class zvHeliTailRotor : public zvHeliRotor {
  ZV_TYPE(zvHeliTailRotor, zvHeliRotor);

 public:
  void UpdateRotor(float rate, const zvHeliInput& input) override;
};

/// One of a drone's four rotors, spun by its drone.
class zvDroneRotor : public zvHeliRotor {
  ZV_TYPE(zvDroneRotor, zvHeliRotor);

 public:
  /// Nothing once broken.
  void UpdateRotor(float rate, const zvFlyingInput& input);
};

/// Where a rotor's blades sweep: while they blur it casts along them, throws sparks where they strike, pushes the
/// aircraft back from what they touch, hands what they meet to the damage, and breaks them on anything too near the
/// hub, or in water.
class zvRotorZone : public Component {
  ZV_TYPE(zvRotorZone, Component);

 public:
  Ref<RigidBody> targetBody;     ///< The aircraft, pushed back from what the blades strike.
  Ref<SceneObject> bladeCenter;  ///< At the hub: its up is the rotor's axis, its forward the blade at angle 0.
  float lastCheck = 0;           ///< Degrees, 0 to 360.
  int steps = 4;                 ///< Blades checked each time, evenly round the disc.
  LayerMask sparkLayers;         ///< Never the aircraft's own colliders or its pilot.
  float bladeRadius = 2;         ///< Metres.
  float repel = 2;               ///< Push per kilogram of the aircraft.
  float breakFactor = 0.75f;     ///< Share of the radius within which a strike breaks the blades.
  Ref<zvRotorBladeImpactDetection> impactDetection;
  int objId = -1;  ///< The aircraft's world object, which its blades leave alone.

  /// Sweeps the disc for a rotor turning at `rate` degrees a second.
  void RotorSpin(float rate);
  /// Checks the blade at `angle` degrees from the centre's forward.
  void BladeCheck(float angle);
  virtual void BreakBlades() = 0;

 protected:
  void LookUpObject();
};

/// The zone of a helicopter's rotor.
class zvHeliRotorZone : public zvRotorZone {
  ZV_TYPE(zvHeliRotorZone, zvRotorZone);

 public:
  Ref<zvHeliRotor> rotor;  ///< This object's, when not set.

  /// Breaks the rotor and frees every piece of debris below the zone.
  void BreakBlades() override;

 protected:
  void Started() override;
};

/// The zone of a drone's rotor.
class zvDroneRotorZone : public zvHeliRotorZone {
  ZV_TYPE(zvDroneRotorZone, zvHeliRotorZone);
};

/// The zone of a biplane's propeller.
class zvAirPlaneRotorZone : public zvRotorZone {
  ZV_TYPE(zvAirPlaneRotorZone, zvRotorZone);

 public:
  Ref<PM_Airplane_Propeller> propeller;  ///< This object's, when not set.
  List<Ref<zvDebrisObject>> debris;

  /// The propeller's spin event carries a turn, taken as a rate.
  void PropellerSpin(float rate) { RotorSpin(rate); }
  /// Breaks the propeller, then sets its debris free.
  void BreakBlades() override;

 protected:
  void Started() override;
};

}  // namespace game
