/*
 * Runs one looping music player whose volume follows the loudest source heard from any active
 * camera. UpdateVolume does this on each call: it starts the track when a source becomes audible,
 * adjusts it while it plays and stops it after a stretch of silence. MakePlayer has to come before
 * StartAudio, which without a player only logs and gives up.
 */
#include "game/environment/sound/music_channel.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "game/environment/sound/music_source.h"
#include "game/environment/viewpoints.h"

namespace game {

ZV_DESCRIBE(zvMusicChannel, "zvSound") {
  ZV_FIELDS(channelName, currentAudioTrack, audioTracks, frogTriggerStart, musicSources);
}

void zvMusicChannel::MakePlayer(const Ref<SceneObject>& beside) {
  const auto player = SceneObject::Create("MusicAudio", beside->Parent());
  player->SetPosition(beside->Position());
  source = player->Add<AudioSource>();
  source->mixer = Load<AudioMixer>("mixer");
  source->mixerVolume = "MusicVol";
}

void zvMusicChannel::StartAudio(float volume, float pitch) {
  // Restarts the silence count, so a channel started at volume 0 gets its five seconds before
  // UpdateVolume stops it.
  lastNoise = Clock::Now();
  audioVolume = volume;
  if (!audioTracks.HasIndex(currentAudioTrack) || !audioTracks[currentAudioTrack]) return;
  if (!source) {
    LogInfo("StartAudio ::failed {}", channelName);
    return;
  }
  source->clip = audioTracks[currentAudioTrack];
  source->volume = volume;
  source->pitch = pitch;
  source->loop = true;
  source->Play();
  isPlaying = true;
}

void zvMusicChannel::StopChannel() {
  if (!std::exchange(isPlaying, false)) return;
  LogInfo("StopChannel :: {}", channelName);
  if (source) source->Stop();
}

void zvMusicChannel::CycleChannel() {
  // With three tracks, index 2 goes to 3 and wraps to 0.
  if (++currentAudioTrack >= audioTracks.Count()) currentAudioTrack = 0;
  StartAudio(audioVolume, 1);
}

void zvMusicChannel::HouseKeeping() {
  musicSources.RemoveWhere([](const Ref<zvMusicSource>& each) { return !each; });
}

void zvMusicChannel::UpdateVolume() {
  constexpr float kLongestSilence = 5;
  // Has to run before the loop, which uses each source without checking it.
  HouseKeeping();
  float level = 0;
  float pitch = 1;
  for (const Ref<zvMusicSource>& musicSource : musicSources) {
    for (const Ref<SceneObject>& camera : ActiveCameraTransforms()) {
      level = std::max(level, musicSource->CalculateVolume(camera->Position()));
      pitch = std::max(pitch, musicSource->sourcePitch);
    }
  }

  if (isPlaying && source) {
    if (level > 0) lastNoise = Clock::Now();
    audioVolume = level;
    source->volume = level * masterVolume;
    source->pitch = pitch;
    if (Clock::Now() - lastNoise > kLongestSilence) StopChannel();
  } else if (level > 0) {
    // The stored level is 0 after a stop for silence, so the track then restarts silent and the
    // next update gives it the measured level.
    StartAudio(audioVolume * masterVolume, pitch);
    frogTriggerStart = false;
  }
}

}  // namespace game
