/*
 * A routine waits a random time, plays a random clip through the music channel manager, and
 * repeats. Picking up the carried object switches to the modified clips and dropping it switches
 * back, each with a play at once. isPlayingSound both marks the routine as running and ends it
 * when cleared.
 */
#include "game/environment/sound/play_sound_random.h"

#include "engine/audio/audio_clip.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/props/carried/carry_item.h"

namespace game {

ZV_DESCRIBE(zvPlaySoundRandom, "zvSoundV2") {
  ZV_FIELDS(soundClip, modifiedSoundClips, minInterval, maxInterval, defaultVolume, defaultPitch, isPlayingSound,
            useModified, carryObject, isActivePlaying, useRange, playRange, useCurve, soundCurve);
  ZV_OPERATIONS(PlayTheSound, StopSound);
}

void zvPlaySoundRandom::Created() { _chance = Random(std::hash<std::string>{}(Owner()->Label()) ^ Serial()); }

void zvPlaySoundRandom::Started() {
  if (carryObject) {
    carryObject->OnActivateItem.Add(this, &zvPlaySoundRandom::PickUpObject);
    carryObject->OnDeactivateItem.Add(this, &zvPlaySoundRandom::DropObject);
  }
  // A flag that is already set starts no repeat, which leaves only the plays that are asked for.
  if (!isPlayingSound) Start(Repeat());
}

Routine zvPlaySoundRandom::Repeat() {
  isPlayingSound = true;
  while (isPlayingSound) {
    // The wait comes first, so with the default intervals the first play falls 2 to 4 seconds
    // after the start.
    co_await Seconds(_chance.Range(minInterval, maxInterval));
    if (isActivePlaying) PlayTheSound();
  }
}

void zvPlaySoundRandom::PlayTheSound() {
  const List<Ref<AudioClip>>& clips = useModified ? modifiedSoundClips : soundClip;
  if (clips.IsEmpty()) return;
  const Ref<AudioClip>& clip = clips[_chance.Range(0, clips.Count())];
  // An empty slot skips this play; no other clip is tried.
  if (!clip) return;
  const Vec3 position = Owner()->Position();
  // A curve counts only together with a range. Without useRange, both are left to the manager.
  if (useRange && useCurve) {
    zvMusicChannelManager::SoundPlayOneTimeSpace(position, clip, defaultVolume, defaultPitch, playRange, soundCurve);
  } else if (useRange) {
    zvMusicChannelManager::SoundPlayOneTimeSpace(position, clip, defaultVolume, defaultPitch, playRange);
  } else {
    zvMusicChannelManager::SoundPlayOneTimeSpace(position, clip, defaultVolume, defaultPitch);
  }
}

void zvPlaySoundRandom::PickUpObject(const Ref<zvFrogPlayer>& /*frog*/) {
  // Without modified clips a pick-up changes nothing, and the ordinary ones go on while the object
  // is carried.
  if (modifiedSoundClips.IsEmpty()) return;
  useModified = true;
  PlayTheSound();
}

void zvPlaySoundRandom::DropObject(const Ref<zvFrogPlayer>& /*frog*/) {
  useModified = false;
  PlayTheSound();
}

}  // namespace game
