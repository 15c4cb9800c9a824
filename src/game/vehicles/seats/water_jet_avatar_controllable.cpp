/*
 * Drives a water vehicle's sprays, wake and splash sound from where its points lie relative to the
 * water. Input stores the throttle, the update step switches each spray through CheckOutput, and
 * the late update moves the wake to the surface and compares this step with the last to find the
 * moment of entry. Sprays and wake are switched separately: SetEmissionEnabled touches only the
 * wake projectors.
 */
#include "game/vehicles/seats/water_jet_avatar_controllable.h"

#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/environment/water/water_manager.h"
#include "game/players/player.h"
#include "game/save/save_system.h"

namespace game {

ZV_DESCRIBE(zvWaterSurfaceEmissionSet, "zvVehicle") {
  ZV_FIELDS(detect, emissionSystem, checkThrottle, checkDirection);
}

ZV_DESCRIBE(zvWaterJetAvatarControllable, "zvVehicle") {
  ZV_FIELDS(body, waterEmitters, wakeStart, ManagedWaterProjectors, waterImpactSounds);
  ZV_OPERATIONS(CheckOutput, SetEmissionEnabled, PlayImpactSound);
}

void zvWaterJetAvatarControllable::Enabled() {
  // The setting is read here and kept, so a later change to it has no effect until this runs
  // again.
  allow_lux = zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_LUX, true);
  for (const zvWaterSurfaceEmissionSet& set : waterEmitters) {
    if (set.emissionSystem) set.emissionSystem->Stop();
  }
  // The wake stays on the water wherever the vehicle turns.
  for (const Ref<ParticleSystem>& projector : ManagedWaterProjectors) {
    if (!projector) continue;
    projector->Stop();
    projector->emitting = false;
    // Without a parent the projectors no longer follow the vehicle, which is why ProcessLateUpdate
    // has to place them itself.
    projector->Owner()->SetParent(nullptr);
  }
}

void zvWaterJetAvatarControllable::Initialize() {
  Base::Initialize();
  avatarController->OnProcessInput.Add(this, &Self::ProcessInput);
  avatarController->OnProcessUpdate.Add(this, &Self::ProcessUpdate);
  avatarController->OnProcessLateUpdate.Add(this, &Self::ProcessLateUpdate);
}

void zvWaterJetAvatarControllable::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  for (const zvWaterSurfaceEmissionSet& set : waterEmitters) {
    if (set.emissionSystem) set.emissionSystem->Play();
  }
  for (const Ref<ParticleSystem>& projector : ManagedWaterProjectors) {
    if (!projector) continue;
    projector->Play();
    projector->emitting = true;
  }
  throttle = false;
}

void zvWaterJetAvatarControllable::DeactivateControls(const Ref<zvAvatar>& avatar) {
  Base::DeactivateControls(avatar);
  for (const zvWaterSurfaceEmissionSet& set : waterEmitters) {
    if (set.emissionSystem) set.emissionSystem->emitting = false;
  }
  SetEmissionEnabled(false);
  throttle = false;
}

void zvWaterJetAvatarControllable::ProcessInput(const Ref<zvPlayer>& player) {
  // Without a player the last throttle state is kept.
  if (player) throttle = player->Actions->Accelerate.IsHeld();
}

void zvWaterJetAvatarControllable::CheckOutput() {
  // Without a body the heading is the fixed forward axis, so the direction test still has
  // something to compare.
  const Vec3 heading = body ? Normalized(body->Velocity()) : kForward;
  constexpr float kAhead = 90;
  for (const zvWaterSurfaceEmissionSet& set : waterEmitters) {
    if (!set.emissionSystem) continue;
    bool on = false;
    // A set that has an emission system must also have a detect object, since it is used here
    // without a check.
    if (zvWaterManager::IsUnderWater(set.detect->Position())) {
      on = !set.checkThrottle || throttle;
      // A body at rest has no heading, so the test is passed over and the throttle's answer
      // stands. When moving, 45 degrees off the detect object's forward sprays, while exactly 90
      // does not.
      if (set.checkDirection && heading != kZero) on = Angle(heading, set.detect->Forward()) < kAhead;
    }
    set.emissionSystem->emitting = on;
  }
}

void zvWaterJetAvatarControllable::ProcessLateUpdate(const Ref<zvAvatar>& /*avatar*/) {
  const Vec3 at = wakeStart->Position();
  WaterMaterial = zvWaterManager::GetWaterMaterial(at);
  // Where there is no water material the wake is switched off and left where it is, and
  // wasUnderwater keeps its value.
  if (!WaterMaterial) {
    SetEmissionEnabled(false);
    return;
  }
  if (allow_lux) {
    Description.emplace(*WaterMaterial, Clock::Now());
    // The swell only lifts the surface.
    Offset = {0, Description->HeightAt(at), 0};
  }
  const float level = zvWaterManager::GetWaterLevelAtPosition(at);
  const bool isUnder = at.y <= level;
  // Sounds only on the step that goes under: with the level at 2, moving from 2.1 to 1.9 plays it
  // once, and staying below is silent. As wasUnderwater begins true, a vehicle that starts in the
  // water makes no splash.
  if (isUnder && !wasUnderwater) PlayImpactSound();
  SetEmissionEnabled(isUnder);
  wasUnderwater = isUnder;
  for (const Ref<ParticleSystem>& projector : ManagedWaterProjectors) {
    // Height comes from the water, not from wakeStart: a start at 1.4 under a level of 2 puts the
    // wake at 2.
    if (projector) projector->Owner()->SetPosition({at.x - Offset.x, level, at.z - Offset.z});
  }
}

void zvWaterJetAvatarControllable::SetEmissionEnabled(bool enabled) {
  for (const Ref<ParticleSystem>& projector : ManagedWaterProjectors) {
    if (projector) projector->emitting = enabled;
  }
}

void zvWaterJetAvatarControllable::PlayImpactSound() {
  if (waterImpactSounds.IsEmpty()) return;
  const Ref<AudioClip> clip = waterImpactSounds[RandomRange(0, waterImpactSounds.Count())];
  // An empty entry in the list means silence for that entry into the water.
  if (clip) zvMusicChannelManager::SoundPlayOneTimeSpace(wakeStart->Position(), clip, 1, 1);
}

}  // namespace game
