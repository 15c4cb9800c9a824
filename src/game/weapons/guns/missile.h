#pragma once

#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// A self-propelled body: it speeds up along its launch direction for its burn time, holding its launch orientation,
/// lights its trail once it has gone a distance, and on its first collision may leave something where it hit.
///
/// Its constants assume physics steps of 0.03 s. It collides with nothing until its launcher arms it with
/// `IgnoreCollisionWith`.
class zvMissile : public Component {
  ZV_TYPE(zvMissile, Component);

 public:
  static constexpr float kStepSeconds = 0.03f;  ///< The step its constants were tuned for.
  static constexpr float kRamp = 0.03f;         ///< Share of the start ramp's gap closed each flight step.
  static constexpr float kFarthest = 12000;     ///< Metres from the origin beyond which it is held still.
  static constexpr float kTargetCone = 30;      ///< Degrees off the flight vector that a target may be.

  float flightSpeed = 1;  ///< The engine strength approaches this plus 0.1.
  LayerMask heatSeekLayers;
  Vec3 flightVector{0};
  Vec3 nextFlightVector{0};
  bool inFlight = true;
  bool fixOnImpact = false;  ///< The deposit holds on to what was hit.
  Ref<RigidBody> targetRB;
  float startSpeedFact = 0;  ///< Ramps from 0 to 1.
  float engineStrength = 1;  ///< Metres a flight step at full ramp.
  Ref<SceneObject> myLocation;
  Ref<RigidBody> myBody;
  Ref<Collider> ignoreCollider;
  bool hasActivated = false;
  Ref<SceneObject> goActivate;
  float activateDistance = 1;  ///< Metres.
  float traveled = 0;          ///< Metres.
  Ref<ParticleSystem> trailParticle;
  float burnTime = 2;   ///< Seconds.
  float lifeTime = 5;   ///< Seconds.
  float startTime = 0;  ///< Seconds of game time.
  Ref<SceneObject> depositOnImpact;
  List<Ref<SceneObject>> removeOnImpact;
  bool isDestroyed = false;
  float detectRadius = 3;      ///< Metres.
  float detectDistance = 250;  ///< Metres.
  float detectionPower = 10;   ///< Share of the turn toward the target a second.
  bool hasTarget = false;

  void IgnoreCollisionWith(const List<Ref<Collider>>& colliders);
  void MakeImpact(const Collision& collision);
  void EndMissile();
  /// The target search. Nothing steers by its answer.
  void CheckDirection();
  void UpdateMovement();
  void UpdateFlight2();
  void Move(const Vec3& positionStep, const Quat& rotationStep);

 protected:
  void Created() override;
  void Started() override;
  void PhysicsStep() override;
  void Frame() override;
  void CollisionBegan(const Collision& collision) override;
};

/// A pad that launches a missile when a player steps on it, and arms it against the pad and its ramp.
class zvMissileLaunchPad : public Component {
  ZV_TYPE(zvMissileLaunchPad, Component);

 public:
  Ref<SceneObject> missilePrefab;
  Ref<SceneObject> launchLocation;      ///< Its own object when empty.
  List<Ref<Collider>> ignoreColliders;  ///< What the missile may pass through as it leaves.
  float minLaunchInterval = 3;          ///< Seconds between launches.
  Ref<zvMissile> lastMissile;

  void Launch();

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  float _lastLaunch = -1000;  ///< Seconds of game time.
};

}  // namespace game
