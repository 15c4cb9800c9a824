#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// A frog's limp stand-in. Only what a carried body asks of it is declared.
// TODO(dummy frogs): the dummy itself.
class zvDummyFrog : public Component {
  ZV_TYPE(zvDummyFrog, Component);

 public:
  /// Its limb bodies.
  List<Ref<RigidBody>> GetLooseLimbs() { return {}; }
  /// Destroys the NPC that it stands in for, if it has one.
  void RemoveFrog() {}
  // TODO(dummy frogs): the balloons and tethers tied to the ragdoll, and its way out of the toilet's pipe.
  void RemoveAllBalloons() {}
  void RemoveAllTethers() {}
  void ThroughToilet() { LogNotBuilt("zvDummyFrog.ThroughToilet"); }
};

/// A limb of a creature that kill volumes, blades and jaws act on; the base reacts to none of them.
class zvDummyLimb : public Component {
  ZV_TYPE(zvDummyLimb, Component);

 public:
  /// A kill volume or a blade caught it.
  virtual void KillDetection() {}
  virtual void EnterMouth() {}
  virtual void ExitMouth() {}
};

/// Ties a body to the dummy frog that it belongs to.
// TODO(dummy frogs): the link set by the dummy.
class zvDummyReceiver : public zvDummyLimb {
  ZV_TYPE(zvDummyReceiver, zvDummyLimb);

 public:
  Ref<zvDummyFrog> dummy;

  /// Whether its NPC ragdoll has been killed.
  // TODO(npc ragdolls): asks the dummy.
  bool IsDead() const { return _isDead; }
  /// Kills its NPC ragdoll, once.
  // TODO(npc ragdolls): the dummy's own death, with its break time.
  void KillDetection() override { _isDead = true; }

 private:
  bool _isDead = false;
};

}  // namespace game
