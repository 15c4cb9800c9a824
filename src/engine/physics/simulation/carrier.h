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

  /// Where the simulation has it: for one that frames move, where the last step left it until a frame moves it again.
  const Pose& GetPose() const { return _pose; }
  /// The pose that it was last given, or else where the simulation has it.
  const Pose& Written() const { return _way.empty() ? _pose : _way.back().pose; }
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
  /// Is there at once for queries. Moved by code that runs in a step, it covers the way in the next step; moved by
  /// frames, the steps follow the way that the frames wrote, at their times. A long way is a teleport.
  void MoveTo(const Pose& pose);
  /// Forgets its motion, stays where it was last put, and leaves the simulation's list of movers.
  void Halt();

  /// Before anything runs in a step: one that frames move takes the place on their way that the end of this step
  /// reaches, where queries in the step find it, and the velocity that takes it there from where the last step left it.
  void Pursue();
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
  /// Takes the velocities that cover the way from `from` to `to` in `seconds`.
  void TakeTheWay(const Pose& from, const Pose& to, float seconds);

  btRigidBody _native{0, nullptr, nullptr};  ///< Stands at the centre of mass.
  Pose _pose;
  Vec3 _center;  ///< Of mass, in the pose's space.
  bool _isDynamic = false;
  bool _isMoving = false;

 private:
  /// A pose that frames wrote, and the game time of the frame.
  struct Mark {
    double seconds = 0;
    Pose pose;
  };

  /// Where its way is at the given game time: between the marks, and no further than the last.
  Pose OnTheWay(double seconds) const;
  void Place(const Pose& pose);

  Pose _stepped;  ///< Where the last step left it; during a step, where this one will.
  Pose _aim;      ///< Where this step takes one that frames move.
  /// The way that frames wrote, from the mark that the steps have passed last to the newest.
  std::vector<Mark> _way;
  /// Seconds that the steps follow the frames' way behind the time of their end: enough that the frames have
  /// written it by then, which takes one frame.
  float _lag = 0;
  bool _wasMovedInStep = false;
  bool _isSettingOut = false;  ///< From rest, until the step that gets it to the pose written first.
};

}  // namespace engine
