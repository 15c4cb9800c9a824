#pragma once

#include "game/prelude.h"
#include "game/props/controllers/prop_controller.h"

namespace game {

class zvHifiAudioPlayer;
class zvSoundOnImpact;

/// Sounds a prop when it is picked up, dropped and thrown, once each, where it is.
class zvAudioPropController : public zvPropController {
  ZV_TYPE(zvAudioPropController, zvPropController);

 public:
  Ref<AudioClip> pickupSound;  ///< Any of the three may be empty, and then plays nothing.
  Ref<AudioClip> dropSound;
  Ref<AudioClip> throwSound;
  float volume = 1;

  void Init() override;
  void OnAttachProp(const Ref<zvPropFixingAsset>& fixing) override;
  void OnReleaseProp() override;
  virtual void PlayPickupSound();
  virtual void PlayReleaseSound();
  virtual void PlayThrowSound();

 protected:
  void PlayOnce(const Ref<AudioClip>& clip) const;
};

/// Also voices the use of another controller of the same prop.
class zvToolAudioPropController : public zvAudioPropController {
  ZV_TYPE(zvToolAudioPropController, zvAudioPropController);

 public:
  Ref<AudioClip> actionSound;
  Ref<zvPropController> actionController;  ///< Whose use it voices; may be empty.

  void Init() override;
  virtual void PlayActionSound();
};

/// A tool that also sounds when it is put away after use.
class zvDeviceAudioPropController : public zvToolAudioPropController {
  ZV_TYPE(zvDeviceAudioPropController, zvToolAudioPropController);

 public:
  Ref<AudioClip> closeSound;

  void Init() override;
  virtual void PlayCloseSound();
};

/// The portable spawner's sounds.
class zvFAPSPortableAudioPropController : public zvToolAudioPropController {
  ZV_TYPE(zvFAPSPortableAudioPropController, zvToolAudioPropController);

 public:
  Ref<AudioClip> closeSound;

  void Init() override;
  virtual void PlayCloseSound();
};

/// The remote view's sounds.
class zvTaranisAudioPropController : public zvToolAudioPropController {
  ZV_TYPE(zvTaranisAudioPropController, zvToolAudioPropController);

 public:
  Ref<AudioClip> closeSound;

  void Init() override;
  virtual void PlayCloseSound();
};

/// A glow stick's sounds.
class zvGlowStickAudioPropController : public zvToolAudioPropController {
  ZV_TYPE(zvGlowStickAudioPropController, zvToolAudioPropController);
};

/// A melee weapon's sounds: its swing is its use.
class zvMeleeAudioPropController : public zvToolAudioPropController {
  ZV_TYPE(zvMeleeAudioPropController, zvToolAudioPropController);
};

/// A microphone: sounds once when picked up, and on each knock from then on.
class zvMicAudioPropController : public zvToolAudioPropController {
  ZV_TYPE(zvMicAudioPropController, zvToolAudioPropController);

 public:
  Ref<zvSoundOnImpact> soundOnImpact;

  void OnAttachProp(const Ref<zvPropFixingAsset>& fixing) override;
  void OnReleaseProp() override;
};

/// Sounds of use and of a throw, for callers that ask.
class zvAudioPropControllerComponent : public zvPropController {
  ZV_TYPE(zvAudioPropControllerComponent, zvPropController);

 public:
  Ref<AudioClip> useSound;
  Ref<AudioClip> throwSound;

  virtual void PlayUseSound();
  virtual void PlayThrowProp();
};

/// What the holder of a music player asks of it.
class zvAudioPlayerInput : public Record {
  ZV_TYPE(zvAudioPlayerInput, Record);

 public:
  bool toggle = false;  ///< Switch playing on or off.
  bool track = false;   ///< Go to the next track.

  virtual void Reset() { toggle = track = false; }
};

/// A portable music player: Shoot starts and stops it, Attack skips to the next track while it plays.
class zvAudioPlayerPropController : public zvPropController {
  ZV_TYPE(zvAudioPlayerPropController, zvPropController);

 public:
  Ref<zvHifiAudioPlayer> audioPlayer;

  /// Made on first use.
  virtual zvAudioPlayerInput& input();
  void ProcessInput(const Ref<zvPlayer>& player) override;

 private:
  std::shared_ptr<zvAudioPlayerInput> _input;
};

/// What the holder of a microphone asks of it.
class zvMicInput : public Record {
  ZV_TYPE(zvMicInput, Record);

 public:
  bool press = false;

  virtual void Reset() { press = false; }
};

/// A microphone's controller; it reads no action.
class zvMicPropController : public zvPropController {
  ZV_TYPE(zvMicPropController, zvPropController);

 public:
  zvMicInput& input();

 private:
  std::shared_ptr<zvMicInput> _input;
};

}  // namespace game
