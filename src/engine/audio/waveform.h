#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Decoded sound.
struct Waveform {
  std::vector<int16_t> samples;  ///< Left and right alternate when there are two channels.
  int channels = 1;              ///< 1 or 2.
  int sampleRate = 44100;

  float Seconds() const { return static_cast<float>(samples.size() / channels) / sampleRate; }
};

/// Decodes the bytes of a WAV file; none when they are not one.
std::optional<Waveform> DecodeWav(std::string_view bytes);

}  // namespace engine
