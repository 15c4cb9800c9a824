#pragma once

#include "game/prelude.h"
#include "game/weapons/guns/gun_system.h"

namespace game {

/// A gun's one-shot sounds: firing, dry firing, reloading and casings.
class zvGunAudio : public zvGunSystemComponent {
  ZV_TYPE(zvGunAudio, zvGunSystemComponent);

 public:
  Ref<AudioClip> fireSound;
  Ref<AudioClip> dryFireSound;
  Ref<AudioClip> reloadSound;
  Ref<AudioClip> ejectShellSound;

  void Initialize() override;
  virtual void PlayShot() { Play(fireSound); }
  void PlayDryFire() { Play(dryFireSound); }
  void PlayReload() { Play(reloadSound); }
  void PlayEjectShell() { Play(ejectShellSound); }

 protected:
  void Play(const Ref<AudioClip>& clip) const;
};

/// A gun whose firing is one loop that sounds while the trigger is held, in place of a sound a shot.
class zvGunAudioLoop : public zvGunAudio {
  ZV_TYPE(zvGunAudioLoop, zvGunAudio);

 public:
  Ref<AudioSource> loopSource;
  float soundRange = 50;  ///< Metres.
  bool useSoundCurve = false;
  Curve sndCurve;  ///< Loudness over the share of the range.
  bool triggerHeld = false;

  void Initialize() override;
  void PlayShot() override {}
  void TriggerHeld();
  void StartSoundLoop();
  void StopSoundLoop();
  /// Eases the loop's volume towards what reaches the nearest camera.
  float CalcVolume();

 protected:
  void LateFrame() override;
};

}  // namespace game
