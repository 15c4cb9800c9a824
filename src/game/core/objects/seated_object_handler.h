#pragma once

#include "game/core/objects/physics_system.h"
#include "game/prelude.h"

namespace game {

class zvAvatarController;

/// The facet of something to sit on or in that is no vehicle, which swaps some of its parts while it is in use.
class zvSeatedObjectHandler : public zvPhysicsSystem {
  ZV_TYPE(zvSeatedObjectHandler, zvPhysicsSystem);

 public:
  Ref<RigidBody> objectBody;
  List<Ref<SceneObject>> activeOnlyObjects;
  List<Ref<SceneObject>> parkedOnlyObjects;
  bool isActive = true;

  void Init() override;
  Vec3 GetCorePosition() override;
  void ExplosiveImpact(const zvExplosionImpact& impact) override;

 protected:
  virtual void ParkObject();
  virtual void ActivateObject();

 private:
  void ListenToAllControllers();
  void StartController();
  /// The first seat to end parks it, even with another still taken.
  void EndController();

  bool _inited = false;
};

/// The facet of the lunar lander, whose core lies a little above its body.
class zvLunarLanderObjectHandler : public zvSeatedObjectHandler {
  ZV_TYPE(zvLunarLanderObjectHandler, zvSeatedObjectHandler);

 public:
  Vec3 GetCorePosition() override;
};

/// The facet of the stand-up scooter.
class zvSegwayObjectHandler : public zvSeatedObjectHandler {
  ZV_TYPE(zvSegwayObjectHandler, zvSeatedObjectHandler);
};

}  // namespace game
