#pragma once

#include "game/prelude.h"

namespace game {

class zvCollectableIdentity;

/// A part of a vehicle, such as a rotor blade, that comes loose and is flung away when the part breaks.
class zvDebrisObject : public Component {
  ZV_TYPE(zvDebrisObject, Component);

 public:
  float desiredMass = 10;  ///< Kilograms, of a body that it has to make.

  void ActivateDebris();
};

/// Pops when anything touches it; the 50th pop of a run collects a collectable.
class zvPopDestruction : public Component {
  ZV_TYPE(zvPopDestruction, Component);

 public:
  static constexpr int kPopsToCollect = 50;

  /// Pops of all of them in this run of the game.
  static inline Static<int> mushrooms;

  Ref<SceneObject> particle;
  Ref<zvCollectableIdentity> collectable;
  Ref<AudioClip> smashSound;

  void ProcessCollision(const Ref<RigidBody>& body);

 protected:
  void CollisionBegan(const Collision& collision) override;
  void TriggerBegan(const Ref<Collider>& other) override;
};

/// A light bulb that smashes once when a body enters its trigger.
class zvTriggerSmash : public Component {
  ZV_TYPE(zvTriggerSmash, Component);

 public:
  Ref<SceneObject> smashlocation;  ///< Its own when empty.
  bool smashed = false;
  Ref<Renderer> unSmashedRenderer;
  Ref<Renderer> smashedRenderer;
  Color bulbColor;

  void Smash();

 protected:
  void Enabled() override;
  void TriggerBegan(const Ref<Collider>& other) override;
};

}  // namespace game
