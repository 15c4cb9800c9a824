#pragma once

#include <string>
#include <string_view>

#include "engine/object/object.h"
#include "engine/object/ordered_map.h"

namespace engine {

/// Named volumes, each turning a whole group of sources up or down.
class AudioMixer : public DataAsset {
  ZV_TYPE(AudioMixer, DataAsset);

 public:
  static constexpr float kSilence = -80;  ///< Decibels.

  /// In decibels: 0 leaves the group as it is. A name that the mixer lacks is logged, and reads as 0.
  float Volume(std::string_view name) const;
  void SetVolume(std::string_view name, float decibels);
  /// The volume as a factor.
  float Gain(std::string_view name) const;

 private:
  bool Knows(const std::string& name) const;

  OrderedMap<std::string, float> _volumes;
};

}  // namespace engine
