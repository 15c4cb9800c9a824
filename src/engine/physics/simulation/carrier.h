#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

#include "engine/physics/simulation/pose.h"

namespace engine {

class Fixture;

/// Something that fixtures move with. By itself it goes where it is put, and shows the solver how fast it went.
class Carrier {
 public:
  Carrier();

  const Pose& GetPose() const { return _pose; }
  bool IsDynamic() const { return _isDynamic; }
  /// Awake, if dynamic; otherwise under way.
  bool IsMoving() const { return _isMoving; }

  Vec3 WorldCenter() const { return FromBullet(_native.getWorldTransform().getOrigin()); }
  Vec3 Velocity() const { return FromBullet(_native.getLinearVelocity()); }
  Vec3 Spin() const { return FromBullet(_native.getAngularVelocity()); }
  Vec3 PointVelocity(const Vec3& point) const { return Velocity() + Cross(Spin(), point - WorldCenter()); }
  btRigidBody& Native() { return _native; }

  /// Goes there without passing the places between.
  void Teleport(const Pose& pose);
  /// Is there at once for queries, and covers the way in the next step. A long way is a teleport.
  void MoveTo(const Pose& pose);
  /// Forgets its motion, and leaves the simulation's list of movers.
  void Halt();

  /// Works out the velocity for the coming step, and answers whether there is any.
  bool BeginMotion();
  /// Takes the pose that it has `seconds` before the end of the step.
  void PlaceBeforeArrival(float seconds);
  /// Whether its places between matter: it has colliders that meet things, or is jointed to a dynamic body.
  bool IsFeltOnTheWay() const;

  std::vector<Fixture*> fixtures;
  bool isJointedToDynamic = false;  ///< In this step.

 protected:
  /// Takes the fixtures along, but not their bounds.
  void SetPose(const Pose& pose);
  void SetVelocities(const Vec3& velocity, const Vec3& spin);
  /// Whether the way it was moved since the last step is covered at the speed of the frames that moved it.
  bool FollowsFrames() const;
  /// Takes the velocities that cover the way from where the last step left it to its pose.
  void TakeTheWay();

  btRigidBody _native{0, nullptr, nullptr};  ///< Stands at the centre of mass.
  Pose _pose;
  Vec3 _center;  ///< Of mass, in the pose's space.
  bool _isDynamic = false;
  bool _isMoving = false;

 private:
  Pose _stepped;  ///< Where the last step left it; during a step, where this one will.
  bool _wasMoved = false;
  bool _wasMovedInStep = false;
  bool _followsFrames = false;
};

}  // namespace engine
