#pragma once

#include "game/vehicles/systems/vehicle_audio_player.h"

namespace game {

/// A looping playlist on the sources of a vehicle audio player: every source plays the track in use.
class zvHifiAudioPlayer : public zvVehicleAudioPlayer {
  ZV_TYPE(zvHifiAudioPlayer, zvVehicleAudioPlayer);

 public:
  bool startPlaying = false;
  List<Ref<AudioClip>> trackPlaylist;  ///< In playing order.
  int currentTrack = 0;
  Ref<AudioClip> currentTrackClip;
  float hifiVolume = 0.75f;

  bool isPlaying() const { return soundActive(); }
  void Initalize() override;
  /// Gives every source the track at `currentTrack`, wrapped to the first past the end; stops them all without one.
  void SetCurrentTrack();
  void Toggle();
  void ChangeTrack();

 protected:
  void UpdateAudio() override;
};

}  // namespace game
