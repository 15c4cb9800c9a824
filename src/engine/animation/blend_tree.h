#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// What a state plays: one clip, a blend of smaller trees along one or two parameters, or nothing.
struct BlendTree {
  ZV_STRUCT(BlendTree);

  /// A leaf, and how much of the whole it makes up.
  struct Share {
    const BlendTree* leaf;
    float weight;
  };

  Ref<AnimationClip> clip;
  float speed = 1;  ///< Of the clip. Above zero.
  /// Synced clips stretch to a common length, so that their footfalls agree. The others keep their own time.
  bool synced = true;
  std::string x;  ///< The parameter that blends the children.
  std::string y;  ///< The second one, for a 2D tree.
  List<BlendTree> children;
  List<float> at;  ///< Where this lies in its parent: [x] or [x, y].

  // Worked out by the machine.
  int xIndex = -1;
  int yIndex = -1;
  Vec2 place;
  std::vector<int> channelOfTrack;

  /// Adds the leaves that count at these parameter values; their weights add up to `weight` at most.
  void CollectShares(std::span<const float> parameters, float weight, std::vector<Share>& shares) const;
};

}  // namespace engine
