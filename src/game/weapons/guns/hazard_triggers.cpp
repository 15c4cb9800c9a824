/*
 * Three physics hazards that act on bodies through trigger contacts or at start. The kill zone
 * sorts an entering body as player, NPC or animal, kills it through the component that owns its
 * life state, and plays effect and sound for the first two. The lift zone acts on each contact
 * report by starting a routine that waits for the physics step and then adds force or damps the
 * rise. The bounce acts once, handing its kick to the shared physics toolbox.
 */
#include "game/weapons/guns/hazard_triggers.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/wildlife/limb_detection.h"
#include "game/npc/wildlife/pigeon.h"

namespace game {

ZV_DESCRIBE(zvAlligatorKillTrigger, "zvDamage") {
  ZV_FIELDS(isLive, audioSource, deathSoundClip, particle, particleLocation, killNPC, killAnimals);
  ZV_OPERATIONS(ProcessBody);
}

ZV_DESCRIBE(zvBouyancyTrigger, "zvDamage") { ZV_FIELDS(power); }

ZV_DESCRIBE(zvImpactForceBounce, "zvDamage") {}

// Kill trigger.

void zvAlligatorKillTrigger::Started() {
  hasParticle = particleLocation && particle;
  if (!audioSource) audioSource = Get<AudioSource>();
  if (audioSource && !deathSoundClip) deathSoundClip = audioSource->clip;
}

void zvAlligatorKillTrigger::TriggerBegan(const Ref<Collider>& other) { ProcessBody(other->AttachedBody()); }

void zvAlligatorKillTrigger::ProcessBody(const Ref<RigidBody>& body) {
  // The player test comes first, so neither the NPC nor the animal switch can spare a player's
  // frog.
  if (!isLive || !body || !zvLimbDetection::IsPrey(body)) return;
  if (zvLimbDetection::IsPlayerBody(body)) {
    const Ref<zvFrogData> frog = zvLimbDetection::GetFrogPlayer(body);
    // A frog already done for leaves here, before the effect, so further colliders of the same
    // frog don't repeat the sound and particle.
    if (!frog || frog->GetMovementState() == zvFrogMovementState::DONEFOR) return;
    frog->KillFrog();
  } else if (zvLimbDetection::IsNPCBody(body) && killNPC) {
    const Ref<zvDummyReceiver> receiver = body->Owner()->Get<zvDummyReceiver>();
    if (!receiver || receiver->IsDead()) return;
    receiver->KillDetection();
  } else if (zvLimbDetection::IsAnimal(body) && killAnimals) {
    // A small animal is taken quietly.
    if (const Ref<zvPigeonAnimation> pigeon = body->Owner()->Get<zvPigeonAnimation>()) pigeon->KillPigeon();
    return;
  } else {
    return;
  }
  KillEffect();
}

void zvAlligatorKillTrigger::KillEffect() {
  // The flag is fixed at start, but both references are tested again because either object may
  // have gone since then.
  if (hasParticle && particle && particleLocation) {
    const Ref<SceneObject> effect = Instantiate(particle, particleLocation->Position(), particleLocation->Rotation());
    if (effect) effect->SetName("alligatorParticle");
  }
  if (deathSoundClip) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), deathSoundClip, 1, 1);
}

// Lift trigger.

void zvBouyancyTrigger::TriggerStayed(const Ref<Collider>& other) { Lift(other->AttachedBody()); }

void zvBouyancyTrigger::Lift(const Ref<RigidBody>& body) {
  if (body) Start(LiftAfterStep(body));
}

// The body is taken by value so that the routine keeps its own reference across the wait; it is
// tested again afterwards.
Routine zvBouyancyTrigger::LiftAfterStep(Ref<RigidBody> body) {
  constexpr float kLevelBelow = 2;   // Metres below the origin where bodies are held.
  constexpr float kFastestRise = 5;  // Metres a second; rising faster, it is not pushed.
  co_await AfterPhysicsStep();
  if (!body) co_return;
  const float a = body->Position().y;
  const float b = Owner()->Position().y;
  Vec3 velocity = body->Velocity();
  if (b > a + kLevelBelow) {
    // With power 80, the origin at height 10 and a body at 5, the held level is 8 and the depth 3,
    // which gives 80 * 10 * 3 * 0.5 = 1200 newtons.
    if (velocity.y < kFastestRise)
      body->AddForce(kUp * (power * 10 * (b - (a + kLevelBelow)) * 0.5f), ForceMode::Force);
  } else if (velocity.y > 0) {
    const float t = Clamp01(Clock::Delta());
    // A smoothstep of the frame time: at 0.02 s it yields about 0.0012, so a rising body loses
    // some 0.12% of its upward speed for each run.
    const float s = 3 * t * t - 2 * t * t * t;
    velocity.y *= 1 - s;
    body->SetVelocity(velocity);
  }
}

// Bounce.

void zvImpactForceBounce::Started() {
  const Ref<RigidBody> body = Get<RigidBody>();
  if (!body) return;
  const float strength = static_cast<float>(RandomRange(2, 5));
  zvPhysicsToolBox::GetInstance()->StartAddingForceCommand(body, strength, 0.1f, Owner()->Up());
}

}  // namespace game
