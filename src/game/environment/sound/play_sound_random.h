#pragma once

#include "game/prelude.h"

namespace game {

namespace zvInteraction {
class zvCarryItem;
}  // namespace zvInteraction
using zvInteraction::zvCarryItem;
class zvFrogPlayer;

/// Plays one of its clips now and then, at random intervals; another set while a frog carries its object.
class zvPlaySoundRandom : public Component {
  ZV_TYPE(zvPlaySoundRandom, Component);

 public:
  List<Ref<AudioClip>> soundClip;
  List<Ref<AudioClip>> modifiedSoundClips;  ///< While its carried object is held.
  float minInterval = 2;                    ///< Seconds between plays, at least.
  float maxInterval = 4;
  float defaultVolume = 0.6f;
  float defaultPitch = 1;
  bool isPlayingSound = false;  ///< The repeat is running.
  bool useModified = false;
  Ref<zvCarryItem> carryObject;
  bool isActivePlaying = true;  ///< Whether the repeat plays, or only keeps time.
  bool useRange = false;
  float playRange = 50;  ///< Metres, with `useRange`.
  bool useCurve = false;
  Curve soundCurve;  ///< Loudness over the range, with `useRange` and `useCurve`.

  void PlayTheSound();
  void PickUpObject(const Ref<zvFrogPlayer>& frog);
  void DropObject(const Ref<zvFrogPlayer>& frog);
  /// The wait under way still ends with a play.
  void StopSound() { isPlayingSound = false; }

 protected:
  void Created() override;
  void Started() override;
  void Disabled() override { StopSound(); }

 private:
  Routine Repeat();

  Random _chance;  ///< Its own, so that when a sound plays never changes what else chance decides.
};

}  // namespace game
