#pragma once

#include <array>

#include "engine/physics/joint.h"
#include "engine/physics/simulation/solver.h"

namespace engine {

/// What any kind of joint comes down to, in metres and degrees along the joint's axes.
struct JointRules {
  Vec3 secondaryAxis = kUp;
  std::array<JointMotion, 3> linear{};
  std::array<JointMotion, 3> angular{};
  float minDistance = 0;  ///< Over the limited axes together.
  float maxDistance = 0;
  LimitSpring distanceSpring;
  float lowTwist = 0;
  float highTwist = 0;
  LimitSpring twistSpring;
  Vec2 swing;  ///< About y and z.
  LimitSpring swingSpring;
  JointDrive drive;
  Quat targetRotation = kIdentity;
  float motorVelocity = 0;  ///< About x.
  float motorForce = 0;
  bool isLimb = false;

  bool operator==(const JointRules&) const = default;
};

/// The simulated side of a `Joint`.
class Link {
 public:
  explicit Link(Joint& joint) : joint(joint) {}
  ~Link();

  void Enter();
  void Leave();
  void TakeRestPose();
  bool HasRestPose() const { return _hasRestPose; }
  /// Where the joint's anchor lies in the rest pose, in the connected object's space.
  Vec3 RestAnchor() const { return Vec3(_restMatrix * Vec4(joint.anchor, 1)); }
  float TwistAngle() const;

  // A step, in order.

  /// Reads the joint's fields and finds its bodies.
  void BeginStep();
  /// Whether it holds a dynamic body in this step; one between bodies that only go where they are put does nothing.
  bool MayHold() const;
  /// If either end moves, the other must not sleep.
  void SpreadWaking();
  void AddRows(Solver& solver, float seconds);
  void SumImpulses();
  /// Answers whether it moved a body.
  bool Project();
  bool IsOverloaded() const;

  Joint& joint;
  // Both null while it holds nothing. Valid from BeginStep until the callbacks.
  Body* own = nullptr;
  Body* other = nullptr;
  Vec3 force;
  Vec3 torque;

 private:
  /// Each kind of row keeps its impulse in a place of its own.
  enum Slot {
    kLinear = 0,
    kFar = 3,
    kNear,
    kTwistLow,
    kTwistHigh,
    kSwing,
    kDrive = kSwing + 2,
    kMotor = kDrive + 3,
    kSlots
  };

  /// All that decides what the joint does; a change wakes its bodies.
  struct Setup {
    JointRules rules;
    Vec3 anchor, connectedAnchor, axis;

    bool operator==(const Setup&) const = default;
  };

  void FindBodies();
  void WakeBodies();
  bool IsSolved() const;
  Pose OwnFrame() const;
  Pose OtherFrame() const;
  void AddLinearRows(const Pose& ownFrame, const Pose& otherFrame);
  void AddTwistRows(float angle, const Vec3& axis);
  void AddSwingRows(const Quat& swing, const Quat& frame);
  void AddDriveRows(const Quat& relative, const Quat& frame);
  void AddLock(int slot, Row row, float error);
  /// `room` is how far the row may go backwards; it is negative beyond the limit.
  void AddLimit(int slot, Row row, float room, const LimitSpring& spring);
  void Add(int slot, Row row);

  Ref<RigidBody> _ownBody;
  Setup _setup;
  Mat4 _restMatrix{1};  ///< From the object's space to the connected one's.
  Quat _restRotation = kIdentity;
  Quat _axes = kIdentity;  ///< From the joint's axes to the object's.
  bool _hasRestPose = false;
  bool _isToWorld = true;
  bool _isEntered = false;
  bool _loadIsOld = true;
  int _jumps = 0;

  Solver* _solver = nullptr;
  float _seconds = 0;
  int _iterations = 0;  ///< For its rows in this substep.
  uint32_t _usedSlots = 0;
  std::array<float, kSlots> _impulses{};
  std::array<Vec3, kSlots> _directions;
};

}  // namespace engine
