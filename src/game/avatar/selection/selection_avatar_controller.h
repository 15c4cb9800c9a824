#pragma once

#include "game/avatar/locomotion/grounded_avatar_controller.h"
#include "game/prelude.h"

namespace game {

/// Stands a display avatar on its plinth, facing the way the plinth turns, and shows whether it has been taken.
class zvSelectionAvatarController : public zvGroundedAvatarController {
  ZV_TYPE(zvSelectionAvatarController, zvGroundedAvatarController);

 public:
  Ref<SceneObject> targetAnimatorPosition;

  bool instantChange() override { return true; }
  bool requireAir() override { return false; }
  bool isValidPrey() override { return false; }
  void OnCollisionEvent(const zvAvatarCollisionData& /*collision*/) override {}
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void SetUpAnimator() override;
  void CheckSubmerged() override {}

  void DisplaySelected();
  void DisplayAvailable();
};

}  // namespace game
