#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace engine {
class AnimationMachine;
class Animator;
class NavigationAgent;
}  // namespace engine

namespace game {

class zvSnowmanAnimation;

/// Turns the walk that a navigation agent wants into the animation of a rig. This one animates nothing.
class zvLocomotion : public Component {
  ZV_TYPE(zvLocomotion, Component);

 public:
  Ref<AnimationMachine> mainController;
  Vec3 desiredAnimationVelocity{0};  ///< The root motion's, or the kind's own.
  Ref<SceneObject> animationRoot;

  virtual void InitLocomotion() {}
  virtual void SetAnimationRoot(const Ref<SceneObject>& root) { animationRoot = root; }
  /// Speed in metres a second, direction in degrees to the right.
  virtual void Do(float /*speed*/, float /*direction*/, bool /*inIdle*/) {}
  virtual void Do(float speed, float direction) { Do(speed, direction, false); }
  Ref<Animator> animator();

  /// A value just about 1 is sent as 0.9.
  static float Pinned(float value);

 protected:
  void RootMoved(const RootMotion& motion) override;

 private:
  Ref<Animator> _animator;
};

/// A frog's walk, turning on the spot and planting its feet to turn.
class zvLocomotionWalking : public zvLocomotion {
  ZV_TYPE(zvLocomotionWalking, zvLocomotion);

 public:
  static constexpr float kSpeedDampTime = 0.1f;
  static constexpr float kDirectionDampTime = 0.1f;
  static constexpr float kHeldDampTime = 1000000;  ///< So that the direction holds still.

  float m_AnguarSpeedDampTime = 0.25f;
  float m_DirectionResponseTime = 0.2f;
  bool debugInfo = false;

  void InitLocomotion() override;
  void Do(float speed, float direction, bool inIdle) override;
};

/// A pig's trot.
class zvLocomotionPigWalking : public zvLocomotion {
  ZV_TYPE(zvLocomotionPigWalking, zvLocomotion);

 public:
  float movementSpeed = 1;

  void InitLocomotion() override;
  void Do(float speed, float direction, bool inIdle) override;
};

/// An alligator's crawl, which moves as fast as it is told.
class zvLocomotionAlligator : public zvLocomotion {
  ZV_TYPE(zvLocomotionAlligator, zvLocomotion);

 public:
  float movementSpeed = 1;

  void InitLocomotion() override;
  void Do(float speed, float direction, bool inIdle) override;
};

/// A snowman's hop.
class zvLocomotionSnowman : public zvLocomotion {
  ZV_TYPE(zvLocomotionSnowman, zvLocomotion);

 public:
  float movementSpeed = 1;
  float currentSpeed = 0;
  Ref<zvSnowmanAnimation> snowmanAnimation;

  void InitLocomotion() override;
  void Do(float speed, float direction, bool inIdle) override;
};

/// Moves nothing and animates nothing.
class zvLocomotionTemplate : public zvLocomotion {
  ZV_TYPE(zvLocomotionTemplate, zvLocomotion);
};

/// One part of a snowman that bounces as it goes.
struct zvBouncer {
  ZV_STRUCT(zvBouncer);

  Ref<SceneObject> t;
  Vec3 localPos{0};  ///< Its rest point, in the root's space.
  float bounceStrength = 1;
};

/// Makes a snowman's parts hop, twice a second.
class zvSnowmanAnimation : public Component {
  ZV_TYPE(zvSnowmanAnimation, Component);

 public:
  static constexpr float kLeastBounce = 0.2f;
  static constexpr float kMostBounce = 0.4f;

  Ref<SceneObject> root;
  List<zvBouncer> bouncers;
  float bounceHeight = 0.25f;  ///< Drawn anew when it starts.
  float currentSpeed = 0;
  bool inited = false;

  void Animate();
  void UpdateSpeed(float speed);

 private:
  void Init();

  zvStopWatch _bounceTime;
};

ZV_ENUM(zvNavigationTargetType, OBJECT, POSITION, HIVE);

/// A point that others navigate to.
class zvNavigationTarget : public Component {
  ZV_TYPE(zvNavigationTarget, Component);

 public:
  zvNavigationTargetType navigationTargetType = zvNavigationTargetType::OBJECT;
  bool firstSet = true;

  /// Where it stood when first asked.
  Vec3 targetLocation();
  void SetTargetLocation(const Vec3& location) { _targetLocation = location; }

 private:
  Vec3 _targetLocation{0};
};

/// Walks a bot's body over the walkable mesh, and animates the walk through its rig's locomotion.
class zvNavigationAgent : public Component {
  ZV_TYPE(zvNavigationAgent, Component);

 public:
  static constexpr float kLeastRetarget = 2;      ///< Squared metres that a target must move to be walked anew.
  static constexpr float kMeshSearchRange = 10;   ///< Around the target, for a walkable point.
  static constexpr float kMeshSearchRise = 1.5f;  ///< Above the target, so that a floor just over it is found.

  Ref<AnimationMachine> locomotionAnimationController;
  Ref<AnimationMachine> standingAnimationController;
  Ref<NavigationAgent> agent;
  Ref<zvLocomotion> locomotion;
  Vec3 targetLocation{0};
  bool animationOverrideMovement = false;
  float minSpeed = 2;
  float maxSpeed = 6;
  bool forceNavUpdate = false;

  virtual void Init();
  virtual void SetLocomotion(const Ref<zvLocomotion>& newLocomotion, const Ref<AnimationMachine>& controller);
  /// The next destination is walked anew, however near the last.
  void ResetAgent() { forceNavUpdate = true; }
  void SetDestination(const Vec3& position);
  void StopNavigating();
  bool isNavigating();
  void SetNavigating(bool navigating);
  bool AgentDone();
  bool AgentRange(float distance);
  bool agentOnNavMesh();
  Vec3 viewTarget();
  void ProcessMeshLinks();
  void UpdateNavigationAnimation();
  void UpdateLocomotion();

 private:
  void TurnOnSpot(const Vec3& desired, float direction);

  bool _isNavigating = false;
};

}  // namespace game
