#pragma once

#include "game/prelude.h"

namespace game {

/// An older kill volume. Entering it only logs; `KillBodyV2` is the whole kill, for scene controls to call.
class zvDeathTrigger : public Component {
  ZV_TYPE(zvDeathTrigger, Component);

 public:
  bool isLive = true;
  Ref<AudioSource> audioSource;   ///< Its own object's when empty.
  Ref<AudioClip> deathSoundClip;  ///< The audio source's clip when empty.
  Ref<SceneObject> particle;      ///< A template.
  Ref<SceneObject> particleLocation;
  bool hasParticle = false;
  bool killNPC = true;

  void KillBodyV2(const Ref<RigidBody>& body);
  void KillBodyV3(const Ref<RigidBody>& body);

 protected:
  void Started() override;
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  Ref<SceneObject> SpawnParticle();
  void PlayDeathSound();
};

}  // namespace game
