#pragma once

#include "engine/physics/rigid_body.h"
#include "game/core/objects/physics_system.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"

namespace game {

class zvObject;

/// The facet of a creature, which passes the questions on to its avatar's controller manager and rig manager.
class zvCreatureObjectHandler : public zvPhysicsSystem {
  ZV_TYPE(zvCreatureObjectHandler, zvPhysicsSystem);

 public:
  Ref<zvObject> obj;

  /// A frog when it has no rig manager.
  virtual zvCreatureType creatureType();
  virtual void AddBodyForce(const Vec3& force, ForceMode forceMode);

  void Init() override;
  bool isShark() override;
  bool isAlligator() override { return creatureType() == zvCreatureType::ALLIGATOR; }
  bool isFrog() override { return creatureType() == zvCreatureType::FROG; }
  bool isPig() override { return creatureType() == zvCreatureType::PIG; }
  bool isSnowman() override { return creatureType() == zvCreatureType::SNOWMAN; }
  bool isDead() override;
  bool isValidPrey() override;
  bool isPlayer() override;
  bool IsPortable() override;
  bool IsHeld() override;
  /// A creature that may go is dropped by whoever holds it.
  bool CanTeleport(const zvTeleportData& data) override;
  Vec3 GetCorePosition() override;
  void ForceLimp() override;
  void ExplosiveImpact(const zvExplosionImpact& impact) override;

 private:
  bool _inited = false;
};

/// The facet of a frog.
class zvFrogObjectHandler : public zvCreatureObjectHandler {
  ZV_TYPE(zvFrogObjectHandler, zvCreatureObjectHandler);
};

/// The facet of a pig, whatever its rig says.
class zvPigObjectHandler : public zvCreatureObjectHandler {
  ZV_TYPE(zvPigObjectHandler, zvCreatureObjectHandler);

 public:
  bool isPig() override { return true; }
};

/// The facet of a shark.
class zvSharkObjectHandler : public zvCreatureObjectHandler {
  ZV_TYPE(zvSharkObjectHandler, zvCreatureObjectHandler);
};

/// The facet of a snowman.
class zvSnowmanObjectHandler : public zvCreatureObjectHandler {
  ZV_TYPE(zvSnowmanObjectHandler, zvCreatureObjectHandler);
};

/// The facet of a cat, which is no avatar and can always be picked up.
class zvCatObjectHandler : public zvPhysicsSystem {
  ZV_TYPE(zvCatObjectHandler, zvPhysicsSystem);

 public:
  Ref<zvObject> obj;

  void Init() override;
  bool isCat() override { return true; }
  bool IsPortable() override { return true; }
};

}  // namespace game
