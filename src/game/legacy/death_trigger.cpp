/*
 * Kills the frog or NPC whose body is passed to `KillBodyV2`, with a particle and a sound.
 * Entering the trigger takes another path, through `isLive` to `KillBodyV3`, which writes a log
 * line. Start-up fills in the sound and fixes `hasParticle`, which the particle step reads later.
 */
#include "game/legacy/death_trigger.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/frog/player/frog_data.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/wildlife/limb_detection.h"

namespace game {

ZV_DESCRIBE(zvDeathTrigger, "zvDepreciated") {
  ZV_FIELDS(isLive, audioSource, deathSoundClip, particle, particleLocation, killNPC);
  ZV_OPERATIONS(KillBodyV2);
}

void zvDeathTrigger::Started() {
  hasParticle = particle && particleLocation;
  // The source has to be found first, because its clip is the fallback for the sound.
  if (!audioSource) audioSource = Get<AudioSource>();
  if (audioSource && !deathSoundClip) deathSoundClip = audioSource->clip;
}

void zvDeathTrigger::TriggerBegan(const Ref<Collider>& other) {
  if (!isLive || !other) return;
  if (const Ref<RigidBody> body = other->AttachedBody()) KillBodyV3(body);
}

void zvDeathTrigger::KillBodyV3(const Ref<RigidBody>& /*body*/) { LogInfo("OULD LIKE TO KILL THE AVATAR HERE "); }

Ref<SceneObject> zvDeathTrigger::SpawnParticle() {
  if (!hasParticle || !particle || !particleLocation) return nullptr;
  return Instantiate(particle, particleLocation->Position(), particleLocation->Rotation());
}

void zvDeathTrigger::PlayDeathSound() {
  zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), deathSoundClip, 1, 1);
}

void zvDeathTrigger::KillBodyV2(const Ref<RigidBody>& body) {
  if (!body) return;
  // A player's body is dealt with entirely in this branch, so `killNPC` has no say over players.
  if (zvLimbDetection::IsPlayerBody(body)) {
    const Ref<zvFrogData> frog = zvLimbDetection::GetFrogPlayer(body);
    // Tested before the effects, so a frog already killed sets off no further particle or sound.
    if (!frog || frog->HasBeenKilled()) return;
    if (const Ref<SceneObject> spawned = SpawnParticle()) spawned->SetName("kill particle spawn");
    PlayDeathSound();
    frog->KillFrog(false);
    return;
  }
  if (!killNPC) return;
  const Ref<zvDummyReceiver> receiver = body->Owner()->Get<zvDummyReceiver>();
  if (!receiver || receiver->IsDead()) return;
  receiver->KillDetection();
  if (const Ref<SceneObject> spawned = SpawnParticle()) spawned->SetName(spawned->Name() + "deathtrigger");
  PlayDeathSound();
}

}  // namespace game
