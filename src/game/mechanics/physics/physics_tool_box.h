#pragma once

#include "game/prelude.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

/// Pushes bodies over a number of physics steps, fading as it goes, and sets off blasts made of such pushes.
///
/// A command's first push comes at once. `force` is a factor without a unit, `duration` is in seconds, and directions
/// are unit vectors in world space. A hit point moves with its body. Commands on one body add up.
class zvPhysicsToolBox : public Component {
  ZV_TYPE(zvPhysicsToolBox, Component);

 public:
  static Ref<zvPhysicsToolBox> GetInstance();
  /// What the explosions reach unless told otherwise.
  static LayerMask DefaultLayers();
  /// Destroys the spring, configurable and connected hinge joints at and below `object`.
  static void RemoveAllJoints(const Ref<SceneObject>& object);
  /// Sinks `target` one metre into the floor, if there is one within `nearestDistance` of `position` along the cast.
  static bool LockToWalkableFloor(const Vec3& position, const Ref<SceneObject>& target, float nearestDistance,
                                  LayerMask layers, const Vec3& castDirection);
  static float easeOutExpo(float start, float end, float value);

  /// The seconds that one push stands for.
  float GetDeltaPhysics() const { return _deltaPhysics; }

  /// Fades evenly.
  void StartAddingForceCommand(const Ref<RigidBody>& body, float force, float duration, const Vec3& direction);
  /// Halves every tenth of a second. With `isSelf` it pushes along the body's own forward.
  void StartAddingForceDecreasingCommand(const Ref<RigidBody>& body, float force, float duration, const Vec3& direction,
                                         bool isSelf = false);
  /// Halves every tenth of a second.
  void StartAddingForcePositionCommand(const Ref<RigidBody>& body, float force, float duration, const Vec3& direction,
                                       const Vec3& hitPoint);
  /// Fades evenly, and turns with the body.
  void StartAddingForcePositionRelativeCommand(const Ref<RigidBody>& body, float force, float duration,
                                               const Vec3& direction, const Vec3& hitPoint);
  /// For a ragdoll: in proportion to the mass, and lagging behind the body's turning.
  void StartAddingForcePositionRelativeRDCommand(const Ref<RigidBody>& body, float force, float duration,
                                                 const Vec3& direction, const Vec3& hitPoint);
  /// Along the body's own up, whatever its mass.
  void StartAddingVelocityChangeUpCommand(const Ref<RigidBody>& body, float force, float duration);
  /// `axis` is in the body's own space.
  void StartAddingRelativeTorqueCommand(const Ref<RigidBody>& body, float force, float duration, const Vec3& axis);

  // Both explosions push their bodies one after another, each for the whole duration.

  /// After the next physics step, pushes whatever a sphere meets on its way from one `direction` behind `position`.
  void ImpactExplosion(const Vec3& position, const Vec3& direction, float radius, float distance, float force,
                       float duration, float upward, LayerMask layers = DefaultLayers(),
                       List<Ref<RigidBody>> ignored = {});
  /// Pushes fully within `innerRadius`, and fades to nothing over a further `radius`.
  void PointExplosion(const Vec3& position, float innerRadius, float radius, float force, float duration, float upward,
                      LayerMask layers = DefaultLayers());

 protected:
  void Created() override { _deltaPhysics = Clock::Delta(); }
  void PhysicsStep() override { _deltaPhysics = Clock::kStep; }

 private:
  struct Moment;
  struct Blast;
  using Push = std::function<void(RigidBody& body, const Moment& moment)>;

  Routine KeepPushing(Ref<RigidBody> body, float duration, Push push);
  Routine StartAddingForceDecreasing(const Ref<RigidBody>& body, float force, float duration, Vec3 direction,
                                     bool isSelf);
  Routine StartAddingForcePosition(const Ref<RigidBody>& body, float force, float duration, Vec3 direction,
                                   Vec3 hitPoint);
  Routine SweepImpact(Blast blast, Vec3 direction, float distance, List<Ref<RigidBody>> ignored);
  Routine BlastOutward(Blast blast, float innerRadius);

  float _deltaPhysics = 1.0f / 60;
};

}  // namespace game
