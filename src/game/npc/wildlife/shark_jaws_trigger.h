#pragma once

#include "game/prelude.h"

namespace game {

class zvSharkController;

/// The trigger at a shark's mouth, which decides what becomes of whatever comes in: a frog goes limp and is taken, an
/// NPC is taken or collapses, and anything else loose is fixed in the jaws.
class zvSharkJawsTrigger : public Component {
  ZV_TYPE(zvSharkJawsTrigger, Component);

 public:
  Ref<zvSharkController> shark;
  bool forceMainBody = false;  ///< A frog's limb is not taken, only made limp.
  float maxMass = 100;         ///< Kilograms; heavier bodies pass untouched.

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// On a gas object: when it explodes while fixed in the mega beast's jaws, the beast dies.
class zvCheckKillMegladon : public Component {
  ZV_TYPE(zvCheckKillMegladon, Component);

 public:
  Ref<zvSharkController> shark;  ///< Set when the beast fixes the object in its jaws.

  /// The named message that an exploding object tells its own tree.
  void Explode();
};

/// A trigger that draws loose bodies toward `suckTarget`, as a mouth does, and tells them that they are in a fan's
/// stream.
class zvSuckController : public Component {
  ZV_TYPE(zvSuckController, Component);

 public:
  static constexpr float kArrival = 0.5f;    ///< Metres from the target at which a body stops being drawn.
  static constexpr float kTurnedMass = 100;  ///< Kilograms; lighter bodies are turned as well.

  Ref<SceneObject> suckTarget;
  float power = 10;
  float maxSuckDist = 4;  ///< Metres.

 protected:
  /// Draws each body that the trigger held after the last step, once however many colliders it has.
  void PhysicsStep() override;
  void TriggerStayed(const Ref<Collider>& other) override;

 private:
  void Suck(const Ref<RigidBody>& body);

  List<Ref<RigidBody>> _inside;  ///< Bodies in the trigger after the last step.
};

}  // namespace game
