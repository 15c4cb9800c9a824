/*
 * Turns named decibel volumes into factors; reads and writes both go through Knows, which logs a
 * missing name.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/app/log.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(AudioMixer, "") { ZV_FIELDS(_volumes); }

float AudioMixer::Volume(std::string_view name) const {
  const std::string key(name);
  return Knows(key) ? _volumes.At(key) : 0;
}

void AudioMixer::SetVolume(std::string_view name, float decibels) {
  const std::string key(name);
  if (Knows(key)) _volumes.Set(key, decibels);
}

float AudioMixer::Gain(std::string_view name) const {
  const float decibels = Volume(name);
  // Twenty decibels are a factor of ten: -20 gives 0.1 and 0 gives 1. At kSilence it is exactly 0,
  // not 0.0001.
  return decibels > kSilence ? std::pow(10.0f, decibels / 20) : 0;
}

bool AudioMixer::Knows(const std::string& name) const {
  if (_volumes.Contains(name)) return true;
  LogWarning("The mixer {} has no volume named \"{}\"", Name(), name);
  return false;
}

}  // namespace engine
