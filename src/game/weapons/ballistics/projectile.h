#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/ballistic_impact.h"
#include "game/weapons/ballistics/bullet_physics.h"

namespace game {

class zvProjectileComponent;

using zvProjectileDelegate = Event<>;
using zvProjectileImpactDelegate = Event<zvBallisticImpact>;

/// Something that flies under the ballistic law and tells its plug-ins what befalls it.
class zvProjectile : public Component {
  ZV_TYPE(zvProjectile, Component);

 public:
  std::string signature;  ///< The avatar profile that fired it.
  zvProjectileDelegate OnLaunch;
  zvProjectileDelegate OnDisplay;
  zvProjectileDelegate OnCheckCollision;
  zvProjectileDelegate OnUpdatePosition;
  zvProjectileDelegate OnEndProjectile;
  zvProjectileImpactDelegate OnImpact;
  zvProjectileImpactDelegate OnAttach;
  zvProjectileImpactDelegate OnAttachSuccess;
  Ref<SceneObject> overrideTransform;  ///< Moved in place of the own object.
  bool _inFlight = false;
  bool applyFlightDirection = false;  ///< Turn to face the velocity.
  BulletData bulletData;
  float defaultDamage = 5;
  Vec3 _currentPos{0};
  Vec3 _currentVel{0};
  Vec3 _newPos{0};
  Vec3 _newVel{0};
  List<int> ignoreObjs;  ///< Asked for by the launcher; the hit test keeps its own list.
  List<Ref<zvProjectileComponent>> projectileComponents;
  bool componentsGathered = false;
  Ref<SceneObject> overrideComponentParent;  ///< Whose plug-ins are gathered in place of the own object's.

  virtual float damage() { return defaultDamage; }
  virtual void GatherProjectileComponents();
  virtual void Display();
  virtual void Launch(const Ref<SceneObject>& t);
  virtual void Launch(const Vec3& launchDirection);
  virtual void MoveBulletOneStep();
  virtual void UpdatePosition();
  virtual void CheckCollision() { OnCheckCollision(); }
  /// Raises the end at most once a flight.
  virtual void EndProjectile();
  /// Raises the end whatever the state.
  virtual void ForceEndProjectile();
  virtual void Impact(const zvBallisticImpact& impact) { OnImpact(impact); }
  virtual void Attach(const zvBallisticImpact& impact);

  Ref<SceneObject> pTransform() const { return overrideTransform ? overrideTransform : Ref<SceneObject>(Owner()); }
  /// Started on first use; a launch restarts it.
  zvStopWatch& flightTime() { return *_flightTime; }
  bool inFlight() const { return _inFlight; }
  void SetInFlight(bool value) { _inFlight = value; }
  const Vec3& currentPos() const { return _currentPos; }
  const Vec3& currentVel() const { return _currentVel; }
  const Vec3& newPos() const { return _newPos; }
  const Vec3& newVel() const { return _newVel; }
  void SetNewPos(const Vec3& value) { _newPos = value; }
  void SetNewVel(const Vec3& value) { _newVel = value; }

 protected:
  /// Takes the launch pose's position and forward axis as the start of the flight.
  void InitForces();

  zvLazyStopWatch _flightTime;
};

/// A bullet fired by a gun.
class zvBulletFlight : public zvProjectile {
  ZV_TYPE(zvBulletFlight, zvProjectile);

 public:
  bool isLaunched = false;
  float jumpStart = 0;  ///< Metres along the launch pose's forward axis at which it starts.

  using zvProjectile::Launch;
  void Launch(const Ref<SceneObject>& t) override;

 protected:
  void PhysicsStep() override {
    if (isLaunched && inFlight()) MoveBulletOneStep();
  }
};

/// An arrow or bolt.
class zvArrowFlight : public zvBulletFlight {
  ZV_TYPE(zvArrowFlight, zvBulletFlight);
};

/// A rocket.
class zvRPGFlight : public zvBulletFlight {
  ZV_TYPE(zvRPGFlight, zvBulletFlight);
};

/// A projectile with a rigid body of its own, such as a thrown item.
class zvPhysicalProjectile : public zvProjectile {
  ZV_TYPE(zvPhysicalProjectile, zvProjectile);

 public:
  bool allowDamage = false;
  Ref<RigidBody> overrideRigidbody;

  float damage() override { return allowDamage ? defaultDamage : 0; }
  void Launch(const Ref<SceneObject>& t) override;
  /// The direction is not normalised: its length scales the speed.
  void Launch(const Vec3& launchDirection) override;
  void UpdatePosition() override;
  /// Found once, then kept.
  Ref<RigidBody> body();
  void SetBody(const Ref<RigidBody>& value) { _body = value; }

 protected:
  void PhysicsStep() override {
    if (inFlight()) MoveBulletOneStep();
  }

 private:
  Ref<RigidBody> _body;
};

/// The base of a projectile's plug-ins, which subscribe to its events when it first gathers them.
class zvProjectileComponent : public Component {
  ZV_TYPE(zvProjectileComponent, Component);

 public:
  Ref<zvProjectile> projectile;
  bool hasProjectile = false;
  bool inited = false;

  virtual void Initialize();
  virtual void Launch() {}
  virtual void CheckCollision() {}

  /// Initialises once.
  void Init();
  BulletData* bulletData() const { return hasProjectile && projectile ? &projectile->bulletData : nullptr; }
};

/// Flies its object along the ballistic law, with no events and no collisions.
class zvProjectileFlight : public Component {
  ZV_TYPE(zvProjectileFlight, Component);

 public:
  BulletData bulletData;
  Vec3 flightPath{0};
  Vec3 launchPosition{0};
  Vec3 currentPos{0};
  Vec3 currentVel{0};
  Vec3 newPos{0};
  Vec3 newVel{0};

  void Launch(const Ref<SceneObject>& t);

 protected:
  void PhysicsStep() override;

 private:
  zvLazyStopWatch _flightTime;
};

}  // namespace game
