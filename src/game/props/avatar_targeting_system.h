#pragma once

#include "game/camera/avatar/ray_cast_profile.h"
#include "game/prelude.h"

namespace game {

/// Holds an avatar's aim target, and turns its aiming ray into the angles of a camera that looks along it.
class zvAvatarTargetingSystem {
 public:
  zvRayCastProfile rayCastProfile;
  bool hasTarget = false;

  const Vec3& targetPosition() const { return _targetPosition; }
  void SetTargetPosition(const Vec3& position) {
    _targetPosition = position;
    hasTarget = true;
  }

  // In degrees. A ray towards -z has a yaw of 0, and one that rises a positive pitch.
  float yaw() const { return Angle(-Level(), kForward) * -Sign(rayCastProfile.dir.x); }
  float pitch() const { return Degrees(std::atan2(rayCastProfile.dir.y, Length(Level()))); }

 private:
  Vec3 Level() const { return ProjectOnPlane(rayCastProfile.dir, kUp); }

  Vec3 _targetPosition;
};

}  // namespace game
