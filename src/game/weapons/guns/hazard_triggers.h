#pragma once

#include "game/prelude.h"

namespace game {

/// A bite zone that kills a player's frog, an NPC frog or a small animal coming into it, with an effect and a sound.
class zvAlligatorKillTrigger : public Component {
  ZV_TYPE(zvAlligatorKillTrigger, Component);

 public:
  bool isLive = true;
  Ref<AudioSource> audioSource;   ///< The one on its own object when unset.
  Ref<AudioClip> deathSoundClip;  ///< The source's own clip when unset.
  Ref<SceneObject> particle;      ///< Template of the kill effect.
  Ref<SceneObject> particleLocation;
  bool hasParticle = false;  ///< Both the effect and its place are set; decided at start.
  bool killNPC = true;
  bool killAnimals = true;

  /// What a body coming in suffers.
  void ProcessBody(const Ref<RigidBody>& body);

 protected:
  void Started() override;
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  void KillEffect();
};

/// An updraft: pushes the bodies inside it up toward a level 2 m below its origin and damps their rise above it.
class zvBouyancyTrigger : public Component {
  ZV_TYPE(zvBouyancyTrigger, Component);

 public:
  /// Newtons per metre of depth below the lift level, divided by 5.
  float power = 80;

  /// One collider of a body seen inside: the body is lifted after the next physics step.
  void Lift(const Ref<RigidBody>& body);

 protected:
  void TriggerStayed(const Ref<Collider>& other) override;

 private:
  Routine LiftAfterStep(Ref<RigidBody> body);
};

/// Gives the body it sits on one short kick up its own axis when it comes into the scene.
class zvImpactForceBounce : public Component {
  ZV_TYPE(zvImpactForceBounce, Component);

 protected:
  void Started() override;
};

}  // namespace game
