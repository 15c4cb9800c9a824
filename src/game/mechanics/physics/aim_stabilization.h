#pragma once

#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

/// The tuning of a torque that turns a body's forward and up axes towards two directions.
///
/// Each call adds torque once. All vectors are in world space, and a target's length scales the torque.
struct zvAimStabilization {
  ZV_STRUCT(zvAimStabilization);

  float vStabilizationSpeed = 8;  ///< Squared, the strength of the up correction.
  float vStability = 1;           ///< How far ahead it looks along the spin, which damps it.
  float fStabilizationSpeed = 8;  ///< The same two for the forward correction.
  float fStability = 1;

  void Stabilize(const Ref<RigidBody>& body, const Vec3& fwd, const Vec3& up) const;
  /// A `pwr` above zero replaces the strength of the up correction.
  void Stabilize(const Ref<RigidBody>& body, const Vec3& fwd, const Vec3& up, const Vec3& bodyForward,
                 const Vec3& bodyUp, ForceMode fMode = ForceMode::Acceleration, float pwr = -1) const;
  void StabilizeFwd(const Ref<RigidBody>& body, const Vec3& fwd) const;
  void StabilizeFwd(const Ref<RigidBody>& body, const Vec3& fwd, const Vec3& bodyForward) const;
  void StabilizeUp(const Ref<RigidBody>& body, const Vec3& up, const Vec3& bodyUp) const;
  void CloneValues(const zvAimStabilization& other) { *this = other; }
};

}  // namespace game
