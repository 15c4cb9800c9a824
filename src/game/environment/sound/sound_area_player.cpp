/*
 * Zone callbacks start and stop one shared audio source. While it plays, each frame picks a ruling
 * zone, applies its filters and eases the volume towards its own. When the last active zone is
 * lost, a fade-out routine takes over, until it ends or UpdateSound calls it off. isPlaying and
 * _queueStop are set as opposites, so that either the frame or the fade drives the volume. A
 * second component mutes the source while the time of day stands still.
 */
#include "game/environment/sound/sound_area_player.h"

#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_source.h"
#include "game/environment/lighting/environment_manager.h"

namespace game {

ZV_DESCRIBE(zvSoundAreaPlayer, "zvSound") {
  ZV_FIELDS(audioSource, soundZoneParent, soundZones);
  ZV_OPERATIONS(UpdateSound);
}

ZV_DESCRIBE(zvSetVolumeByDayMovement, "zvSound") { ZV_FIELDS(soundAreaPlayer, targetVolume); }

void zvSoundAreaPlayer::ActivateZone() {
  LogInfo("START SOUND PLAYING {}", isPlaying ? "True" : "False");
  // Counting also refreshes _activeSoundZones, so a zone entered during play can rule from the
  // next frame.
  const int count = GetActiveZones();
  if (count == 0) return;
  LogInfo("ACTIVE ZONES {}", count);
  if (!isPlaying) UpdateSound();
}

void zvSoundAreaPlayer::DeactivateZone() {
  if (GetActiveZones() == 0) Start(FadeOut());
}

int zvSoundAreaPlayer::GetActiveZones() {
  // Filters a copy, because soundZones must keep the inactive zones for later counts.
  _activeSoundZones = soundZones;
  _activeSoundZones.RemoveWhere([](const Ref<zvSoundZone>& zone) { return !zone || !zone->isActive(); });
  return _activeSoundZones.Count();
}

void zvSoundAreaPlayer::UpdateSound() {
  isPlaying = true;
  _queueStop = false;
}

template <class Filter>
void zvSoundAreaPlayer::AddFilter(zvSoundFilterMask mask) {
  // A filter that the source lacks gets no entry, so a zone that asks for it changes nothing.
  if (const auto filter = audioSource->Get<Filter>()) _filtersByType.TryAdd(mask, filter);
}

void zvSoundAreaPlayer::Started() {
  if (soundZoneParent) {
    // AddUnique keeps a zone that was also listed by hand from being subscribed to twice below.
    for (const auto& zone : soundZoneParent->GetAllInChildren<zvSoundZone>()) soundZones.AddUnique(zone);
  }
  if (!audioSource) return;
  AddFilter<AudioLowPassFilter>(zvSoundFilterMask::LOWPASS);
  AddFilter<AudioHighPassFilter>(zvSoundFilterMask::HIGHPASS);
  AddFilter<AudioEchoFilter>(zvSoundFilterMask::ECHO);
  AddFilter<AudioChorusFilter>(zvSoundFilterMask::CHORUS);
  AddFilter<AudioDistortionFilter>(zvSoundFilterMask::DISTORTION);
  AddFilter<AudioReverbFilter>(zvSoundFilterMask::REVERB);
  for (const Ref<zvSoundZone>& zone : soundZones) {
    if (!zone) continue;
    zone->OnActivateZone.Add(this, &Self::ActivateZone);
    zone->OnDeactivateZone.Add(this, &Self::DeactivateZone);
  }
}

void zvSoundAreaPlayer::Frame() {
  constexpr float kEasingRate = 5;
  if (!isPlaying || !audioSource) return;
  if (!audioSource->IsPlaying()) audioSource->Play();
  FollowRulingZone();
  // Closes a share of the gap each frame: at 0.02 seconds a frame, 0.02 * 5 = 0.1, so from 0
  // towards 0.8 the first step reaches 0.08.
  SetActiveVolume(Lerp(_activeVolume, _activeVolumeTarget, Clock::Delta() * kEasingRate));
}

void zvSoundAreaPlayer::FollowRulingZone() {
  _activeSoundZones.RemoveWhere([](const Ref<zvSoundZone>& zone) { return !zone; });
  if (_activeSoundZones.IsEmpty()) return;
  // Tuples compare from left to right: an active zone beats an inactive one, then priority
  // decides, and volume only breaks ties. Priority 2 at volume 0.1 rules over priority 1 at 0.9.
  const auto rank = [](const Ref<zvSoundZone>& zone) {
    return std::tuple(zone->isActive(), zone->priority, zone->volume());
  };
  _activeSoundZones.Sort([&](const auto& a, const auto& b) { return rank(a) > rank(b); });

  zvSoundZone& ruler = *_activeSoundZones.First();
  for (const auto& [mask, filter] : _filtersByType) {
    if (filter) filter->SetEnabled(HasAny(ruler.audioSettings.filterMask, mask));
  }
  // Must come before volume(), which multiplies by the factor stored here. For an inactive zone
  // that factor is 0, so the sound eases out.
  ruler.UpdateVolume();
  _activeVolumeTarget = ruler.volume();
}

void zvSoundAreaPlayer::SetActiveVolume(float volume) {
  _activeVolume = Clamp01(volume);
  // Muting leaves _activeVolume alone, so the level keeps easing unheard and is there when the
  // mute ends.
  if (audioSource) audioSource->volume = audioSource->mute ? 0 : _activeVolume;
}

Routine zvSoundAreaPlayer::FadeOut() {
  constexpr float kVolumeStep = 0.05f;
  constexpr float kStepSeconds = 0.05f;
  constexpr float kSilenceBeforeStop = 3;
  _queueStop = true;
  isPlaying = false;
  while (_queueStop) {
    // Twenty steps of 0.05 take full volume to silence in about a second.
    SetActiveVolume(_activeVolume - kVolumeStep);
    if (_activeVolume <= 0) {
      co_await Seconds(kSilenceBeforeStop);
      // UpdateSound may have cleared the flag during the silence, in which case the source must
      // play on. Clearing it here ends the loop.
      if (std::exchange(_queueStop, false) && audioSource) audioSource->Stop();
    }
    co_await Seconds(kStepSeconds);
  }
}

void zvSetVolumeByDayMovement::Frame() {
  constexpr float kCheckInterval = 0.5f;
  constexpr float kMovingVolume = 0.6f;
  if (Clock::Now() - _lastCheck > kCheckInterval) {
    const float timeOfDay = zvEnvironmentManager::GetTimeOfDay();
    // Stores the new reading while comparing it with the last, so any change within the half
    // second counts as movement.
    targetVolume = std::exchange(_lastTimeOfDay, timeOfDay) != timeOfDay ? kMovingVolume : 0;
    _lastCheck = Clock::Now();
  }
  if (soundAreaPlayer && soundAreaPlayer->audioSource) soundAreaPlayer->audioSource->mute = targetVolume <= 0;
}

}  // namespace game
