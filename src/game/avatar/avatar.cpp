/*
 * Acts as the hub of a character, joining its managers, its controller and whoever drives it,
 * player or bot. Init finds the managers and sets the flags that later calls test, so it has to
 * come before SetPlayer or SetBot. Those two enlist the driver's component and ask the controller
 * manager for a controller, and the manager's event comes back to ActivateController, which hands
 * over the rig, physiology and props. From then on the frame calls and detail-level changes are
 * passed on to the enlisted components and the managers.
 */
#include "game/avatar/avatar.h"

#include "game/avatar/avatar_components.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_mutation.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/pose/post_ik_update.h"
#include "game/camera/avatar/avatar_camera_manager.h"
#include "game/camera/camera_manager.h"
#include "game/core/objects/object.h"
#include "game/core/objects/object_lod.h"
#include "game/npc/bots/bot.h"
#include "game/phone/map/frog_tracking_manager.h"
#include "game/phone/map/world_map.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "game/save/saved_game_mode.h"
#include "game/ui/menus/player_menu_manager.h"
#include "game/ui/ui_display.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_assembler.h"

namespace game {

namespace {

// Searches the children while the cache is empty, so a failed search is repeated at the next call
// and a manager added later is still found.
template <class T>
Ref<T> FindOnce(Ref<T>& cache, const Component& hub) {
  if (!cache) cache = hub.GetInChildren<T>();
  return cache;
}

// The cache is filled before Init runs, so a manager that asks the hub for itself during set-up
// gets itself back instead of starting over. zvAvatar::Init calls Init once more through
// InitIfFound, so the managers fetched this way must put up with a second call.
template <class Manager>
Ref<Manager> FindAndInit(Ref<Manager>& cache, const Component& hub) {
  if (!cache && FindOnce(cache, hub)) cache->Init();
  return cache;
}

/// Sets the flag first, since a manager's set-up may ask the hub about itself.
template <class Manager>
void InitIfFound(const Ref<Manager>& manager, bool& found) {
  found = static_cast<bool>(manager);
  if (found) manager->Init();
}

void SetPaused(const Ref<zvAvatarComponent>& component, bool paused) {
  if (component) component->paused = paused;
}

}  // namespace

ZV_DESCRIBE(zvAvatar, "zvIPACS") { ZV_OPERATIONS(ActivateWithController, SendToAfterLife, HideAvatar); }

// These accessors search on demand and work before Init. Code that uses the underscored fields
// directly relies on the matching flag instead.
Ref<zvObject> zvAvatar::obj() { return FindOnce(_obj, *this); }
Ref<zvAvatarControllerManager> zvAvatar::controllerManager() { return FindOnce(_controllerManager, *this); }
Ref<zvCharacterRigManager> zvAvatar::rigManager() { return FindOnce(_rigManager, *this); }
Ref<zvAvatarCameraManager> zvAvatar::cameraManager() { return FindOnce(_cameraManager, *this); }
Ref<zvAvatarPropManager> zvAvatar::propManager() { return FindAndInit(_propManager, *this); }
Ref<zvAvatarPhysiology> zvAvatar::physiology() { return FindAndInit(_physiology, *this); }

// Adds the component where it is missing, so asking for it is enough to create it.
Ref<zvWRAPSAssembler> zvAvatar::WRAPSAssembler() {
  if (!_WRAPSAssembler) _WRAPSAssembler = GetOrAdd<zvWRAPSAssembler>();
  return _WRAPSAssembler;
}

Ref<zvPlayerMenuManager> zvAvatar::menuManager() {
  if (!_menuManager) _menuManager = GetOrAdd<zvPlayerMenuManager>();
  return _menuManager;
}

// Asking adds an empty player component to an avatar that has none, a bot's included. Use
// isControlledByPlayer, not the component's presence, to tell who drives; bot() and avatarEntity()
// add nothing.
Ref<zvPlayer> zvAvatar::player() { return GetOrAdd<zvPlayerAvatarComponent>()->player(); }

Ref<zvBot> zvAvatar::bot() {
  const auto component = Get<zvBotAvatarComponent>();
  return component ? component->bot : nullptr;
}

Ref<zvAvatarEntity> zvAvatar::avatarEntity() {
  const auto component = Get<zvEntityAvatarComponent>();
  return component ? component->avatarEntity : nullptr;
}

int zvAvatar::playerNum() {
  LogDebug("DEPRECIATED V2 USE OF PLAYERNUM");
  const Ref<zvPlayer> slot = player();
  // No player also gives 0, so the result alone cannot tell that from a player whose identity is
  // 0.
  return slot ? slot->identity : 0;
}

std::string zvAvatar::animatorId() { return hasEntity() ? avatarEntity()->customAnimator() : ""; }
std::string zvAvatar::outfitId() { return hasEntity() ? avatarEntity()->customOutfit() : ""; }

// An active mutation's profile wins, even over a custom name. Otherwise the custom name is looked
// up, and an empty one falls back to the entity's own animator id. Without an entity or its
// profile the result is null.
Ref<zvIPACSAnimationControllerProfile> zvAvatar::GetAnimatonControllerProfile(std::string_view custom) {
  const Ref<zvAvatarEntity> entity = avatarEntity();
  if (!entity || !entity->profile) return nullptr;
  const Ref<zvIPACSAvatarMutation> mutation = entity->activeMutation();
  if (mutation && mutation->mutationAnimationProfile) return mutation->mutationAnimationProfile;
  return entity->profile->GetAnimatonControllerProfile(custom.empty() ? animatorId() : std::string(custom));
}

// Null before Init and while no controller is active, so callers need a fallback.
Ref<zvAvatarController> zvAvatar::ActiveController() const {
  return hasControllerManager ? _controllerManager->activeController : nullptr;
}

// The active controller decides first, then the rig, and the avatar's own object serves when
// neither is there.
Ref<SceneObject> zvAvatar::targetTransform() {
  if (const auto controller = ActiveController()) return controller->targetTransform();
  return hasRigManager ? _rigManager->targetTransform() : Owner();
}

Ref<SceneObject> zvAvatar::focus() { return hasRigManager ? _rigManager->focus() : Owner(); }
Ref<SceneObject> zvAvatar::eyeCenter() { return hasRigManager ? _rigManager->eyeCenter() : Owner(); }

Vec3 zvAvatar::look() {
  const auto controller = ActiveController();
  // The qualified call stays with this class's targetTransform even if a subclass overrides it. It
  // is reached without a controller, so it gives the rig's target or the avatar's own object.
  return controller ? controller->GetLookDirection() : zvAvatar::targetTransform()->Forward();
}

float zvAvatar::relativeVelocity() {
  const auto controller = ActiveController();
  return controller ? controller->relativeVelocity() : 0;
}

// Without a controller manager an avatar counts as neither dead, hidden nor seated, but as limp.
// Without a rig manager it can still be interacted with.
bool zvAvatar::isDead() { return hasControllerManager && _controllerManager->isDead(); }
bool zvAvatar::isHidden() { return hasControllerManager && _controllerManager->isHidden(); }
bool zvAvatar::isLimp() { return !hasControllerManager || _controllerManager->isLimp(); }
bool zvAvatar::isSeated() { return hasControllerManager && _controllerManager->isSeated(); }
bool zvAvatar::interactionEnabled() { return !hasRigManager || _rigManager->interactionEnabled(); }

// The controller manager and the physiology both have to ask for air; where there is no
// physiology, the controller manager decides alone. The dead and those in the afterlife need none.
bool zvAvatar::requireAir() {
  if (isDead() || inAfterLife() || !hasControllerManager) return false;
  return _controllerManager->requireAir() && (!hasPhysiology || _physiology->requireAir);
}

void zvAvatar::Init() {
  // A second call does nothing, so the events below are not subscribed twice.
  if (std::exchange(inited, true)) return;
  InitIfFound(rigManager(), hasRigManager);
  if (!hasRigManager) LogError("PIM::RigManager for Avatar not established");

  InitIfFound(controllerManager(), hasControllerManager);
  if (hasControllerManager) {
    // Without these links the manager could switch controllers, but the new one would not receive
    // its rig, physiology and props from this avatar.
    _controllerManager->OnActivateController.Add(this, &Self::ActivateController);
    _controllerManager->OnReActivateController.Add(this, &Self::ReActivateController);
    _controllerManager->OnDeactivateController.Add(this, &Self::DectivateController);
  } else {
    LogError("PIM::avatarControllerManager for Avatar not established");
  }

  InitIfFound(propManager(), hasPropManager);
  InitIfFound(physiology(), hasPhysiology);
  InitIfFound(cameraManager(), hasCameraManager);
  InitIfFound(WRAPSAssembler(), hasWRAPSAssembler);
  AddIK();

  // The call also fills _obj, which the next lines use. An avatar without an object goes without
  // detail levels and culling.
  if (!obj()) return;
  _obj->LOD()->OnUpdateLODStatus.Add(this, &Self::OnUpdateLODStatus);
  _obj->LOD()->OnCull.Add(this, &Self::OnCull);
}

// The player's component is enlisted before the controller starts, so that it hears of the
// activation. The last call is made for its side effect of adding the menu manager.
void zvAvatar::SetPlayer(Ref<zvPlayer> newPlayer) {
  AddPlayerAvatarComponent(newPlayer);
  AssignDefaultListeners();
  ActivateWithController(kWalkingController);
  menuManager();
}

// The timeline and IK components are enlisted ahead of the bot's, while SetPlayer puts the
// player's first. Hooks run in list order, so on a fresh avatar the two kinds differ in who goes
// first.
void zvAvatar::SetBot(Ref<zvBot> newBot) {
  if (newBot) newBot->avatar = this;
  AssignDefaultListeners();
  AddBotAvatarComponent(newBot);
  ActivateWithController(kStandingController);
}

void zvAvatar::AssignDefaultListeners() {
  // Switching from one driver to another without Deactivate in between keeps the default
  // components as they are.
  if (isActive) return;
  AddTimelineAvatarComponent();
  AddIKAvatarComponent();
  isActive = true;
}

void zvAvatar::Activate() { LogDebug("ERROR zvAVATAR Activated from ... ?"); }

// Clears isActive so that the next SetPlayer or SetBot enlists the defaults again. What Init set
// up is not undone, and inited stays true.
void zvAvatar::Deactivate() {
  RemoveTimelineAvatarComponent();
  RemovePlayerAvatarComponent();
  RemoveBotAvatarComponent();
  RemoveIKAvatarComponent();
  RemoveEntityAvatarComponent();
  isActive = false;
}

// Adding the handler once keeps OnPostIKUpdate from running twice a frame if this is called again.
void zvAvatar::AddIK() { GetOrAdd<zvPostIKUpdate>()->OnPostIKLateUpdate.AddOnce(this, &Self::OnPostIKUpdate); }

void zvAvatar::RemoveIK() {
  if (const auto postIK = Get<zvPostIKUpdate>()) postIK->OnPostIKLateUpdate.Remove(this, &Self::OnPostIKUpdate);
}

// The component learns its avatar before it is listed, so no hook can reach it unprepared.
// Enlisting it again activates it again but does not list it twice. Callers fill in its player,
// bot or entity beforehand, because activation happens right here.
void zvAvatar::Enlist(const Ref<zvAvatarComponent>& component) {
  component->ActivateComponent(this);
  avatarComponents.AddUnique(component);
}

// A null component is accepted, so the Remove methods can be called for parts that were not added.
// The component is switched off and unlisted but not taken off the object here, so a later
// GetOrAdd can find it again.
void zvAvatar::Dismiss(const Ref<zvAvatarComponent>& component) {
  if (!component) return;
  component->DeactivateComponent();
  avatarComponents.Remove(component);
}

void zvAvatar::AddPlayerAvatarComponent(const Ref<zvPlayer>& newPlayer) {
  if (!newPlayer) return;
  const auto component = GetOrAdd<zvPlayerAvatarComponent>();
  newPlayer->avatar = this;
  component->SetPlayer(newPlayer);
  // Set before Enlist, so the flag already holds when the component is activated.
  isControlledByPlayer = true;
  Enlist(component);
  // A player's avatar discovers the world map as it goes.
  GetOrAdd<zvFrogTrackingManager>()->init(newPlayer->playerNum());
  // And shows on it as a frog, where its body is.
  const Ref<SceneObject> body = targetTransform();
  // The check keeps a second SetPlayer from putting another marker on the same body.
  if (body && !body->Get<zvUtilitiesV2::zvMapItem>()) body->Add<zvUtilitiesV2::zvMapItem>()->itemType = "frog";
}

void zvAvatar::AddBotAvatarComponent(const Ref<zvBot>& newBot) {
  if (!newBot) return;
  const auto component = GetOrAdd<zvBotAvatarComponent>();
  component->bot = newBot;
  isControlledByBot = true;
  Enlist(component);
}

void zvAvatar::AddEntityAvatarComponent(const Ref<zvAvatarEntity>& entity) {
  if (!entity) return;
  const auto component = GetOrAdd<zvEntityAvatarComponent>();
  // The entity gets its link to the avatar first, so both directions are in place when Enlist
  // activates the component.
  entity->SetAvatar(this);
  component->avatarEntity = entity;
  Enlist(component);
}

void zvAvatar::AddTimelineAvatarComponent() { Enlist(GetOrAdd<zvTimelineAvatarComponent>()); }
void zvAvatar::AddIKAvatarComponent() { Enlist(GetOrAdd<zvIKAvatarComponent>()); }

void zvAvatar::AddCHAPSAvatarComponent(const Ref<zvCHAPSBehaviour>& chaps) {
  const auto component = GetOrAdd<zvCHAPSAvatarComponent>();
  component->chaps = chaps;
  Enlist(component);
}

void zvAvatar::RemovePlayerAvatarComponent() {
  Dismiss(Get<zvPlayerAvatarComponent>());
  isControlledByPlayer = false;
}

void zvAvatar::RemoveBotAvatarComponent() {
  Dismiss(Get<zvBotAvatarComponent>());
  isControlledByBot = false;
}

void zvAvatar::RemoveEntityAvatarComponent() { Dismiss(Get<zvEntityAvatarComponent>()); }
void zvAvatar::RemoveTimelineAvatarComponent() { Dismiss(Get<zvTimelineAvatarComponent>()); }
void zvAvatar::RemoveIKAvatarComponent() { Dismiss(Get<zvIKAvatarComponent>()); }
void zvAvatar::RemoveCHAPSAvatarComponent() { Dismiss(Get<zvCHAPSAvatarComponent>()); }

// Pausing just sets a flag. TellComponents calls a paused component all the same, and heeding the
// flag is up to the component.
void zvAvatar::SetPlayerTimelineComponentPauseStatus(bool paused) {
  SetPaused(Get<zvTimelineAvatarComponent>(), paused);
}
void zvAvatar::SetPlayerIKComponentPauseStatus(bool paused) { SetPaused(Get<zvIKAvatarComponent>(), paused); }

void zvAvatar::SetPlayerAvatarComponentPauseStatus(bool paused) {
  // The flag is tested because player() may have added the component to an avatar that no player
  // drives.
  if (isControlledByPlayer) SetPaused(Get<zvPlayerAvatarComponent>(), paused);
}

void zvAvatar::SetBotAvatarComponentPauseStatus(bool paused) {
  if (isControlledByBot) SetPaused(Get<zvBotAvatarComponent>(), paused);
}

// Calls one hook, given as a member pointer, on the listed components in order, with the same
// arguments for all. The list itself is walked and not a copy, so a hook that enlists or dismisses
// a component alters what is being walked.
template <class Method, class... Args>
void zvAvatar::TellComponents(Method hook, const Args&... args) {
  for (const Ref<zvAvatarComponent>& component : avatarComponents) {
    if (component) std::invoke(hook, *component, args...);
  }
}

void zvAvatar::ProcessUpdate() { TellComponents(&zvAvatarComponent::ProcessUpdate); }
void zvAvatar::ProcessBot() { TellComponents(&zvAvatarComponent::ProcessBot); }

void zvAvatar::ProcessFixedUpdate() {
  TellComponents(&zvAvatarComponent::ProcessFixedUpdate);
  if (hasCameraManager) _cameraManager->ProcessPhysics();
}

// The order matters: components first, then the rig, then the assembler. The camera comes last, so
// it works from what they have settled for this frame.
void zvAvatar::ProcessLateUpdate() {
  TellComponents(&zvAvatarComponent::ProcessLateUpdate);
  if (hasRigManager) _rigManager->ProcessLateUpdate();
  if (hasWRAPSAssembler) _WRAPSAssembler->ProcessLateUpdate();
  if (hasCameraManager) _cameraManager->ProcessLateUpdate();
}

// Reached through the zvPostIKUpdate event and not from the Process calls. The components get two
// passes, one before the rig's own post-IK work and one after it, for what depends on the finished
// rig.
void zvAvatar::OnPostIKUpdate() {
  if (isDead() || isHidden()) return;
  TellComponents(&zvAvatarComponent::PostIKUpdate);
  if (hasRigManager) _rigManager->ProcessPostIKUpdate();
  TellComponents(&zvAvatarComponent::PostTransitionUpdate);
}

// Asks the manager afterwards which controller is active, so an id that did not take effect gives
// false. The subscribed ActivateController does the actual wiring.
bool zvAvatar::ActivateWithController(std::string_view id) {
  if (!hasControllerManager) {
    LogError("NO CONTROLLER MANAGER");
    return false;
  }
  _controllerManager->SetActiveController(id);
  return _controllerManager->IsControllerActive(id);
}

// The controller receives its rig, physiology and props before its controls start, and the
// components are told last, when it is ready for use. Without a rig manager physiology and props
// are withheld too, yet the controls still start.
void zvAvatar::ActivateController(const Ref<zvAvatarController>& controller) {
  controller->Init();
  if (hasRigManager) {
    controller->SetRigManager(_rigManager, /*useTransition=*/false);
    if (hasPhysiology) controller->SetPhysiology(_physiology);
    if (hasPropManager) controller->SetPropManager(_propManager);
  } else {
    LogError("AVATAR :: no rig manager");
  }
  controller->ActivateControls(this);
  TellComponents(&zvAvatarComponent::ActivateController, controller);
}

void zvAvatar::ReActivateController(const Ref<zvAvatarController>& controller) { controller->ReActivateControls(this); }
void zvAvatar::DectivateController(const Ref<zvAvatarController>& controller) { controller->DeactivateControls(this); }

void zvAvatar::ShedBelongings() {
  if (hasPropManager) _propManager->DropAllItems();
  if (hasWRAPSAssembler) _WRAPSAssembler->ReleaseDynamicItems();
}

// Belongings and bones are dropped while the old controller is still active; once the hidden one
// takes over, ActiveController would return that instead.
void zvAvatar::SendToAfterLife() {
  requiresRespawn = true;
  if (isControlledByPlayer) zvUIDisplay::HideDeathLayer(player(), zvSavedGameMode::wastedUILayer());
  ShedBelongings();
  if (const auto controller = ActiveController()) controller->DropBones();
  if (hasControllerManager) _controllerManager->SetActiveController(kHiddenController);
}

// Hides without a death: no respawn is asked for, no bones drop and the death layer is left alone.
void zvAvatar::HideAvatar() {
  ShedBelongings();
  if (hasControllerManager) _controllerManager->SetActiveController(kHiddenController);
}

void zvAvatar::ForgetCamera() {
  if (hasCameraManager) _cameraManager->ForgetCamera();
  zvCameraManager::SetDirty();
}

void zvAvatar::ForceUpdateLOD() {
  // The call to obj() fills _obj if needed, so this also works before Init.
  if (obj()) _obj->LOD()->ProcessLOD(location());
}

void zvAvatar::OnUpdateLODStatus(const Ref<zvObjectLOD>& lod) {
  const int level = lod->currentLODLevel;
  // The exchange stores the new level and compares the old one. Going from 1 to 2 tells the
  // managers, while a second report of 2 skips them. The components below hear of each report,
  // changed or not.
  if (std::exchange(currentLODLevel, level) != level) {
    if (hasWRAPSAssembler) _WRAPSAssembler->UpdateLODStatus(level);
    if (hasControllerManager) _controllerManager->UpdateLODStatus(level);
    if (hasPropManager) _propManager->UpdateLODStatus(level);
    if (hasPhysiology) _physiology->UpdateLODStatus(level);
  }
  TellComponents(&zvAvatarComponent::ProcessLODStatus, lod);
}

}  // namespace game
