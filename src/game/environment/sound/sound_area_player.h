#pragma once

#include "game/environment/sound/sound_zone.h"
#include "game/prelude.h"

namespace game {

/// A looping sound that takes its volume and filters from the most important of its active zones.
class zvSoundAreaPlayer : public Component {
  ZV_TYPE(zvSoundAreaPlayer, Component);

 public:
  Ref<AudioSource> audioSource;
  Ref<SceneObject> soundZoneParent;  ///< The zones on and below it are added at the start.
  List<Ref<zvSoundZone>> soundZones;
  bool isPlaying = false;

  float activeVolume() const { return _activeVolume; }
  virtual void ActivateZone();
  virtual void DeactivateZone();
  /// Looks again which zones are active, and answers how many.
  int GetActiveZones();
  /// Plays, and calls off any fade-out.
  void UpdateSound();

 protected:
  void Started() override;
  void Frame() override;

 private:
  template <class Filter>
  void AddFilter(zvSoundFilterMask mask);
  void FollowRulingZone();
  void SetActiveVolume(float volume);
  Routine FadeOut();

  OrderedMap<zvSoundFilterMask, Ref<Component>> _filtersByType;
  List<Ref<zvSoundZone>> _activeSoundZones;
  float _activeVolume = 0;
  float _activeVolumeTarget = 0;
  bool _queueStop = false;
};

/// Lets an area player be heard only while the time of day is moving.
class zvSetVolumeByDayMovement : public Component {
  ZV_TYPE(zvSetVolumeByDayMovement, Component);

 public:
  Ref<zvSoundAreaPlayer> soundAreaPlayer;
  float targetVolume = 0;

 protected:
  void Frame() override;

 private:
  float _lastTimeOfDay = 0.5f;
  float _lastCheck = 0;
};

}  // namespace game
