#include "game/wraps/worn/wraps_saddle_controller.h"

#include "game/avatar/avatar.h"
#include "game/avatar/detection/interaction_focus_selectors.h"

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

}  // namespace game
