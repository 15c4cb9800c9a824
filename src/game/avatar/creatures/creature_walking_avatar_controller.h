#pragma once

#include "game/avatar/controllers/animated_avatar_controller.h"
#include "game/avatar/locomotion/frog_walking_avatar_controller.h"
#include "game/avatar/locomotion/standing_avatar_controller.h"
#include "game/avatar/locomotion/walking_movement_avatar_controller.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

struct CreatureSteps;

/// A four-legged walker: the stick raises a held walking speed at once, which stays for `preCoolDownPeriod` after
/// the last raise and then fades to nothing over `coolDown`. The body turns toward the wanted way and always moves
/// along its own forward axis, at 40 % when the way lies at or behind its side. The animation never moves it.
class zvCreatureWalkingAvatarController : public zvWalkingMovementAvatarController {
  ZV_TYPE(zvCreatureWalkingAvatarController, zvWalkingMovementAvatarController);

 public:
  zvCreatureWalkingAvatarController();

  float walkFactor = 0.75f;  ///< Of the walking speed, in metres a second per unit, in the WALKING state.
  float runfactor = 1.5f;    ///< The same in the RUNNING state.
  std::string ANIMATOR_FORWARD = "Forward";
  std::string ANIMATOR_TURN = "Turn";  ///< Not fed by this controller.
  float controlledWalkSpeed = 0;       ///< The walking speed last asked for.
  float coolDown = 4;                  ///< Seconds over which the held speed fades to 0.
  float preCoolDownPeriod = 4;         ///< Seconds for which the speed is held before it fades.

  /// Since the walking speed was last raised.
  zvStopWatch& walkSpeedInputTime() { return *_walkSpeedInputTime; }

  bool animationControlsMovement() override { return false; }
  bool headOnly() override { return true; }
  /// For 2 s after the last movement.
  bool useMovementFocus() override;
  float sprintFartDelay() override { return -1; }
  bool headLookAtMovement() override { return false; }

  void ProcessInput(const Ref<zvPlayer>& player) override;
  /// Faces where the head lay.
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void SetUpAnimator() override;
  void UpdateAnimator() override;
  void UpdatePhysicsAnimator() override;
  void Look() override {}

  void ProcessAnimator();
  void ProcessAnimatorMovement();
  /// Raises the walking speed at once to `asked` when that is faster, or else lets it fade once it has been held
  /// long enough; then the animator state for it.
  void HoldWalkSpeed(float asked);

 private:
  friend struct CreatureSteps;
  zvLazyStopWatch _walkSpeedInputTime;
};

/// An alligator on its feet, which goes limp to act on its target and goes on in its ragdoll controller.
class zvAlligatorWalkingAvatarController : public zvCreatureWalkingAvatarController {
  ZV_TYPE(zvAlligatorWalkingAvatarController, zvCreatureWalkingAvatarController);

 public:
  bool useMovementFocus() override { return true; }
  void ActivateTargetAction() override;
  void CheckNavigationComplete(const Ref<zvBot>& bot) override {
    zvWalkingMovementAvatarController::CheckNavigationComplete(bot);
  }
};

class zvPigWalkingAvatarController : public zvCreatureWalkingAvatarController {
  ZV_TYPE(zvPigWalkingAvatarController, zvCreatureWalkingAvatarController);
};

class zvAlligatorStandingAvatarController : public zvStandingAvatarController {
  ZV_TYPE(zvAlligatorStandingAvatarController, zvStandingAvatarController);
};

class zvPigStandingAvatarController : public zvStandingAvatarController {
  ZV_TYPE(zvPigStandingAvatarController, zvStandingAvatarController);
};

/// A pig walking for a bot, as a frog does: at full speed 2 once it faces its destination, else slowly.
class zvPigMovementAvatarController : public zvFrogMovementAvatarController {
  ZV_TYPE(zvPigMovementAvatarController, zvFrogMovementAvatarController);

 public:
  /// `currentWalkSpeed` 2 when sprinting or facing the destination (`dot` above 0.9), else `dot`, at least 0.1;
  /// `move` the unit way there. Then the bot's look, which a pig leaves alone.
  void UpdateMovementInput() override;
  virtual void UpdateBotLook(const Ref<zvBot>& /*bot*/) {}

  // A pig's clips play in place, as every creature's do: the walking speed goes to the animator's "Forward" and moves
  // the body along its forward axis, as for the creature walker, at the speed times `physicalMovementScale`.
  bool animationControlsMovement() override { return false; }
  void UpdateAnimator() override;
  void UpdatePhysicsAnimator() override;

 private:
  friend struct CreatureSteps;
};

/// A shark's animated state, which lasts one late step: a shark swims in its ragdoll.
class zvSharkAnimatedAvatarController : public zvAnimatedAvatarController {
  ZV_TYPE(zvSharkAnimatedAvatarController, zvAnimatedAvatarController);

 public:
  /// Only the avatar controller's bot event.
  void ProcessBot(const Ref<zvBot>& bot) override { zvAvatarController::ProcessBot(bot); }
  /// The animated late step, then the ragdoll controller.
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
};

}  // namespace game
