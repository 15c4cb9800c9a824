/*
 * Holds three small effects of destruction: a part that is thrown clear, a prop that pops on
 * contact with a body, and a bulb that swaps its whole renderer for a smashed one. The last two
 * also add to counters that outlive the single object, so each must count itself at the right
 * moment.
 */
#include "game/weapons/damage/debris.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/save/collectables/collectable_identity.h"
#include "game/wraps/costumes/unlockable_xmas_content.h"

namespace game {

ZV_DESCRIBE(zvDebrisObject, "zvDamage") {
  ZV_FIELDS(desiredMass);
  ZV_OPERATIONS(ActivateDebris);
}
ZV_DESCRIBE(zvPopDestruction, "zvDamage") { ZV_FIELDS(particle, collectable, smashSound); }
ZV_DESCRIBE(zvTriggerSmash, "zvDamage") {
  ZV_FIELDS(smashlocation, smashed, unSmashedRenderer, smashedRenderer, bulbColor);
  ZV_OPERATIONS(Smash);
}

void zvDebrisObject::ActivateDebris() {
  constexpr float kBelow = 0.1f;
  constexpr float kRadius = 1;
  constexpr float kUpwards = 0.2f;
  Owner()->SetParent(nullptr);
  // With both limits at zero the joint gives way under load and cannot hold the part back.
  if (const Ref<Joint> joint = Get<Joint>()) {
    joint->breakForce = 0;
    joint->breakTorque = 0;
  }
  Ref<RigidBody> body = Get<RigidBody>();
  if (!body) {
    body = Owner()->Add<RigidBody>();
    body->SetMass(desiredMass);
  }
  // From rest, whatever it was doing.
  body->SetKinematic(true);
  body->SetVelocity(Vec3(0));
  body->SetAngularVelocity(Vec3(0));
  body->SetKinematic(false);
  // The push starts just below the body and so lifts it. Passing the mass as the impulse cancels
  // the mass out: a 10 kg part and a 100 kg one get the same change of speed.
  body->AddExplosionForce(body->Mass(), body->Position() - kUp * kBelow, kRadius, kUpwards, ForceMode::Impulse);
}

void zvPopDestruction::CollisionBegan(const Collision& collision) { ProcessCollision(collision.body); }

void zvPopDestruction::TriggerBegan(const Ref<Collider>& other) {
  if (other) ProcessCollision(other->AttachedBody());
}

void zvPopDestruction::ProcessCollision(const Ref<RigidBody>& body) {
  constexpr float kVolume = 0.6f;
  // Colliders without a body, such as fixed scenery, do not pop it.
  if (!body) return;
  const Vec3 position = Owner()->Position();
  if (smashSound) zvMusicChannelManager::SoundPlayOneTimeSpace(position, smashSound, kVolume, 1);
  if (particle) Instantiate(particle, position, Owner()->Rotation());
  // The count goes up before the collectable is checked, so pops without one count too. Only the
  // pop that makes it exactly 50 collects; the 51st does not.
  if (++*mushrooms == kPopsToCollect && collectable) collectable->Collect();
  Owner()->SetActive(false);
}

void zvTriggerSmash::Enabled() {
  // A bulb smashed earlier keeps its smashed look when it is enabled again.
  if (smashed) return;
  if (unSmashedRenderer) unSmashedRenderer->SetEnabled(true);
  if (smashedRenderer) smashedRenderer->SetEnabled(false);
}

void zvTriggerSmash::TriggerBegan(const Ref<Collider>& other) {
  if (other && other->AttachedBody()) Smash();
}

void zvTriggerSmash::Smash() {
  if (smashed) return;
  if (!smashlocation) smashlocation = Owner();
  zvEmitterManager::Emit("smash", "bulb", smashlocation->Position(), smashlocation->Rotation(),
                         {.intensity = 1, .color = bulbColor});
  if (unSmashedRenderer) unSmashedRenderer->SetEnabled(false);
  if (smashedRenderer) smashedRenderer->SetEnabled(true);
  smashed = true;
  // Reached once per bulb, thanks to the check at the top.
  ++*zvUnlockableXmasContent::smashedBulbs;
}

}  // namespace game
