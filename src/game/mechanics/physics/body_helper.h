#pragma once

#include "game/mechanics/physics/aim_stabilization.h"
#include "game/prelude.h"

namespace game {

/// Steers one rigid body to a pose: there in one step by its velocity, and round by torque.
///
/// Vectors are in world space unless said otherwise. Without a body, steering does nothing.
class zvBodyHelper : public Component {
  ZV_TYPE(zvBodyHelper, Component);

 public:
  bool useCustomLocalVectors = false;  ///< Steers `localForward` and `localUp` in place of the body's own axes.
  Vec3 localForward;
  Vec3 localUp;
  float lerpSpeed = 45;         ///< For derived classes.
  Ref<RigidBody> overrideBody;  ///< Used when the object has no body of its own.
  zvAimStabilization stabilization;
  Vec3 heldTargetPosition;  ///< What the last steering step aimed at.

  Ref<RigidBody> body();
  void SetBody(const Ref<RigidBody>& body) { _body = body; }
  bool kinematic() const { return _kinematic; }
  void SetKinematic(bool kinematic);

  virtual Vec3 position();
  Vec3 forward() { return BodyObject()->Forward(); }
  Vec3 up() { return BodyObject()->Up(); }
  Vec3 velocity();
  void SetVelocity(const Vec3& velocity);
  /// The centre of mass.
  Vec3 centerPosition();
  void SetCenterPosition(const Vec3& center);

  /// Places the body at once when `immediate` or kinematic, and otherwise takes one steering step.
  void MoveTo(const Vec3& position, const Vec3& fwd, const Vec3& up, bool immediate = false);
  void MoveToTransform(const Ref<SceneObject>& target, bool immediate = false);
  /// One steering step, meant for a physics step.
  void MoveToPosition(const Vec3& position, const Vec3& fwd, const Vec3& up);
  /// The same, turning two given world axes of the body.
  void MoveToPosition(const Vec3& position, const Vec3& fwd, const Vec3& up, const Vec3& customFwd,
                      const Vec3& customUp);

  void Stabilize(const Vec3& fwd, const Vec3& up);
  void Stabilize(const Vec3& fwd, const Vec3& up, const Vec3& customFwd, const Vec3& customUp);
  /// `lFwd` and `lUp` are in the body's own space.
  void StabilizeLocal(const Vec3& fwd, const Vec3& up, const Vec3& lFwd, const Vec3& lUp);

 protected:
  void UpdateKinematicValue();

 private:
  /// The body's object, or without a body its own.
  Ref<SceneObject> BodyObject();
  void Place(const Vec3& position, const Quat& rotation);
  void HeadFor(const Vec3& position);

  bool _kinematic = false;
  Ref<RigidBody> _body;
};

/// A body of an alligator.
class zvAlligatorBodyHelper : public zvBodyHelper {
  ZV_TYPE(zvAlligatorBodyHelper, zvBodyHelper);
};

/// A body of a shark.
class zvSharkBodyHelper : public zvBodyHelper {
  ZV_TYPE(zvSharkBodyHelper, zvBodyHelper);
};

/// The body of a railway carriage.
class zvTrainBody : public zvBodyHelper {
  ZV_TYPE(zvTrainBody, zvBodyHelper);
};

}  // namespace game
