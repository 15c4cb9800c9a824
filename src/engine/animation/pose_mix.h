#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// Sums up the weighted samples of one layer, channel by channel.
class PoseMix {
 public:
  void Reset(size_t channelCount) { _sums.assign(channelCount, {}); }

  void Add(size_t channel, Vec4 value, float weight, bool isRotation) {
    Sum& sum = _sums[channel];
    sum.value += value * (isRotation && glm::dot(value, sum.value) < 0 ? -weight : weight);
    sum.weight += weight;
  }

  /// Lays the mix over `below`, which shows through as far as the clips leave the channel alone.
  Vec4 Over(size_t channel, Vec4 below, float layerWeight, bool isRotation) const {
    const Sum& sum = _sums[channel];
    const float sign = isRotation && glm::dot(below, sum.value) < 0 ? -1.0f : 1.0f;
    return below * (1 - sum.weight * layerWeight) + sum.value * (sign * layerWeight);
  }

 private:
  struct Sum {
    Vec4 value{0};
    float weight = 0;
  };

  std::vector<Sum> _sums;
};

}  // namespace engine
