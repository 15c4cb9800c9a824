#pragma once

#include "engine/animation/skeleton.h"

namespace engine {

/// An arm or a leg: two bones with a hinge between them, and the hand or foot at their end.
struct TwoBoneLimb {
  /// Where the hinge should point.
  struct Bend {
    Vec3 whenStraight;  ///< A direction, for a limb whose pose does not tell.
    Vec3 goal;          ///< A point in the world.
    float goalWeight = 0;
  };

  /// The limb of the two bones above `end`.
  static TwoBoneLimb EndingAt(const Ref<SceneObject>& end);

  Ref<SceneObject> upper;
  Ref<SceneObject> lower;
  Ref<SceneObject> end;

  bool IsWhole() const { return upper && lower && end; }
  float Length() const;
  /// Brings the end as near to `goal` as it reaches. The end keeps its local rotation.
  void Reach(Skeleton& skeleton, Vec3 goal, const Bend& bend) const;
};

}  // namespace engine
