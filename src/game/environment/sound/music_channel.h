#pragma once

#include "game/prelude.h"

namespace game {

class zvMusicSource;

/// A looping player that is as loud as the loudest of its sources, heard from the cameras.
struct zvMusicChannel {
  ZV_STRUCT(zvMusicChannel);

  /// Makes the player, as a sibling of `beside`.
  void MakePlayer(const Ref<SceneObject>& beside);
  void StartAudio(float volume, float pitch);
  void StopChannel();
  /// Starts the next track.
  void CycleChannel();
  void AddSource(const Ref<zvMusicSource>& musicSource) { musicSources.Add(musicSource); }
  /// Forgets the sources that are gone.
  void HouseKeeping();
  /// Starts the channel when it can be heard, and stops it after five silent seconds.
  void UpdateVolume();

  std::string channelName = "channel";
  int currentAudioTrack = 0;
  List<Ref<AudioClip>> audioTracks;
  bool frogTriggerStart = true;  ///< Waits to be heard before it starts.
  List<Ref<zvMusicSource>> musicSources;

  float audioVolume = 0;
  float masterVolume = 0.9f;
  bool isPlaying = false;
  Ref<AudioSource> source;
  float lastNoise = 0;  ///< Game time.
};

}  // namespace game
