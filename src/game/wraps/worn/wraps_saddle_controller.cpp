#include "game/wraps/worn/wraps_saddle_controller.h"

#include "game/avatar/avatar.h"
#include "game/avatar/detection/interaction_focus_selectors.h"
#include "game/core/not_built.h"

namespace game {

ZV_DESCRIBE(zvWRAPSSaddleController, "zvWRAPS") {
  ZV_FIELDS(enterController, exitController, activatedObjects, interactionObject, selectSaddleAvatarController);
}

void zvWRAPSSaddleController::InitAsset(const Ref<zvWRAPSAsset>& piece) {
  Base::InitAsset(piece);
  for (const Ref<SceneObject>& shown : activatedObjects) {
    if (shown) shown->SetActive(false);
  }
  if (selectSaddleAvatarController) selectSaddleAvatarController->InitSaddleSelector(this);
}

void zvWRAPSSaddleController::ActivateControls(const Ref<zvAvatar>& /*rider*/) {
  LogNotBuilt("zvWRAPSSaddleController.ActivateControls");
}
void zvWRAPSSaddleController::DeactivateControls(const Ref<zvAvatar>& /*rider*/) {
  LogNotBuilt("zvWRAPSSaddleController.DeactivateControls");
}
void zvWRAPSSaddleController::OverrideProcessInput(const Ref<zvPlayer>& /*player*/) {
  LogNotBuilt("zvWRAPSSaddleController.OverrideProcessInput");
}
void zvWRAPSSaddleController::OverrideProcessBot(const Ref<zvBot>& /*bot*/) {
  LogNotBuilt("zvWRAPSSaddleController.OverrideProcessBot");
}
void zvWRAPSSaddleController::OverrideProcessUpdate(const Ref<zvAvatar>& /*rider*/) {
  LogNotBuilt("zvWRAPSSaddleController.OverrideProcessUpdate");
}
void zvWRAPSSaddleController::OverrideProcessPhysics(const Ref<zvAvatar>& /*rider*/) {
  LogNotBuilt("zvWRAPSSaddleController.OverrideProcessPhysics");
}
void zvWRAPSSaddleController::OverrideProcessLateUpdate(const Ref<zvAvatar>& /*rider*/) {
  LogNotBuilt("zvWRAPSSaddleController.OverrideProcessLateUpdate");
}
void zvWRAPSSaddleController::OverridePostIKUpdate(const Ref<zvAvatar>& /*rider*/) {
  LogNotBuilt("zvWRAPSSaddleController.OverridePostIKUpdate");
}

}  // namespace game
