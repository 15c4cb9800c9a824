/*
 * Turns the state of vehicles into the volume and pitch of their sounds. Init runs the virtual
 * Initalize once, where subclasses can find their system and named entries; after that each frame
 * calls UpdateAudio, whose base version refreshes the distance factor before a subclass sets its
 * engine's level. The ended flag halts those updates, and StartEngineAudio clears it so that they
 * resume.
 */
#include "game/vehicles/systems/vehicle_audio_player.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/ship_controller.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/vehicles/aircraft/rotor_zones.h"
#include "game/vehicles/systems/flying_vehicle.h"
#include "game/vehicles/systems/helicopter_system.h"
#include "game/vehicles/systems/lander_system.h"
#include "game/vehicles/systems/segway_system.h"

namespace game {

ZV_DESCRIBE(zvVehicleAudio, "zvVehicles") { ZV_FIELDS(name, source, sourceVolume, looped); }

ZV_DESCRIBE(zvVehicleAudioPlayer, "zvVehicles") {
  ZV_FIELDS(audioList, audioClipTemplate);
  ZV_OPERATIONS(Init, StartEngineAudio, EndEngineAudio, EndAudio, StopAllAudioSources);
}
ZV_DESCRIBE(zvBoatVehicleAudio, "zvVehicles") { ZV_FIELDS(shipController, thrustMagnitude); }
ZV_DESCRIBE(zvDroneVehicleAudio, "zvVehicles") { ZV_FIELDS(drone); }
ZV_DESCRIBE(zvHelicopterVehicleAudio, "zvVehicles") { ZV_FIELDS(breakBlades, helicopterSystem); }
ZV_DESCRIBE(zvLanderSystemVehicleAudio, "zvVehicles") { ZV_FIELDS(lander, engineAudio); }
ZV_DESCRIBE(zvSegwayVehicleAudio, "zvVehicles") { ZV_FIELDS(segway); }

namespace {

// Quieter than this, a sound is not started.
constexpr float kAudible = 0.05f;
// One-shots quieter or lower than this are not played.
constexpr float kLeast = 0.01f;

}  // namespace

// One looped sound.

void zvVehicleAudio::UpdateAudio(float volume) {
  if (!source) return;
  // Three shares multiply: a distance factor of 0.5, a sourceVolume of 0.8 and a level of 0.5 give
  // 0.2, which is over kAudible and starts an idle source.
  source->volume = vehicleVolume * sourceVolume * volume;
  if (source->volume > kAudible && !source->IsPlaying()) {
    source->Play();
    // Copied only at a start, so a change to looped while the source plays waits for the next one.
    source->loop = looped;
  }
}

void zvVehicleAudio::UpdateAudio(float volume, float pitch) {
  // Set before the volume, so that a sound started by the call below begins at the right pitch.
  if (source) source->pitch = pitch;
  UpdateAudio(volume);
}

void zvVehicleAudio::Stop() {
  if (source) source->Stop();
}

// The player.

void zvVehicleAudioPlayer::Init() {
  // The flag is set before Initalize runs, so an explicit Init and the one from Started do the
  // work once between them.
  if (!std::exchange(inited, true)) Initalize();
}

void zvVehicleAudioPlayer::Initalize() { _soundActive = true; }

void zvVehicleAudioPlayer::EndAudio() {
  // With this set, later frames return early and cannot start the stopped entries again.
  ended = true;
  StopAllAudioSources();
}

void zvVehicleAudioPlayer::StopAllAudioSources() {
  for (const auto& audio : audioList) {
    if (audio) audio->Stop();
  }
}

void zvVehicleAudioPlayer::ProcessSpacialVolumeAudioSources() {
  // Worked out once for the whole vehicle, then copied to the list's entries. The player keeps it
  // too, for one-shots and for an engine held outside the list.
  vehicleVolume = zvMusicChannelManager::SoundCalculateSpaceVolume(Owner()->Position(), kRange);
  for (const auto& audio : audioList) {
    if (audio) audio->vehicleVolume = vehicleVolume;
  }
}

std::shared_ptr<zvVehicleAudio> zvVehicleAudioPlayer::GetVehicleAudioByName(std::string_view name) const {
  // The first match wins, so a second entry of the same name is never returned. Empty slots are
  // skipped.
  for (const auto& audio : audioList) {
    if (audio && audio->name == name) return audio;
  }
  return nullptr;
}

void zvVehicleAudioPlayer::PlayOneTime(const Ref<AudioClip>& clip, const Vec3& position, float volume, float pitch) {
  // The lower limit on pitch also keeps the division at the end away from zero.
  if (vehicleVolume * volume < kLeast || pitch < kLeast || !clip || !audioClipTemplate) return;
  const Ref<AudioSource> copy =
      Instantiate(audioClipTemplate, position, kIdentity, audioClipTemplate->Owner()->Parent());
  if (copy->IsLive()) {
    copy->clip = clip;
    copy->volume = vehicleVolume * volume;
    copy->pitch = pitch;
    copy->Play();
  }
  // Pitch stretches the playing time, so the copy must live as long: a 2 second clip at pitch 0.5
  // is kept for 4 seconds.
  Destroy(copy->Owner(), clip->Length() / pitch);
}

void zvVehicleAudioPlayer::UpdateAudio() {
  if (ended) return;
  if (!_soundActive) StopAllAudioSources();
  ProcessSpacialVolumeAudioSources();
}

// Boat.

void zvBoatVehicleAudio::Initalize() {
  Base::Initalize();
  if (!shipController) shipController = GetInChildren<ShipController>();
  // Looked up once, so an entry added or renamed later is not noticed. Without one of this name
  // the pointer stays empty and UpdateAudio leaves the engine alone.
  engineAudio = GetVehicleAudioByName("engine");
}

void zvBoatVehicleAudio::EndEngineAudio() {
  // The base call only sets ended and stops no source, so the engine is stopped here; other
  // entries of the list play on.
  if (engineAudio) engineAudio->Stop();
  Base::EndEngineAudio();
}

void zvBoatVehicleAudio::UpdateAudio() {
  Base::UpdateAudio();
  if (ended || !shipController || !engineAudio) return;
  // The engine idles at this share of its loudness.
  constexpr float kIdle = 0.4f;
  // Astern is as loud as ahead.
  const float thrust = shipController->engines.IsEmpty() ? 0 : std::abs(shipController->engines[0].currentThrust);
  // With the default thrustMagnitude of 20, a thrust of 0 gives 0.4, 0.01 gives 0.6, and 0.03 or
  // more gives the full 1.
  engineAudio->UpdateAudio(std::min(1.0f, thrust * thrustMagnitude + kIdle));
}

// Drone.

void zvDroneVehicleAudio::Initalize() {
  Base::Initalize();
  if (!drone) drone = Get<zvFantomDroneVehicle>();
  engineAudio = GetVehicleAudioByName("engine");
}

void zvDroneVehicleAudio::EndAudio() {
  Base::EndAudio();
  if (engineAudio) engineAudio->Stop();
}

// Helicopter.

void zvHelicopterVehicleAudio::Initalize() {
  Base::Initalize();
  if (!helicopterSystem) helicopterSystem = Get<zvHelicopterSystem>();
  engineAudio = GetVehicleAudioByName("engine");
  warningAudio = GetVehicleAudioByName("warning");
}

void zvHelicopterVehicleAudio::EndAudio() {
  Base::EndAudio();
  if (engineAudio) engineAudio->Stop();
  if (warningAudio) warningAudio->Stop();
}

void zvHelicopterVehicleAudio::UpdateAudio() {
  constexpr float kWarning = 0.5f;
  if (ended) return;
  Base::UpdateAudio();
  // All three are needed: without a warning entry the engine's level is not updated either.
  if (!engineAudio || !warningAudio || !helicopterSystem) return;
  const Ref<zvHeliMainRotor>& main = helicopterSystem->mainRotor;
  const Ref<zvHeliTailRotor>& tail = helicopterSystem->tailRotor;
  if (main && main->broken) {
    engineAudio->Stop();
  } else if (main) {
    // Revolutions a minute become degrees a second, then a share of maxDps: 300 is 1800 degrees a
    // second, or 0.5 of a maxDps of 3600. The share is not capped at 1.
    engineAudio->UpdateAudio(main->currentRPMs / 60 * 360 / helicopterSystem->maxDps);
  }
  if ((main && main->broken) || (tail && tail->broken)) warningAudio->UpdateAudio(kWarning);
}

// Lander.

void zvLanderSystemVehicleAudio::EndEngineAudio() {
  if (engineAudio) engineAudio->Stop();
  Base::EndEngineAudio();
}

void zvLanderSystemVehicleAudio::UpdateAudio() {
  Base::UpdateAudio();
  if (ended || !lander || !engineAudio) return;
  // The engine is authored apart from the list, which alone is told the distance factor: it is told here.
  engineAudio->vehicleVolume = vehicleVolume;
  // The level is 0 or 1. At 0 a started source plays on unheard, so the next thrust only has to
  // raise its volume.
  engineAudio->UpdateAudio(lander->volumeTarget);
}

// Segway.

void zvSegwayVehicleAudio::Initalize() {
  Base::Initalize();
  if (!segway) segway = GetInChildren<zvSegwaySystem>();
  engineAudio = GetVehicleAudioByName("engine");
}

void zvSegwayVehicleAudio::EndEngineAudio() {
  if (engineAudio) engineAudio->Stop();
  Base::EndEngineAudio();
}

void zvSegwayVehicleAudio::UpdateAudio() {
  Base::UpdateAudio();
  // The segway's level at rest is 0.1, so its motor starts at idle only where the distance factor
  // times sourceVolume is over 0.5.
  if (!ended && segway && engineAudio) engineAudio->UpdateAudio(segway->engineVolume, segway->enginePitch);
}

}  // namespace game
