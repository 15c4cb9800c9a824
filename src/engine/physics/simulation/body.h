#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/carrier.h"

namespace engine {

/// The simulated side of a `RigidBody`.
class Body final : public Carrier {
 public:
  explicit Body(RigidBody& component) : component(component) {}
  ~Body();

  /// Null unless the component is there and in the simulation.
  static Body* Of(const Ref<RigidBody>& component);
  /// The nearest enabled body at or above `object`, active or not.
  static Ref<RigidBody> FindAbove(Ref<SceneObject> object);

  // Keeping up with the component and its object.

  bool IsSimulated() const { return _object != nullptr; }
  SceneObject& Object() const { return *_object; }
  /// The object's, as of the last sync.
  const Vec3& Scale() const { return _scale; }
  void Enter();
  void Leave();
  void ObjectMoved();
  void SettingsChanged();
  /// Takes over a change of the kinematic flag.
  void SwitchMotion();
  void RegroupFixtures();
  void SyncPose();
  void SyncMass();

  // What game code does to it.

  /// Writes the given parts of the pose to the body and its object. A kinematic body may `travel` there.
  void Place(std::optional<Vec3> position, std::optional<Quat> rotation, bool travel);
  void SetMotion(const Vec3& velocity, const Vec3& spin);
  /// Holds an acceleration, or a change of velocity, for the next step.
  void Push(const Vec3& linear, const Vec3& angular, bool isInstant);
  Vec3 Center() const { return _center; }
  Vec3 Inertia() const { return _inertia; }
  Vec3 TorqueToSpin(const Vec3& torque) const;

  // Sleep.

  bool IsAwake() const { return _isDynamic && _isMoving; }
  bool IsAsleep() const { return _isDynamic && !_isMoving; }
  /// Wakes all that fell asleep with it, and restarts the wait for sleep.
  void Wake();
  /// Bodies that share a `group` wake together.
  void Sleep(int group);
  bool IsDrowsy() const;

  // A step, in order.

  void BeginStep();
  void Accelerate(float seconds);
  void Advance(float seconds);
  void Shift(const Vec3& offset) { SetPose({_pose.position + offset, _pose.rotation}); }
  void EndStep();
  /// Writes the pose to the object if that is due, `fraction` of the way through the last step.
  void Show(float fraction);

  RigidBody& component;
  std::vector<const Body*> jointed;  ///< Those that it must not collide with.
  int jumps = 0;                     ///< Counts the changes after which a joint's stored impulses mean nothing.
  bool isLimb = false;               ///< Of a ragdoll, in this step.
  int links = 0;                     ///< Links that hold it in this step.
  bool isBlocked = false;  ///< Scenery stopped it in this substep, so projection moves its neighbours instead.
  bool isPlaced = false;   ///< Code put it where it is for the coming step, so projection moves its neighbours to it.
  int island = 0;          ///< Scratch for the search for islands.
  int depth = 0;           ///< Of its object in the tree.

 private:
  void MarkStale();
  void ApplyFreeze();
  void MeasureMass();

  SceneObject* _object = nullptr;
  Vec3 _scale{1};
  Vec3 _inertia{1};
  Pose _previous;  ///< Before the last step.
  Pose _shown;     ///< The object's pose as this last saw it: any other was written by the game.
  Vec3 _acceleration, _spinAcceleration, _kick, _spinKick;
  float _energy = 0;  ///< For each kilogram, after the last step.
  float _restSeconds = 0;
  int _sleepGroup = 0;
  int _enteredAtStep = 0;
  bool _hadGravity = true;
  bool _isListedStale = false;
  bool _poseIsStale = false;
  bool _massIsStale = true;
  bool _needsShowing = false;
};

}  // namespace engine
