#pragma once

#include "game/prelude.h"

namespace game {

class zvBalanceVehicle;
class zvPlayClipProxy;
class zvTrackRenderer;

/// A simple driven body that steers and pushes itself from two inputs and an impulse button.
class zvGroundVehicle : public Component {
  ZV_TYPE(zvGroundVehicle, Component);

 public:
  float steerInput = 0;     ///< -1 .. 1; positive turns it left.
  float throttleInput = 0;  ///< -1 back .. 1 ahead.
  bool impulseHeld = false;
  Ref<RigidBody> parentBody;
  Ref<zvBalanceVehicle> balanceVehicle;  ///< Found among the children when unset.

  virtual void InitVehicle() {}
  virtual void TryImpulse() {}
  virtual float GetCurrentY();
  virtual Vec3 GetLocation();
  virtual void Freeze() {}
  virtual void UnFreeze() {}
  virtual void SetControlled() {}
  virtual void SetDeactivated() {}

 protected:
  void Started() override;
};

/// A sled that steers, leans forward with the throttle, and jumps on a puff.
class zvSledController : public zvGroundVehicle {
  ZV_TYPE(zvSledController, zvGroundVehicle);

 public:
  float throttlePower = 1;  ///< Torque about its right axis every step, radians per second squared.
  float steerPower = 1;     ///< Radians per second squared at full steer.
  float engineSpeed = 0;    ///< The throttle, smoothed.
  float engineSpeedSide = 0;
  Ref<SceneObject> fartParticle;  ///< Template of the puff.
  Ref<SceneObject> fartLocation;  ///< Where the puff pushes, along its forward.
  float lastFart = 0;             ///< Game time, seconds.
  List<Ref<AudioClip>> fartClips;
  float fartInterval = 2;  ///< Seconds.
  Ref<SceneObject> hips;
  Ref<SceneObject> arseUp;
  Ref<SceneObject> arseDown;
  float fullPower = 7;        ///< Authored; not read.
  Vec3 myFwd{0};              ///< Authored; not read.
  bool isLocked = false;      ///< Authored; not read.
  Ref<Collider> sitCollider;  ///< Authored; not read.

  /// Found on this object on first use.
  Ref<zvPlayClipProxy> playClipProxy();

  void InitVehicle() override;
  void TryImpulse() override;
  void PlayFart();

 protected:
  void Frame() override;
  void PhysicsStep() override;

 private:
  Ref<zvPlayClipProxy> _playClipProxy;
  Random _chance;  ///< Its own, so that a sled's puffs never change what else chance decides.
};

/// Keeps a vehicle upright and gripping while at least two of its runners touch the ground.
class zvBalanceVehicle : public Component {
  ZV_TYPE(zvBalanceVehicle, Component);

 public:
  Ref<RigidBody> targetBody;  ///< This object's body, else the first among its children.
  bool stabilize = true;
  float stability = 0.3f;
  float stablizationSpeed = 2;  ///< Per second.
  Vec3 stabilizationNormal{0};  ///< World up from the start.
  List<Ref<zvTrackRenderer>> trackRenderers;
  float currentHeight = 0;           ///< World height, metres.
  float targetLevitationHeight = 0;  ///< Not used further.
  float threshold = 1;               ///< Authored; not read.
  float ascendForce = 1;             ///< Authored; not read.
  float risePower = 1;               ///< Authored; not read.
  float fallFactor = 0.25f;          ///< Authored; not read.

  void SetStablilizationNormal(const Vec3& normal) { stabilizationNormal = normal; }
  virtual void UpdateForces();

 protected:
  void Started() override;
  void PhysicsStep() override;
};

}  // namespace game
