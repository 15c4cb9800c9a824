/*
 * Plays a gun's sounds in answer to the gun's events, at the gun's position. The plain version
 * plays one clip an event. The looping version silences the shot clip and instead lets the trigger
 * event raise a flag, which LateFrame turns into a running or stopped loop and then lowers again.
 */
#include "game/weapons/guns/gun_audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/environment/sound/music_channel_manager.h"

namespace game {

ZV_DESCRIBE(zvGunAudio, "zvWeapons") { ZV_FIELDS(fireSound, dryFireSound, reloadSound, ejectShellSound); }
ZV_DESCRIBE(zvGunAudioLoop, "zvWeapons") { ZV_FIELDS(loopSource, soundRange, useSoundCurve, sndCurve); }

void zvGunAudio::Initialize() {
  // The gun sets gunSystem before it calls Init; without it nothing is subscribed and the
  // component stays silent.
  if (!gunSystem) return;
  gunSystem->OnDryFire.AddOnce(this, &zvGunAudio::PlayDryFire);
  gunSystem->OnReload.AddOnce(this, &zvGunAudio::PlayReload);
  // Through the virtual call, so that a looping gun's silence is what is subscribed.
  gunSystem->OnShoot.Add(this, [this] { PlayShot(); });
  gunSystem->OnEjectShell.AddOnce(this, &zvGunAudio::PlayEjectShell);
}

void zvGunAudio::Play(const Ref<AudioClip>& clip) const {
  if (clip) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), clip, 1, 1);
}

void zvGunAudioLoop::Initialize() {
  zvGunAudio::Initialize();
  if (gunSystem) gunSystem->OnTriggerHeld.AddOnce(this, &zvGunAudioLoop::TriggerHeld);
}

void zvGunAudioLoop::TriggerHeld() {
  if (!triggerHeld) StartSoundLoop();
  triggerHeld = true;
}

void zvGunAudioLoop::StartSoundLoop() {
  if (!loopSource || loopSource->IsPlaying()) return;
  // Starts silent, so that CalcVolume eases the loop in from zero.
  loopSource->volume = 0;
  loopSource->Play();
}

void zvGunAudioLoop::StopSoundLoop() {
  if (!loopSource || !loopSource->IsPlaying()) return;
  loopSource->volume = 0;
  loopSource->Stop();
}

float zvGunAudioLoop::CalcVolume() {
  const Vec3 at = Owner()->Position();
  const float target = useSoundCurve ? zvMusicChannelManager::SoundCalculateSpaceVolume(at, soundRange, sndCurve)
                                     : zvMusicChannelManager::SoundCalculateSpaceVolume(at, soundRange);
  const float current = loopSource ? loopSource->volume : 0;
  // Moves by the frame's share of the gap: from 0 towards 1 with a delta of 0.02, the volume
  // becomes 0.02, then 0.0396.
  return current + (target - current) * Clock::Delta();
}

void zvGunAudioLoop::LateFrame() {
  if (triggerHeld) {
    StartSoundLoop();
    if (loopSource) loopSource->volume = CalcVolume();
  } else {
    StopSoundLoop();
  }
  // Lowered each frame, so the loop lasts only while the gun reports a pull every frame; one frame
  // without it stops the sound.
  triggerHeld = false;
}

}  // namespace game
