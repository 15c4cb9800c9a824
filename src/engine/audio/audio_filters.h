#pragma once

#include "engine/audio/voice_settings.h"
#include "engine/object/component.h"

namespace engine {

/// While enabled, colours the sound of the sources on its object.
class AudioFilter : public Component {
  ZV_TYPE(AudioFilter, Component);

 public:
  virtual void AddTo(SoundEffects& effects) const = 0;
};

/// Muffles, as through a wall or under water.
class AudioLowPassFilter : public AudioFilter {
  ZV_TYPE(AudioLowPassFilter, AudioFilter);

 public:
  float cutoff = 1000;  ///< Hertz.

  void AddTo(SoundEffects& effects) const override { effects.lowPassCutoff = cutoff; }
};

/// Thins, as from a small loudspeaker.
class AudioHighPassFilter : public AudioFilter {
  ZV_TYPE(AudioHighPassFilter, AudioFilter);

 public:
  float cutoff = 1000;  ///< Hertz.

  void AddTo(SoundEffects& effects) const override { effects.highPassCutoff = cutoff; }
};

/// Adds fading repeats.
class AudioEchoFilter : public AudioFilter {
  ZV_TYPE(AudioEchoFilter, AudioFilter);

 public:
  float delay = 0.2f;  ///< Seconds between repeats, up to 0.6.
  float decay = 0.5f;  ///< How much of each repeat comes back again, 0 to 1.
  float wet = 0.5f;    ///< The loudness of what is added, 0 to 1.

  void AddTo(SoundEffects& effects) const override { effects.echo = {delay, decay, wet}; }
};

/// Adds a wavering copy.
class AudioChorusFilter : public AudioFilter {
  ZV_TYPE(AudioChorusFilter, AudioFilter);

 public:
  float rate = 0.8f;   ///< Hertz, up to 10.
  float depth = 0.2f;  ///< 0 to 1.
  float wet = 0.5f;    ///< The loudness of what is added, 0 to 1.

  void AddTo(SoundEffects& effects) const override { effects.chorus = {rate, depth, wet}; }
};

/// Roughens, as from an overdriven amplifier.
class AudioDistortionFilter : public AudioFilter {
  ZV_TYPE(AudioDistortionFilter, AudioFilter);

 public:
  float level = 0.5f;  ///< 0 to 1.

  void AddTo(SoundEffects& effects) const override { effects.distortion = {level}; }
};

/// Adds the ring of a room.
class AudioReverbFilter : public AudioFilter {
  ZV_TYPE(AudioReverbFilter, AudioFilter);

 public:
  float decayTime = 1.5f;  ///< Seconds, 0.1 to 20.
  float wet = 0.5f;        ///< The loudness of what is added, 0 to 1.

  void AddTo(SoundEffects& effects) const override { effects.reverb = {decayTime, wet}; }
};

}  // namespace engine
