/*
 * Subscribes an avatar's managers to the events of its components, and fires those events when the
 * hub runs a pass. Most of the linking shares one walk over the controller, physiology and prop
 * managers, guided by the hub's `has` flags, so a component activated while those are false links
 * no manager. The timeline and post-IK passes need the component unpaused and attached to a hub,
 * while the entity pass ignores the pause. Unlinking walks the same hub, so it has to run before
 * `currentAvatar` is cleared.
 */
#include "game/avatar/avatar_components.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/physiology/chaps_behaviour.h"
#include "game/camera/avatar/avatar_camera_manager.h"
#include "game/core/objects/object.h"
#include "game/core/objects/object_lod.h"
#include "game/npc/bots/bot_manager.h"
#include "game/props/avatar_prop_manager.h"

namespace game {

namespace {

/// The order matters: the controller moves the body, and the physiology and the props follow it.
template <class Visit>
void ForEachManager(zvAvatar& avatar, Visit visit) {
  // The flags start false and are tested before the getters are called, so a hub that has not
  // found its managers gets no visits at all.
  if (avatar.hasControllerManager) visit(avatar.controllerManager());
  if (avatar.hasPhysiology) visit(avatar.physiology());
  if (avatar.hasPropManager) visit(avatar.propManager());
}

template <class... Events>
void UnlinkManagers(zvAvatar& avatar, Events&... events) {
  // The fold clears every event for one manager before the walk moves on: three timeline events
  // and three managers make nine `RemoveAll` calls. A manager is reached only if its flag still
  // reads true, as it did when it was linked.
  ForEachManager(avatar, [&](const auto& manager) { (events.RemoveAll(manager), ...); });
}

}  // namespace

ZV_DESCRIBE(zvTimelineAvatarComponent, "zvIPACS") {}
ZV_DESCRIBE(zvPlayerAvatarComponent, "zvIPACS") {}
ZV_DESCRIBE(zvBotAvatarComponent, "zvIPACS") {}
ZV_DESCRIBE(zvEntityAvatarComponent, "zvIPACS") {}
ZV_DESCRIBE(zvPostIKAvatarComponent, "zvIPACS") {}
ZV_DESCRIBE(zvIKAvatarComponent, "zvIPACS") {}
ZV_DESCRIBE(zvCHAPSAvatarComponent, "zvIPACS") {}

void zvTimelineAvatarComponent::AddListeners() {
  // The lambda is a template so that `Manager` becomes the concrete class of each manager, and
  // `&Manager::ProcessUpdate` names that class's own method.
  ForEachManager(*currentAvatar, [this]<class Manager>(const Ref<Manager>& manager) {
    OnProcessUpdate.Add(manager, &Manager::ProcessUpdate);
    OnProcessPhysics.Add(manager, &Manager::ProcessPhysics);
    OnProcessLateUpdate.Add(manager, &Manager::ProcessLateUpdate);
  });
}

void zvTimelineAvatarComponent::RemoveListeners() {
  UnlinkManagers(*currentAvatar, OnProcessUpdate, OnProcessPhysics, OnProcessLateUpdate);
}

void zvTimelineAvatarComponent::ProcessUpdate() {
  // Pausing leaves the subscriptions in place, so the passes resume on unpausing without any
  // relinking.
  if (IsRunning()) OnProcessUpdate(currentAvatar);
}

void zvTimelineAvatarComponent::ProcessFixedUpdate() {
  if (IsRunning()) OnProcessPhysics(currentAvatar);
}

void zvTimelineAvatarComponent::ProcessLateUpdate() {
  if (IsRunning()) OnProcessLateUpdate(currentAvatar);
}

Ref<zvPlayer> zvPlayerAvatarComponent::player() const {
  // The warning does not stop the call: the caller still gets an empty reference. The methods
  // below read `_player` directly and so never log it.
  if (!_player) LogDebug("WARNING PLAYER NOT ASSIGN TO AVATARCOMPONENT BUTR REQUESTED ... here ^");
  return _player;
}

void zvPlayerAvatarComponent::AddListeners() {
  ForEachManager(*currentAvatar, [this]<class Manager>(const Ref<Manager>& manager) {
    OnProcessInput.Add(manager, &Manager::ProcessInput);
  });
}

void zvPlayerAvatarComponent::RemoveListeners() { UnlinkManagers(*currentAvatar, OnProcessInput); }

void zvPlayerAvatarComponent::ProcessFixedUpdate() {
  if (!_player || !IsRunning()) return;
  OnProcessInput(_player);
  // The camera manager is not part of the shared walk, so it is called by hand, after the others
  // have taken the input. The hub is tested again in case a listener deactivated this component
  // during the event.
  if (currentAvatar && currentAvatar->hasCameraManager) currentAvatar->cameraManager()->ProcessInput(_player);
}

void zvPlayerAvatarComponent::ActivateController(const Ref<zvAvatarController>& controller) {
  if (_player) controller->SetDefaultCameraController(_player);
}

void zvBotAvatarComponent::AddListeners() {
  ForEachManager(*currentAvatar, [this]<class Manager>(const Ref<Manager>& manager) {
    OnProcessBot.Add(manager, &Manager::ProcessBot);
  });
}

void zvBotAvatarComponent::RemoveListeners() { UnlinkManagers(*currentAvatar, OnProcessBot); }

void zvBotAvatarComponent::ProcessBot() {
  if (bot && !paused) OnProcessBot(bot);
}

void zvBotAvatarComponent::ProcessLODStatus(const Ref<zvObjectLOD>& lod) {
  // The level is recorded first, so it stays current even when there is no hub to cull.
  Base::ProcessLODStatus(lod);
  if (!currentAvatar) return;
  if (lod->culled) {
    zvBotManager::Deactivate(currentAvatar);
  } else {
    zvBotManager::Activate(currentAvatar);
  }
}

void zvEntityAvatarComponent::AddListeners() {
  // Leaving early keeps `_addedListener` false, which makes the late pass try again each frame
  // until the controller manager has been found.
  if (!currentAvatar->hasControllerManager) return;
  OnProcessEntity.Add(currentAvatar->controllerManager(), &zvAvatarControllerManager::ProcessEntity);
  // Without this the late pass would subscribe the same manager again on every frame.
  _addedListener = true;
}

void zvEntityAvatarComponent::RemoveListeners() { UnlinkManagers(*currentAvatar, OnProcessEntity); }

void zvEntityAvatarComponent::ProcessLateUpdate() {
  // An entity may be attached before the hub has found its managers.
  if (!_addedListener && currentAvatar) AddListeners();
  if (avatarEntity) {
    OnProcessEntity(avatarEntity);
  } else {
    LogDebug("NO ENTITY PROCESS ENTITY LATE UP DATE ");
  }
}

void zvPostIKAvatarComponent::PostIKUpdate() {
  if (IsRunning()) OnProcessPostIKUpdate(currentAvatar);
}

void zvPostIKAvatarComponent::PostTransitionUpdate() {
  if (IsRunning()) OnProcessPostTransitionUpdate(currentAvatar);
}

void zvIKAvatarComponent::AddListeners() {
  // The events belong to the base class, which also fires them; this class only decides who
  // listens.
  ForEachManager(*currentAvatar, [this]<class Manager>(const Ref<Manager>& manager) {
    OnProcessPostIKUpdate.Add(manager, &Manager::ProcessPostIKUpdate);
    OnProcessPostTransitionUpdate.Add(manager, &Manager::ProcessPostTransitionUpdate);
  });
}

void zvIKAvatarComponent::RemoveListeners() {
  UnlinkManagers(*currentAvatar, OnProcessPostIKUpdate, OnProcessPostTransitionUpdate);
}

void zvCHAPSAvatarComponent::AddListeners() {
  // An object's answer replaces any `chaps` assigned earlier, even when that answer is empty.
  // Without an object the earlier one is kept.
  if (const Ref<zvObject> obj = currentAvatar->obj()) chaps = obj->chaps();
  if (!chaps) return;
  OnProcessPostIKUpdate.Add(chaps, &zvCHAPSBehaviour::ProcessPostIKUpdate);
  OnProcessPostTransitionUpdate.Add(chaps, &zvCHAPSBehaviour::ProcessPostTransitionUpdate);
}

void zvCHAPSAvatarComponent::RemoveListeners() {
  // These go by the stored `chaps` and not by a new lookup, so the field must still hold the
  // behaviour that was subscribed.
  OnProcessPostIKUpdate.RemoveAll(chaps);
  OnProcessPostTransitionUpdate.RemoveAll(chaps);
}

}  // namespace game
