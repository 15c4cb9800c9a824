/*
 * Lets a rider drive the creature that wears this saddle. ActivateControls records the rider,
 * pauses the host's own drivers and changes its controller; from then on the Override methods feed
 * the rider's input or bot and each update pass to the host's parts, until DeactivateControls ends
 * the ride. hostAvatar links them: starting, ending and each update pass look it up anew, while
 * the input and bot passes use the value last found. Requests to drop items, and the saddle's own
 * destruction, make the rider limp.
 */
#include "game/wraps/worn/wraps_saddle_controller.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/interaction_focus_selectors.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/props/avatar_prop_manager.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"

namespace game {

ZV_DESCRIBE(zvWRAPSSaddleController, "zvWRAPS") {
  ZV_FIELDS(enterController, exitController, activatedObjects, interactionObject, selectSaddleAvatarController);
}

void zvWRAPSSaddleController::InitAsset(const Ref<zvWRAPSAsset>& piece) {
  Base::InitAsset(piece);
  ShowActivatedObjects(false);
  if (selectSaddleAvatarController) selectSaddleAvatarController->InitSaddleSelector(this);
}

void zvWRAPSSaddleController::AssignToRig(const Ref<zvCharacterRig>& rig) {
  Base::AssignToRig(rig);
  // With no rig the object keeps the state it had.
  if (interactionObject && rig) interactionObject->SetActive(!rig->isRagdollStyle);
}

void zvWRAPSSaddleController::ProcessPostTransitionUpdate(const Ref<zvAvatar>& /*wearer*/) {
  if (!ridingAvatar) return;
  if (const Ref<zvAvatarControllerManager> manager = ridingAvatar->controllerManager()) {
    // The pass goes to the rider's manager with the rider as argument; the wearer given isn't
    // used.
    manager->ProcessPostTransitionUpdate(ridingAvatar);
  }
}

void zvWRAPSSaddleController::DropAllItems() {
  if (!ridingAvatar) return;
  if (const Ref<zvAvatarControllerManager> manager = ridingAvatar->controllerManager()) manager->ForceLimp();
}

void zvWRAPSSaddleController::DropHeldItems() { DropAllItems(); }

void zvWRAPSSaddleController::Destroyed() {
  if (!ridingAvatar) return;
  if (const Ref<zvAvatarControllerManager> manager = ridingAvatar->controllerManager()) manager->ForceLimp();
}

void zvWRAPSSaddleController::ActivateControls(const Ref<zvAvatar>& rider) {
  ridingAvatar = rider;
  if (const Ref<zvAvatar> host = RefreshHost()) {
    host->SetBotAvatarComponentPauseStatus(true);
    host->SetPlayerAvatarComponentPauseStatus(true);
    host->SetPlayerIKComponentPauseStatus(true);
    host->SetPlayerTimelineComponentPauseStatus(true);
  }
  // The objects show even when no host was found; only the pauses and the controller need one.
  ShowActivatedObjects(true);
  if (!hostAvatar) return;
  if (const Ref<zvAvatarControllerManager> manager = hostAvatar->controllerManager()) {
    manager->SetActiveController(enterController);
  }
}

void zvWRAPSSaddleController::DeactivateControls(const Ref<zvAvatar>& /*rider*/) {
  const Ref<zvAvatar> host = RefreshHost();
  // Cleared even when no host is found, so ProcessPostTransitionUpdate, the drop requests and
  // Destroyed leave the former rider alone from here on.
  ridingAvatar = nullptr;
  if (host) {
    host->SetBotAvatarComponentPauseStatus(false);
    host->SetPlayerAvatarComponentPauseStatus(false);
    host->SetPlayerIKComponentPauseStatus(false);
    host->SetPlayerTimelineComponentPauseStatus(false);
  } else {
    LogError("host not found ... ");
  }
  ShowActivatedObjects(false);
  if (!host) return;
  if (const Ref<zvAvatarControllerManager> manager = host->controllerManager()) {
    manager->SetActiveController(exitController);
  }
}

void zvWRAPSSaddleController::OverrideProcessInput(const Ref<zvPlayer>& player) {
  // Not refreshed here: before the first ride or update pass this is empty and the input goes
  // nowhere.
  if (!hostAvatar) return;
  if (const auto manager = hostAvatar->controllerManager()) manager->ProcessInput(player);
  if (const auto physiology = hostAvatar->physiology()) physiology->ProcessInput(player);
  if (const auto props = hostAvatar->propManager()) props->ProcessInput(player);
}

void zvWRAPSSaddleController::OverrideProcessBot(const Ref<zvBot>& bot) {
  if (!hostAvatar) return;
  // Unlike a player's input, a bot reaches only the controller manager; physiology and props don't
  // get it.
  if (const auto manager = hostAvatar->controllerManager()) manager->ProcessBot(bot);
}

template <class Pass>
void zvWRAPSSaddleController::RunHostPasses(Pass&& pass) {
  // Looked up on every pass, so a change of wearer takes effect with the next one. Without a host
  // the pass is skipped, and a missing part is passed over alone.
  const Ref<zvAvatar> host = RefreshHost();
  if (!host) return;
  if (const auto manager = host->controllerManager()) pass(*manager, host);
  if (const auto physiology = host->physiology()) pass(*physiology, host);
  if (const auto props = host->propManager()) pass(*props, host);
}

void zvWRAPSSaddleController::OverrideProcessUpdate(const Ref<zvAvatar>& /*avatar*/) {
  RunHostPasses([](auto& part, const Ref<zvAvatar>& host) { part.ProcessUpdate(host); });
}

void zvWRAPSSaddleController::OverrideProcessPhysics(const Ref<zvAvatar>& /*avatar*/) {
  RunHostPasses([](auto& part, const Ref<zvAvatar>& host) { part.ProcessPhysics(host); });
}

void zvWRAPSSaddleController::OverrideProcessLateUpdate(const Ref<zvAvatar>& /*avatar*/) {
  RunHostPasses([](auto& part, const Ref<zvAvatar>& host) { part.ProcessLateUpdate(host); });
}

void zvWRAPSSaddleController::OverridePostIKUpdate(const Ref<zvAvatar>& /*avatar*/) {
  RunHostPasses([](auto& part, const Ref<zvAvatar>& host) { part.ProcessPostIKUpdate(host); });
  // RunHostPasses may have found no host, and this read sees its result. The rig manager comes
  // after the three parts and takes no avatar.
  if (!hostAvatar) return;
  if (const Ref<zvCharacterRigManager> rigs = hostAvatar->rigManager()) rigs->ProcessPostIKUpdate();
}

void zvWRAPSSaddleController::OverridePostTransitionUpdate(const Ref<zvAvatar>& /*avatar*/) {
  RunHostPasses([](auto& part, const Ref<zvAvatar>& host) { part.ProcessPostTransitionUpdate(host); });
}

Ref<zvAvatar> zvWRAPSSaddleController::RefreshHost() {
  hostAvatar = avatar();
  return hostAvatar;
}

void zvWRAPSSaddleController::ShowActivatedObjects(bool shown) {
  for (const Ref<SceneObject>& object : activatedObjects) {
    if (object) object->SetActive(shown);
  }
}

}  // namespace game
