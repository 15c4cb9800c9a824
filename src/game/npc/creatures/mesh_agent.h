#pragma once

#include <memory>

#include "game/npc/creatures/agent_locomotion.h"
#include "game/prelude.h"

namespace engine {
class NavigationAgent;
struct Collision;
}  // namespace engine

namespace game {

class zvAgentAnimator;
class zvCrowdGeneration;
class zvITrackable;

/// How a mesh agent walks: by the root motion of its animation (`PIG`, `SKELETON`) or by its mesh agent (`SNOWMAN`).
ZV_ENUM(zvNavigationStyle, PIG, SKELETON, SNOWMAN);

/// A simple walker over the walkable mesh. It steers straight at a target that lies off the mesh, and lets its mesh
/// agent walk it otherwise; subclasses choose the targets.
class zvAgent : public Component {
  ZV_TYPE(zvAgent, Component);

 public:
  static constexpr float kMeshReach = 1;       ///< Metres from the mesh within which a point counts as on it.
  static constexpr float kOffMeshArrival = 3;  ///< Metres from a target off the mesh that count as arrived.
  static constexpr float kOnMeshArrival = 2;   ///< Metres from a target on the mesh that count as arrived.
  static constexpr float kOffMeshSpeed = 5;    ///< Metres a second asked of the walk straight at a target.

  zvNavigationStyle navigationStyle = zvNavigationStyle::PIG;
  Ref<RigidBody> body;  ///< On its object, taken when it starts.
  Ref<NavigationAgent> agent;
  Ref<Animator> animator;
  std::shared_ptr<zvNavigation::zvLocomotion> locomotion;  ///< Chosen by the style.
  bool isOnNavMesh = false;                                ///< A mesh point lies within 1 m of it this frame.
  bool targetOnMesh = false;                               ///< The destination was found on the mesh.
  bool hasTarget = false;
  Vec3 targetPosition = kZero;
  bool targetSet = false;        ///< The destination has been given to the mesh agent.
  float lastSeekTarget = 0;      ///< Game seconds.
  float seekTargetInterval = 3;  ///< Seconds.
  float targetDistance = 0;      ///< Metres.
  bool useAnimatorMove = true;   ///< The animation's root motion moves it.
  float minChangeInterval = 1;   ///< Seconds.
  float maxChangeInterval = 4;   ///< Seconds.
  bool requirePath = true;

  // The slots, in order; all but `InitAgent` do nothing here.
  virtual void SetCrownGeneration(const Ref<zvCrowdGeneration>& /*generator*/) {}
  virtual void InitAgent();
  virtual void UpdateAnimation() {}
  virtual void SetDestination() {}
  virtual void ArriveAtLocation() {}
  virtual void ProcessFixedUpdate() {}
  virtual void ProcessAnimatorMove(const RootMotion& /*motion*/) {}

  /// A mesh point lies within 1 m of `position`.
  static bool IsOnNavMesh(const Vec3& position);
  bool AgentDone();
  bool AgentStopping();
  void SetupAgentLocomotion();
  void Move(const Vec3& positionDelta, const Quat& rotationDelta);

 protected:
  void Started() override { InitAgent(); }
  void Frame() override;
  void PhysicsStep() override { ProcessFixedUpdate(); }
  void RootMoved(const RootMotion& motion) override;

  /// Takes the mesh point near the target as the target; false when there is none.
  bool PutTargetOnMesh();
  /// The root motion of animals and crowd agents alike.
  void FollowRootMotion(const RootMotion& motion);

  Random _chance;  ///< Its own stream, so that walkers never change what else chance decides.
};

/// A mesh agent that follows something trackable while it has a target, choosing again every 3 to 6 s.
class zvAgentAnimal : public zvAgent {
  ZV_TYPE(zvAgentAnimal, zvAgent);

 public:
  Ref<zvITrackable> target;

  void SetDestination() override;
  void ProcessAnimatorMove(const RootMotion& motion) override { FollowRootMotion(motion); }
};

/// A member of a generated crowd: it walks between the destinations that its generator gives it, falls when hit by
/// prey or a fast body, and is counted when it dies.
class zvAgentCrowd : public zvAgent {
  ZV_TYPE(zvAgentCrowd, zvAgent);

 public:
  static constexpr float kFellingSpeed = 4;  ///< Metres a second of relative speed above which a body fells it.

  Ref<zvCrowdGeneration> crowdGeneration;
  Ref<SceneObject> objectParent;       ///< What the animation drives.
  Ref<zvAgentAnimator> agentAnimator;  ///< Found on its object when not set.
  bool hasAgentAnimator = false;
  bool firstTime = true;
  bool inPhysicsRange = false;
  float lastRangeCheck = 0;  ///< Game seconds.
  int crowdId = 0;           ///< Its key in the generator.
  bool reportRemoval = true;
  bool isKilled = false;

  void SetCrownGeneration(const Ref<zvCrowdGeneration>& generator) override { crowdGeneration = generator; }
  void InitAgent() override;
  void UpdateAnimation() override;
  void SetDestination() override;
  void ArriveAtLocation() override;
  void ProcessAnimatorMove(const RootMotion& motion) override { FollowRootMotion(motion); }
  // Its own slots, after the base's.
  virtual void HitByBlade() {}
  virtual void HitByExplosion();

  void KillAgent();
  void RemoveAgent();
  void WarningPreparationShot() { KillAgent(); }

 protected:
  void CollisionBegan(const Collision& collision) override;
};

}  // namespace game
