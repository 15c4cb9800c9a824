/*
 * Hands clips to the music channel manager as one-time sounds at the owner's position, at the
 * start or on request, without an audio source of its own.
 */
#include "game/environment/sound/sound_emitters.h"

#include "engine/audio/audio_clip.h"
#include "game/environment/sound/music_channel_manager.h"

namespace game {

ZV_DESCRIBE(zvBurstSoundEffect, "zvAudio") { ZV_FIELDS(soundClip, defaultVolume, defaultPitch, defaultRange); }
ZV_DESCRIBE(zvPlaySound, "zvAudio") {
  ZV_FIELDS(audioClip, playOnStart);
  ZV_OPERATIONS(PlaySound);
}
ZV_DESCRIBE(zvSoundLoop, "zvAudio") { ZV_FIELDS(id, audioClip, maxInstances); }

void zvBurstSoundEffect::Started() {
  // A missing clip needs no check, as the manager ignores such a request.
  zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), soundClip, defaultVolume, defaultPitch,
                                               defaultRange);
}

void zvPlaySound::Started() {
  if (playOnStart) PlaySound();
}

void zvPlaySound::PlaySound() {
  // Plays at the manager's default volume and pitch, both 1.
  if (audioClip) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), audioClip);
}

}  // namespace game
