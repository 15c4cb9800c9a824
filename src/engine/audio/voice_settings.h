#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace engine {

/// What the filters on a source's object ask for; the filter components give the units.
struct SoundEffects {
  struct Echo {
    float delay, decay, wet;
    bool operator==(const Echo&) const = default;
  };
  struct Chorus {
    float rate, depth, wet;
    bool operator==(const Chorus&) const = default;
  };
  struct Distortion {
    float level;
    bool operator==(const Distortion&) const = default;
  };
  struct Reverb {
    float decayTime, wet;
    bool operator==(const Reverb&) const = default;
  };

  std::optional<float> lowPassCutoff;
  std::optional<float> highPassCutoff;
  std::optional<Echo> echo;
  std::optional<Chorus> chorus;
  std::optional<Distortion> distortion;
  std::optional<Reverb> reverb;

  bool operator==(const SoundEffects&) const = default;
};

/// How a sound reaches the ear in this frame.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  Vec3 direction;  ///< Where it comes from in the listener's space; zero for everywhere.
  SoundEffects effects;
};

}  // namespace engine
