/*
 * Runs two kinds of back pack. For the jet pack, UpdateImpulse spends the thrust budget and sets a
 * target volume, while LateFrame rests the budget and eases the engine sound towards that target.
 * The balloon pack ties new balloons to its mount points in turn and lists them by age, so that
 * the oldest goes first.
 */
#include "game/weapons/packs/back_packs.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/mechanics/physics/balloons.h"

namespace game {

ZV_DESCRIBE(zvJetPack, "zvWeapons") {
  ZV_FIELDS(thrusters, isThrusting, thrustActive, power, maxThruster, audioSource, thrustersActivatedTime,
            volumeTarget);
  ZV_OPERATIONS(StartThrusters, StopThrusters);
}

ZV_DESCRIBE(zvBalloonPack, "zvWeapons") {
  ZV_FIELDS(targetCollider, balloon, fixlocations, currentLocation, rb);
  ZV_OPERATIONS(RemoveAllBalloons);
}

// zvJetPack

void zvJetPack::Started() {
  audioSource = Get<AudioSource>();
  thrustersActivatedTime = Clock::Now();
  for (const Ref<ParticleSystem>& thruster : thrusters) {
    if (thruster) thruster->emitting = false;
  }
}

float zvJetPack::UpdateImpulse(const Ref<zvFrogPlayer>& /*frog*/) {
  const float left = zvThrustBudget::Spend(*this, kSpendRate);
  // Half the budget left gives 0.3 + 0.35 = 0.65. The engine stays clearly audible until the share
  // drops under kSilentBelow, then fades out.
  volumeTarget = left < kSilentBelow ? 0 : 0.3f + 0.7f * std::clamp(left, 0.0f, 1.0f);
  return left;
}

void zvJetPack::StartThrusters() {
  // Repeated calls during a thrust change nothing.
  if (isThrusting) return;
  if (audioSource && !audioSource->IsPlaying()) {
    audioSource->volume = volumeTarget = 1;
    audioSource->Play();
  }
  for (const Ref<ParticleSystem>& thruster : thrusters) {
    if (thruster) thruster->emitting = true;
  }
  isThrusting = true;
}

void zvJetPack::StopThrusters() {
  if (!isThrusting) return;
  // Only the target drops here; LateFrame fades the sound and stops the source.
  volumeTarget = 0;
  for (const Ref<ParticleSystem>& thruster : thrusters) {
    if (thruster) thruster->emitting = false;
  }
  isThrusting = false;
}

void zvJetPack::LateFrame() {
  const bool stepped = _budget.Rest(*this);
  if (audioSource && audioSource->IsPlaying()) {
    audioSource->volume += (volumeTarget - audioSource->volume) * kVolumeEasing;
    // Easing alone never reaches 0, so the source is cut below 0.1, about 22 frames after a fade
    // from 1 begins. While thrusting it keeps playing, however quiet, so that it can swell again.
    if (audioSource->volume < 0.1f && !isThrusting) {
      audioSource->volume = 0;
      audioSource->Stop();
    }
  }
  if (stepped) thrustActive = false;
}

// zvBalloonPack

void zvBalloonPack::FindBody() {
  // Looked up on first need and then kept; a later change of targetCollider has no effect while rb
  // is set.
  if (!rb && targetCollider) rb = targetCollider->AttachedBody();
}

void zvBalloonPack::AddBalloon(const Ref<zvFrogPlayer>& /*frog*/) {
  FindBody();
  if (fixlocations.IsEmpty() || !balloon) return;
  if (!fixlocations.HasIndex(currentLocation)) currentLocation = 0;
  const Ref<SceneObject> location = fixlocations[currentLocation];
  // Moves on before the checks below, so an empty mount point cannot block the turn: three points
  // go 0, 1, 2, 0.
  currentLocation = (currentLocation + 1) % fixlocations.Count();
  if (!location) return;
  const Ref<SceneObject> made = Instantiate(balloon, location->Position(), location->Rotation());
  const Ref<zvBalloonAttachment> attachment = made->Get<zvBalloonAttachment>();
  if (!attachment) return;
  attachment->AttachToBody(zvAttachmentTarget{.location = location, .rb = rb});
  balloons.Add(attachment);
}

void zvBalloonPack::RemoveBalloon(const Ref<zvFrogPlayer>& /*frog*/) {
  FindBody();
  if (balloons.IsEmpty()) return;
  // An entry whose balloon is already gone still leaves the list, and uses up this call.
  if (const Ref<zvBalloonAttachment> oldest = balloons.RemoveAt(0)) oldest->DestroyBalloon();
}

void zvBalloonPack::RemoveAllBalloons() {
  if (balloons.IsEmpty()) return;
  for (const Ref<zvBalloonAttachment>& tied : balloons) {
    if (tied) tied->EndBalloon();
  }
  balloons.Clear();
}

}  // namespace game
