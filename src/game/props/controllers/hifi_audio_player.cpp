/*
 * Plays one playlist track on all the sources of a vehicle audio player together. Initalize sets
 * the on/off state, loads the track and brings each source into line; later, ChangeTrack moves the
 * index on and leaves the wrapping to SetCurrentTrack.
 */
#include "game/props/controllers/hifi_audio_player.h"

#include "engine/audio/audio_source.h"

namespace game {

ZV_DESCRIBE(zvHifiAudioPlayer, "zvProps") {
  ZV_FIELDS(startPlaying, trackPlaylist, currentTrack, hifiVolume);
  ZV_OPERATIONS(SetCurrentTrack, Toggle, ChangeTrack);
}

void zvHifiAudioPlayer::Initalize() {
  zvVehicleAudioPlayer::Initalize();
  SetSoundActive(startPlaying);
  // Comes before the loop, so that the sources have their clip when Play is called.
  SetCurrentTrack();
  for (const auto& audio : audioList) {
    if (!audio || !audio->source) continue;
    if (isPlaying() && !audio->source->IsPlaying()) {
      audio->source->Play();
    } else if (!isPlaying() && audio->source->IsPlaying()) {
      // A silent player's step stops every source from the next frame on, so holding its place would not last.
      audio->source->Stop();
    }
  }
}

void zvHifiAudioPlayer::SetCurrentTrack() {
  if (!trackPlaylist.IsEmpty()) {
    // With 3 tracks, ChangeTrack takes index 2 to 3, which becomes 0 here.
    if (currentTrack >= trackPlaylist.Count() || currentTrack < 0) currentTrack = 0;
    currentTrackClip = trackPlaylist[currentTrack];
    if (currentTrackClip) {
      for (const auto& audio : audioList) {
        if (audio && audio->source) audio->source->clip = currentTrackClip;
      }
      return;
    }
  }
  // Reached with an empty playlist and also when the chosen entry is null.
  StopAllAudioSources();
}

void zvHifiAudioPlayer::UpdateAudio() {
  zvVehicleAudioPlayer::UpdateAudio();
  if (ended || !isPlaying()) return;
  for (const auto& audio : audioList) {
    if (audio) audio->UpdateAudio(hifiVolume);
  }
}

void zvHifiAudioPlayer::Toggle() { SetSoundActive(!isPlaying()); }

void zvHifiAudioPlayer::ChangeTrack() {
  ++currentTrack;
  SetCurrentTrack();
}

}  // namespace game
