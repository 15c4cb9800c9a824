#pragma once

#include "engine/math/rotation.h"

namespace engine {

/// How far one update of an animator carries its object.
struct RootMotion {
  Vec3 translation;           ///< In the world, in metres.
  Quat rotation = kIdentity;  ///< The object's new rotation is its old one times this.
  float seconds = 0;          ///< The length of the update.

  Vec3 Velocity() const { return seconds > 0 ? translation / seconds : kZero; }
};

/// A move and a turn about the upright axis, as seen from where they begin.
struct RootTravel {
  Vec3 offset;
  float yaw = 0;  ///< Degrees to the right, not wrapped.

  RootTravel Then(const RootTravel& next) const { return {offset + AngleAxis(yaw, kUp) * next.offset, yaw + next.yaw}; }
  RootTravel Reversed() const { return {AngleAxis(-yaw, kUp) * -offset, -yaw}; }
  void Add(const RootTravel& other, float weight) {
    offset += other.offset * weight;
    yaw += other.yaw * weight;
  }
};

}  // namespace engine
