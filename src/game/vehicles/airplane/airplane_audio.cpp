/*
 * Drives two engine loops each frame from the throttle and from the volume worked out for the
 * airplane's position. While engineOn is set, both sources are kept playing and their levels are
 * rewritten; once it is cleared, the next frame stops them. Ignition code therefore only has to
 * change the flag.
 */
#include "game/vehicles/airplane/airplane_audio.h"

#include "engine/audio/audio_source.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/vehicles/airplane/airplane_input.h"

namespace game {

ZV_DESCRIBE(PM_Airplane_Audio, "Pelmora") {
  ZV_FIELDS(input, idleSource, fullThrottleSource, maxPitchValue, engineOn);
  ZV_OPERATIONS(StartEngineSounds, StopEngineSounds, StopAllAudioSources);
}
ZV_DESCRIBE(zvBiPlaneIgnitionTool, "zvVehicles") { ZV_FIELDS(airplane_audio); }

void PM_Airplane_Audio::Created() {
  if (fullThrottleSource) fullThrottleSource->volume = 0;
}

void PM_Airplane_Audio::StopAudio(const Ref<AudioSource>& source) {
  if (source) source->Stop();
}

void PM_Airplane_Audio::StopAllAudioSources() {
  StopAudio(idleSource);
  StopAudio(fullThrottleSource);
}

void PM_Airplane_Audio::Frame() {
  if (!engineOn) {
    StopAllAudioSources();
    return;
  }
  engineVolume = zvMusicChannelManager::SoundCalculateSpaceVolume(Owner()->Position(), kRange);
  if (input) HandleAudio();
}

namespace {

void KeepPlaying(const Ref<AudioSource>& source) {
  // Play is called only on a silent source, because calling it each frame would start the loop
  // over and over.
  if (source && source->IsLive() && !source->IsPlaying()) source->Play();
}

}  // namespace

void PM_Airplane_Audio::HandleAudio() {
  const float throttle = Clamp01(input->stickyThrottle);
  finalVolumeValue = engineVolume * throttle;
  // At zero throttle the pitch is 1, and at full throttle maxPitchValue: half throttle with 1.2
  // gives 1.1.
  finalPitchValue = 1 + throttle * (maxPitchValue - 1);
  if (fullThrottleSource) {
    KeepPlaying(fullThrottleSource);
    fullThrottleSource->volume = finalVolumeValue;
    fullThrottleSource->pitch = finalPitchValue;
  }
  if (idleSource) {
    KeepPlaying(idleSource);
    // The idle loop ignores the throttle, so it still sounds when the other loop is at zero.
    idleSource->volume = engineVolume;
  }
}

}  // namespace game
