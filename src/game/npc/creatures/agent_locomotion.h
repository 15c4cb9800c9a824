#pragma once

#include <string_view>

#include "game/prelude.h"

namespace game {

namespace zvNavigation {

/// Turns the walk that a mesh agent wants into its animator's parameters. This one animates nothing.
class zvLocomotion {
 public:
  Ref<Animator> m_Animator;
  Ref<SceneObject> animationRoot;

  virtual ~zvLocomotion() = default;

  virtual void InitLocomotion(const Ref<Animator>& animator);
  virtual void SetAnimationRoot(const Ref<SceneObject>& root) { animationRoot = root; }
  /// Speed in metres a second, direction in degrees to the right of ahead.
  virtual void Do(float /*speed*/, float /*direction*/) {}
};

}  // namespace zvNavigation

/// The walk of a four-legged or a bony walker through the states "Locomotion.Idle", "Locomotion.TurnOnSpot",
/// "Locomotion.PlantNTurnLeft", "Locomotion.PlantNTurnRight" and "Locomotion.WalkRun", and the parameters "Speed",
/// "AngularSpeed" and "Direction". The pig's and the skeleton's are this one under their own names.
class zvStateLocomotion : public zvNavigation::zvLocomotion {
 public:
  float m_SpeedDampTime = 0.1f;          ///< Seconds.
  float m_AnguarSpeedDampTime = 0.25f;   ///< Seconds.
  float m_DirectionResponseTime = 0.2f;  ///< Seconds.

  void InitLocomotion(const Ref<Animator>& animator) override;
  void Do(float speed, float direction) override;

 protected:
  /// Initialises once without an animator and logs `made`; the agent then initialises it with one.
  explicit zvStateLocomotion(std::string_view made);

  // The parameters' names, looked up once.
  std::string_view m_SpeedId;
  std::string_view m_AgularSpeedId;
  std::string_view m_DirectionId;
};

class zvPigLocomotion : public zvStateLocomotion {
 public:
  zvPigLocomotion() : zvStateLocomotion("make zvPigLocomotion") {}
};

class zvSkeletonLocomotion : public zvStateLocomotion {
 public:
  zvSkeletonLocomotion() : zvStateLocomotion("make zvSkeletonLocomotion") {}
};

/// A snowman's walk: its animator bounces its parts, so this only keeps the animator and the root.
class zvSnowmanLocomotion : public zvNavigation::zvLocomotion {
 public:
  void InitLocomotion(const Ref<Animator>& animator) override { m_Animator = animator; }
};

}  // namespace game
