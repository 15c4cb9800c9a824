/*
 * Keeps one controller of an avatar active and forwards the avatar's passes and questions to it.
 * Controllers are either made on demand from library prefabs and kept by id, or brought in from
 * the scene under one shared id. Both routes end in `SwitchTo`, which ends the old controller,
 * records the new name and reference, starts the new one and then updates which objects are
 * active. That last step goes by `activeControllerName`, so the name must be set before it runs.
 * The late update also starts the death controller when health runs out, and the default one when
 * there is none.
 */
#include "game/avatar/controllers/avatar_controller_manager.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/core/objects/object.h"
#include "game/mechanics/travel/teleport_data.h"
#include "game/props/prop_item.h"
#include "game/wraps/rigs/character_rig_manager.h"

namespace game {

ZV_DESCRIBE(zvAvatarControllerFile, "zvIPACS") {}
ZV_DESCRIBE(zvAvatarControllerLibrary, "zvIPACS") {}

ZV_DESCRIBE(zvAvatarControllerManager, "zvIPACS") {
  ZV_FIELDS(controllerLibrary, createOnStart, defaultControllerName);
  ZV_OPERATIONS(SetActiveController, SetSceneActiveController, SetToOrigionalController, HideAvatar, ForceLimp);
}

void zvAvatarControllerManager::Started() {
  if (createOnStart) Init();
}

void zvAvatarControllerManager::SetActiveController(std::string_view id) {
  // Asking for the active controller again changes nothing, and a hidden avatar ignores a request
  // for the death controller.
  if (IsControllerActive(id) || (id == kDeathController && IsControllerActive(kHiddenController))) return;
  const std::string nextId(id);  // The text may belong to a request that the switch clears.
  // Stamped before the next controller is made or asked, so the pose is recorded even if the
  // switch is then refused.
  if (activeController) activeController->Stamp();
  const Ref<zvAvatarController> next = GetControllerByName(nextId);
  if (!next) LogError("acive cobtroller not found {}", nextId);
  // A missing or unwilling controller leaves the current one in charge. With no current one the
  // switch goes ahead without asking, even to an empty reference.
  if (activeController && (!next || !next->CanChangeFrom(activeController))) {
    KeepActiveController();
  } else {
    SwitchTo(nextId, next);
  }
}

// The reference is taken by value, so it still holds the controller if the caller's member, such
// as `origionalController`, changes during the switch. A refusal here simply returns, with no
// release of a held prop and no reactivation.
void zvAvatarControllerManager::SetSceneActiveController(Ref<zvAvatarController> controller) {
  if (!controller || (activeController && !controller->CanChangeFrom(activeController))) return;
  SwitchTo(std::string(kSceneController), controller);
}

void zvAvatarControllerManager::SwitchTo(std::string id, const Ref<zvAvatarController>& next) {
  // Must run while `activeController` still refers to the old controller.
  if (activeController) OnDeactivateController(activeController);
  activeControllerName = std::move(id);
  activeController = next;
  if (next) {
    // Set before activation because `ActivateControls` uses the manager to claim the original
    // role.
    next->controllerManager = this;
    OnActivateController(next);
  }
  // Comes last, so the new controller's controls are set up before `Activate` turns its object on.
  UpdateControllerStates();
}

void zvAvatarControllerManager::KeepActiveController() {
  const Ref<zvObject> obj = avatar()->obj();
  // When the avatar's own object is a portable prop that someone holds, it is let go before the
  // old controller resumes.
  if (obj && obj->IsPortable() && obj->prop && obj->prop->IsHeld()) obj->prop->ReleaseObject();
  OnReActivateController(activeController);
  UpdateControllerStates();
}

void zvAvatarControllerManager::UpdateControllerStates() {
  // Only controllers kept in `_controllers` are touched. A scene controller is not added to them,
  // so its object keeps its own active state.
  for (const auto [id, controller] : _controllers) {
    if (!controller) continue;
    if (IsControllerActive(id)) {
      controller->Activate();
    } else {
      controller->Deactivate();
    }
  }
}

void zvAvatarControllerManager::SetActiveControllerLocation(std::string_view id, const Vec3& startPosition) {
  if (IsControllerActive(id)) return;
  if (const Ref<zvAvatarController> next = GetControllerByName(id)) {
    // Placed before the switch, so the controller starts from the new position. It takes the
    // facing of the active controller, or keeps its own when there is none.
    next->Owner()->SetPose(startPosition, (activeController ? activeController : next)->Owner()->Rotation());
  }
  SetActiveController(id);
}

void zvAvatarControllerManager::SetActiveControllerAsOrigional() {
  if (!activeController) return;
  // The pose is a snapshot: moving the controller later does not change where
  // `SetToOrigionalController` puts it back.
  _origionalPlacement = {activeController->Owner()->Position(), activeController->Owner()->Rotation()};
  activeController->setAsOrigionalController = true;
  origionalController = activeController;
}

void zvAvatarControllerManager::SetToOrigionalController() {
  if (!origionalController) return;
  // One that named itself the original has no recorded pose, and is taken where it is.
  if (_origionalPlacement) {
    origionalController->Owner()->SetPose(_origionalPlacement->position, _origionalPlacement->rotation);
  }
  SetSceneActiveController(origionalController);
}

void zvAvatarControllerManager::HideAvatar() {
  if (activeController) OnDeactivateController(activeController);
  // `UpdateControllerStates` compares ids with this name, so it has to change first for the
  // previous controller's object to be turned off.
  activeControllerName = "hidden";
  UpdateControllerStates();
  if (const auto rigs = rigManager()) rigs->SetRigByName(rigs->homeRigName);
}

Ref<zvAvatarControllerFile> zvAvatarControllerManager::GetFileById(std::string_view id) const {
  return controllerLibrary ? controllerLibrary->GetFileByName(id) : nullptr;
}

// Returns the same instance for an id once it is made. The result is empty when the library, the
// file, its prefab or the controller on that prefab is missing; such a failure is not stored, so
// the next call tries again.
Ref<zvAvatarController> zvAvatarControllerManager::GetControllerByName(std::string_view id) {
  if (const Ref<zvAvatarController> made = _controllers.Get(id)) return made;
  const Ref<zvAvatarControllerFile> file = GetFileById(id);
  const auto original = file && file->filePrefab ? file->filePrefab->Get<zvAvatarController>() : nullptr;
  if (!original) return nullptr;
  // Made at the manager's pose and as a child of its object.
  const auto controller = Instantiate(original, Owner()->Position(), Owner()->Rotation(), Owner());
  controller->controllerManager = this;
  _controllers.Set(id, controller);
  return controller;
}

bool zvAvatarControllerManager::isLimp() { return activeController && activeController->isLimp(); }
bool zvAvatarControllerManager::isDead() { return activeController && activeController->isDead(); }
bool zvAvatarControllerManager::isHidden() { return activeController && activeController->isHidden(); }
bool zvAvatarControllerManager::isSeated() { return activeController && activeController->isSeated(); }
// Without a controller no air is required, although a controller's own default is to require it.
bool zvAvatarControllerManager::requireAir() { return activeController && activeController->requireAir(); }
bool zvAvatarControllerManager::IsPortable() { return activeController && activeController->IsPortable(); }
bool zvAvatarControllerManager::IsHeld() { return activeController && activeController->IsCarried(); }

bool zvAvatarControllerManager::isValidPrey() {
  // An avatar run by neither a player nor a bot is never prey; one without a controller still can
  // be.
  if (!avatar()->IsPlayer() && !avatar()->IsBot()) return false;
  return !activeController || activeController->isValidPrey();
}

bool zvAvatarControllerManager::CanTeleport(const zvTeleportData& data) {
  // The teleport's ban on players is checked first, so no controller can lift it.
  if (!data.allowPlayers && avatar()->IsPlayer()) return false;
  return !activeController || activeController->CanTeleport(data);
}

Vec3 zvAvatarControllerManager::GetCorePosition() {
  return activeController ? activeController->GetCorePosition() : Owner()->Position();
}

void zvAvatarControllerManager::Drop() {
  if (activeController) activeController->Drop();
}

void zvAvatarControllerManager::ForceLimp() {
  if (activeController) activeController->ForceLimp();
}

void zvAvatarControllerManager::UpdateLODStatus(int level) {
  // The new level is stored even without a controller, and passed on only when it differs. Going
  // from 0 to 2 tells the controller once, and a second call with 2 does nothing.
  if (std::exchange(currentLODLevel, level) != level && activeController) activeController->UpdateLODStatus(level);
}

void zvAvatarControllerManager::ProcessInput(const Ref<zvPlayer>& player) {
  if (activeController) activeController->ProcessInput(player);
}

void zvAvatarControllerManager::ProcessBot(const Ref<zvBot>& bot) {
  if (activeController) activeController->ProcessBot(bot);
}

void zvAvatarControllerManager::ProcessEntity(const Ref<zvAvatarEntity>& entity) {
  if (activeController) activeController->ProcessEntity(entity);
}

void zvAvatarControllerManager::ProcessUpdate(const Ref<zvAvatar>& hub) {
  if (activeController) activeController->ProcessUpdate(hub);
}

void zvAvatarControllerManager::ProcessPhysics(const Ref<zvAvatar>& hub) {
  if (activeController) activeController->ProcessPhysics(hub);
}

void zvAvatarControllerManager::ProcessLateUpdate(const Ref<zvAvatar>& hub) {
  const Ref<zvAvatarEntity> entity = hub->avatarEntity();
  // Checked before the pass, so a death controller that takes over already gets this late update.
  // If it refuses, the current one stays and the request is repeated at the next late update.
  if (entity && entity->health() <= 0 && !isDead()) SetActiveController(kDeathController);
  if (activeController) {
    activeController->ProcessLateUpdate(hub);
    return;
  }
  LogDebug("THERE IS NO ACTIVECONTROLLER !!! ??? ");
  // The default controller gets its first late update at the next call, not in this one.
  SetActiveController(defaultControllerName);
}

void zvAvatarControllerManager::ProcessPostIKUpdate(const Ref<zvAvatar>& hub) {
  // `activeController` is read afresh in each pass, so passes that follow a switch go to the new
  // controller.
  if (activeController) activeController->ProcessPostIKUpdate(hub);
}

void zvAvatarControllerManager::ProcessPostTransitionUpdate(const Ref<zvAvatar>& hub) {
  if (activeController) activeController->ProcessPostTransitionUpdate(hub);
}

}  // namespace game
