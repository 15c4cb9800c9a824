#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"

namespace game {

/// Plays its clip once where it stands, on its first frame: a whoosh, a bang.
class zvBurstSoundEffect : public Component {
  ZV_TYPE(zvBurstSoundEffect, Component);

 public:
  Ref<AudioClip> soundClip;
  float defaultVolume = 0.6f;
  float defaultPitch = 1;
  float defaultRange = 70;  ///< Metres.

 protected:
  void Started() override;
};

/// Plays its clip where it stands when asked, or on its first frame.
class zvPlaySound : public Component {
  ZV_TYPE(zvPlaySound, Component);

 public:
  Ref<AudioClip> audioClip;
  bool playOnStart = false;

  void PlaySound();

 protected:
  void Started() override;
};

/// A looping sound by name, with how many may play at once.
class zvSoundLoop : public zvScriptableObject {
  ZV_TYPE(zvSoundLoop, zvScriptableObject);

 public:
  std::string id;
  Ref<AudioClip> audioClip;
  int maxInstances = 1;
};

}  // namespace game
