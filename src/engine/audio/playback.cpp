/*
 * Keeps a playback's clock and works out how its source sounds at the moment. Advance starts,
 * wraps or ends the run without needing a voice, and marks it Stopped when the source is gone.
 * Hear rebuilds the settings from source, mixer, listeners and filters, and needs a source that
 * still exists.
 */
#include "engine/audio/playback.h"

#include "engine/audio/audio_filters.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/object/scene_object.h"

namespace engine {
namespace {

// Stays above zero, so the clock keeps moving; a pitch that is not finite counts as 1.
float PitchOf(const AudioSource& source) {
  constexpr float kLowest = 0.01f;
  constexpr float kHighest = 10;
  return IsFinite(source.pitch) ? Clamp(source.pitch, kLowest, kHighest) : 1;
}

float LoudnessOf(const AudioSource& source) {
  if (source.mute || !IsFinite(source.volume)) return 0;
  return Clamp01(source.volume) * (source.mixer ? source.mixer->Gain(source.mixerVolume) : 1);
}

/// Halves as the distance doubles, and is tapered to reach nothing at the source's limit.
float FallOff(const AudioSource& source, float distance) {
  if (distance <= source.minDistance) return 1;
  if (distance >= source.maxDistance) return 0;
  // With limits 1 and 100, a distance of 2 gives 1/2 * 98/99, about 0.495. The tests above leave
  // only distances between the limits, so the two cannot be equal here.
  return source.minDistance / distance * InverseLerp(source.maxDistance, source.minDistance, distance);
}

/// Where `position` lies in the space of the listener nearest to it.
std::optional<Vec3> OffsetFromNearest(const List<Ref<AudioListener>>& listeners, Vec3 position) {
  std::optional<Vec3> nearest;
  for (const Ref<AudioListener>& listener : listeners) {
    if (!listener->IsLive()) continue;
    const Vec3 offset = listener->Owner()->DirectionToLocal(position - listener->Owner()->Position());
    if (!nearest || LengthSquared(offset) < LengthSquared(*nearest)) nearest = offset;
  }
  return nearest;
}

}  // namespace

void Playback::Advance(double realSeconds) {
  if (!source) state = State::Stopped;
  if (state != State::Playing) {
    // The time that has just passed came before the call of Play.
    if (state == State::Starting) state = State::Playing;
    return;
  }
  seconds += realSeconds * PitchOf(*source);
  if (seconds < waveform->Seconds()) return;
  // Keeps the overshoot, so a loop stays in time: 2.3 seconds into a 2 second clip becomes 0.3. A
  // step longer than the clip wraps as well.
  seconds = std::fmod(seconds, waveform->Seconds());
  if (!source->loop) state = State::Finished;
}

void Playback::Hear(const List<Ref<AudioListener>>& listeners) {
  // Starts afresh, so that a filter since disabled leaves nothing behind.
  settings = {.gain = LoudnessOf(*source), .pitch = PitchOf(*source), .loop = source->loop};
  if (const float blend = Clamp01(source->spatialBlend); blend > 0) {
    const std::optional<Vec3> offset = OffsetFromNearest(listeners, source->Owner()->Position());
    // With no listener the positional share is silent: a blend of 0.25 keeps three quarters of the
    // gain.
    settings.gain *= Lerp(1.0f, offset ? FallOff(*source, Length(*offset)) : 0, blend);
    settings.direction = Lerp(kForward, Normalized(offset.value_or(kZero)), blend);
  }
  for (const Ref<AudioFilter>& filter : source->GetAll<AudioFilter>()) {
    // AddTo overwrites its effect, so of two live filters of one type the later counts.
    if (filter->IsLive()) filter->AddTo(settings.effects);
  }
}

}  // namespace engine
