/*
 * Starts and stops runs of a clip by making Playback objects and handing them to Audio. The source
 * shares the newest one and reads its state and time from there; enabling may start a run, and
 * disabling ends it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/playback.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(AudioSource, "") {
  describe.Order(-1000);  // Enabled before the components that play it from their own Created or Enabled.
  ZV_FIELDS(clip, loop, mute, playOnEnable, mixer, mixerVolume);
  ZV_FIELDS_IN(kLoudness, volume, pitch);
  ZV_FIELDS_IN(kShares, spatialBlend);
  ZV_FIELDS_IN(kLengths, minDistance, maxDistance);
  ZV_OPERATIONS(Play, Stop);
}

void AudioSource::Play() {
  // A restart gets a Playback of its own, so the old one has to be marked Stopped first.
  Stop();
  if (!clip || clip->Length() == 0 || !IsEnabled() || !Owner()->IsActive() || IsDoomed()) return;
  _playback = std::make_shared<Playback>(Playback{.source = this, .waveform = clip->GetWaveform()});
  Audio::Get().Add(_playback);
}

void AudioSource::Stop() {
  // Only marks the run; one that has Finished keeps that state.
  if (IsPlaying()) _playback->state = Playback::State::Stopped;
}

bool AudioSource::IsPlaying() const { return _playback && _playback->IsPlaying(); }

float AudioSource::Time() const { return IsPlaying() ? static_cast<float>(_playback->seconds) : 0; }

void AudioSource::Enabled() {
  if (playOnEnable) Play();
}

}  // namespace engine
