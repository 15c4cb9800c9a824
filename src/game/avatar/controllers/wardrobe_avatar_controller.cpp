/*
 * Keeps an avatar standing at a fixed place in a wardrobe while the player looks through its view
 * camera. ProcessInput claims that camera and records a wish to leave; ProcessLateUpdate acts on
 * the wish, or else poses the avatar and syncs its ragdoll. Unsubscribe gives up the camera claim
 * and marks the save as changed.
 */
#include "game/avatar/controllers/wardrobe_avatar_controller.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/players/player.h"
#include "game/save/saved_world.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/costumes/wraps_costume_library.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_ragdoll_mapper.h"

namespace game {

ZV_DESCRIBE(zvWardrobeAvatarController, "zvIPACS") {
  ZV_FIELDS(standingAnimatorPosition, exitAvatarController, viewCamera, costumeData, currentCostumeEntry);
  ZV_OPERATIONS(SetCostume, AssignCostumeToAvatar);
}

void zvWardrobeAvatarController::Init() {
  if (inited) return;
  Base::Init();
  _input.Reset();
}

void zvWardrobeAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  _input.Reset();
  // Chosen from the creature type before the base call, so the base runs with the rig name already
  // in place.
  if (manager) mainRig = zvCharacterRig::GetAnimatedName(manager->creatureType);
  Base::SetRigManager(manager, useTransition);
  hasViewCamera = static_cast<bool>(viewCamera);
}

void zvWardrobeAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  // The flag keeps later input passes from setting the camera again; Unsubscribe clears it, so the
  // next visit claims the camera anew.
  if (!cameraInUse && viewCamera) {
    SetSceneCameraController(player, viewCamera, nullptr);
    cameraInUse = true;
  }
  const auto camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player);
  if (camera && lookAtFocus()) lookAtFocus()->cameraFocus = camera->GetCameraTransform()->Position();
  const zvPlayerActions& actions = *player->Actions;
  if (actions.Jump.WasPressed() && currentCostumeEntry) LogDebug("set costume here ...");
  // Only noted here: the switch waits for the late update, and the flag stays set until then.
  if (actions.Stand.WasPressed() || actions.Collect.WasPressed() || actions.Menu.WasPressed()) _input.exit = true;
}

void zvWardrobeAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  animatorPosition = standingAnimatorPosition;
  if (_input.exit) {
    // Cleared first, so one press leaves once and a later visit doesn't start by leaving.
    _input.exit = false;
    if (controllerManager && exitAvatarController) controllerManager->SetSceneActiveController(exitAvatarController);
    if (avatar && avatar->hasEntity()) avatar->avatarEntity()->UpdateCostume();
    Unsubscribe();
    // The step ends here, so the avatar just handed over gets no further pose, IK or ragdoll sync
    // from this controller.
    return;
  }
  Base::ProcessLateUpdate(avatar);
  ProcessIK();
  if (mapper && updateKinematics) {
    AddActiveRig(mapper->requestRagdoll);
    mapper->Sync(/*immediate=*/false);
  }
}

void zvWardrobeAvatarController::Unsubscribe() {
  cameraInUse = false;
  Base::Unsubscribe();
  zvSavedWorld::SetDirty();
}

void zvWardrobeAvatarController::AssignCostumeToAvatar(const Ref<zvAvatar>& avatar,
                                                       const Ref<zvWRAPSCostumeEntry>& entry) {
  // Does nothing when either is null, and leaves currentCostumeEntry as it was.
  if (avatar && entry) entry->AssignToAvatar(avatar);
}

}  // namespace game
