#pragma once

#include "game/avatar/locomotion/capsule_scaler.h"
#include "game/avatar/locomotion/walking_avatar_controller.h"
#include "game/prelude.h"

namespace game {

/// A walking controller steered by a bot toward its destination: it stops on arrival, and a predator acts on its
/// target once it is close.
class zvWalkingMovementAvatarController : public zvWalkingAvatarController {
  ZV_TYPE(zvWalkingMovementAvatarController, zvWalkingAvatarController);

 public:
  zvCapsuleScaler capsuleScaler;
  bool solveBot = false;  ///< A bot step has run since the last reset.
  float attackDist = 2;   ///< Metres at which a predator acts.
  float easyStopDist = 1;

  void Init() override;
  void Reset() override;
  void ProcessBot(const Ref<zvBot>& bot) override;
  /// Solves the bot a second time.
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void SetUpAnimator() override;

  virtual void SolveBot(const Ref<zvBot>& bot);
  virtual void UpdateBotLook(const Ref<zvBot>& /*bot*/) {}
  virtual void UpdateMovementInput();
  virtual void CheckNavigationComplete(const Ref<zvBot>& bot);
  virtual void ActivateTargetAction();

 protected:
  Ref<zvBot> _bot;
};

}  // namespace game
