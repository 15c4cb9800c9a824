/*
 * Links a component to one avatar at a time, dropping the old links while `currentAvatar` still
 * names the old hub, because the `RemoveListeners` overrides read it.
 */
#include "game/avatar/avatar_component.h"

#include "game/core/objects/object_lod.h"

namespace game {

ZV_DESCRIBE(zvAvatarComponent, "zvIPACS") {}

void zvAvatarComponent::ActivateComponent(const Ref<zvAvatar>& avatar) {
  if (currentAvatar) RemoveListeners();
  currentAvatar = avatar;
  if (currentAvatar) AddListeners();
}

void zvAvatarComponent::DeactivateComponent() {
  if (currentAvatar) RemoveListeners();
  currentAvatar = nullptr;
}

void zvAvatarComponent::ProcessLODStatus(const Ref<zvObjectLOD>& lod) { currentLODLevel = lod->currentLODLevel; }

}  // namespace game
