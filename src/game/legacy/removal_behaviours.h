#pragma once

#include "game/prelude.h"

namespace game {

class zvBuoyancy;

/// Takes a loose body away once it rests, falls out of the world or outlives its time: it stops colliding, sinks
/// through the ground and is destroyed a little lower.
class zvAutoDestroyObject : public Component {
  ZV_TYPE(zvAutoDestroyObject, Component);

 public:
  bool isActive = true;  ///< The rest watch runs.
  bool isFalling = false;
  float delayTime = 0;     ///< Seconds before the watch begins.
  float maxFloatTime = 4;  ///< Seconds that a floating body may float before it is sunk.
  bool hasBouyancy = false;
  Ref<zvBuoyancy> buoy;
  float minY = -100;            ///< Height below which it is removed.
  float forceRemovalTime = -1;  ///< Seconds of life after which it goes whatever it does; negative for none.
  float startKillTime = 0;      ///< Game time at which the watch began.
  Ref<RigidBody> body;
  float startFallY = 0;

  /// Whether it has outlived `forceRemovalTime`.
  bool CheckFullTime() const;

 protected:
  void Started() override;
  void Disabled() override { isActive = isFalling = false; }
  void Quitting() override { isActive = isFalling = false; }

 private:
  Routine BeginProcess();
  Routine checkDeletion();
  Routine fallOut();
  void Kill();

  int _sleeps = 0;  ///< Sleeping passes in a row.
};

/// The older twin of `zvAutoDestroyObject`, without its floating and lifetime rules.
class DestroyedObject : public Component {
  ZV_TYPE(DestroyedObject, Component);

 public:
  bool isActive = true;
  bool isFalling = false;
  float delayTime = 0;
  float minY = -100;
  Ref<RigidBody> rb;

 protected:
  void Started() override { Start(DestroyProcess()); }
  void Disabled() override { isActive = isFalling = false; }
  void Quitting() override { isActive = isFalling = false; }

 private:
  Routine DestroyProcess();
  Routine checkDeletion();
  Routine fallOut();
};

/// Destroys its object some seconds after it starts.
class AutoDestruction : public Component {
  ZV_TYPE(AutoDestruction, Component);

 public:
  float timeToDestroy = 6;

 protected:
  void Started() override;
};

/// Lets an effect go on by itself a while before it and its object are destroyed.
class AutoDestructionStop : public Component {
  ZV_TYPE(AutoDestructionStop, Component);

 public:
  float timeToDestroy = 5;
  Ref<SceneObject> particle;  ///< The effect, usually a child.
  float deParentDelay = 2.5f;

  void DeParent();

 protected:
  void Started() override { CallLater("DeParent", deParentDelay); }
};

/// A prop that breaks when it has been knocked hard enough, and may explode as it does.
class zvDestructablePhysicsObject : public Component {
  ZV_TYPE(zvDestructablePhysicsObject, Component);

 public:
  float forceEndurance = 100;  ///< The sum of impact speeds it endures.
  float endured = 0;
  Ref<SceneObject> myParticleDisplay;
  bool hasParticle = false;
  bool useExplosion = false;  ///< Explodes as it breaks, and breaks on shots and explosions.
  float explosionRadius = 10;
  float explosionMinRadius = 5;  ///< Of full force.
  float explosionForce = 100;
  float explosionDuration = 1;  ///< Seconds.
  float explosionUpwardFactor = 0;
  bool isDestroyed = false;
  bool useMeshExplosion = true;  ///< Tell the mesh's pieces to fly apart.
  float limitedByTime = 0;       ///< When positive, it breaks by itself after so many seconds.
  bool timeLimited = false;
  bool hasAudio = false;
  Ref<AudioSource> myAudioSource;
  Ref<SceneObject> explosionPos;

  void ExplodeObject();
  void JoltMe(float colMag);
  void doExplosion(const Vec3& position);
  void DestroyMeshObject() { ExplodeObject(); }
  void HitExplosion();
  void HitByBullet();

 protected:
  void Started() override;
  void CollisionBegan(const Collision& collision) override;
};

/// A blimp that explodes once, as soon as it starts.
class zvExplodingBlimp : public Component {
  ZV_TYPE(zvExplodingBlimp, Component);

 public:
  Ref<SceneObject> explosionPos;
  Ref<SceneObject> explosion;
  List<Ref<SceneObject>> meshExplosionBodies;

 protected:
  void Started() override { Start(Blow()); }

 private:
  Routine Blow();
};

/// Breaks about one in four of the breakable pieces below it.
class zvRandomExplodeMesh : public Component {
  ZV_TYPE(zvRandomExplodeMesh, Component);

 protected:
  void Started() override { Start(BreakSome()); }

 private:
  Routine BreakSome();
};

/// Hands an explosion's hit on from a collider to the object of its body.
class zvExplosionPassUpwards : public Component {
  ZV_TYPE(zvExplosionPassUpwards, Component);

 public:
  void HitExplosion();
};

}  // namespace game
