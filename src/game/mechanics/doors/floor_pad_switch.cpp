/*
 * Switches on when an avatar enters the pad's detection and shows the state on the pad, with SetOn
 * and SetOff changing the look before they hand over to the base switch.
 */
#include "game/mechanics/doors/floor_pad_switch.h"

#include "engine/render/renderer.h"
#include "game/avatar/detection/avatar_detection.h"

namespace game {

ZV_DESCRIBE(zvFloorPadSwitch, "zvPhysicsV2") {
  ZV_FIELDS(pad, padRenderer, onMaterial, offMaterial, onY, offY, triggerAvatarDetection, isGunSwitch);
}

void zvFloorPadSwitch::Init() {
  zvSwitch::Init();
  if (!triggerAvatarDetection) triggerAvatarDetection = GetInChildren<zvTriggerAvatarDetection>(Inactive::Include);
  if (!triggerAvatarDetection) return LogError("zvTool Spawner no trigger found");
  triggerAvatarDetection->onAvatarEnter.Add(this, &Self::OnAvatarEnter);
}

void zvFloorPadSwitch::OnAvatarEnter(const Ref<zvAvatarControllerManager>& /*manager*/) { SetOn(); }

void zvFloorPadSwitch::SetOn() {
  SetVisual(true);
  zvSwitch::SetOn();
}

void zvFloorPadSwitch::SetOff() {
  SetVisual(false);
  zvSwitch::SetOff();
}

void zvFloorPadSwitch::SetVisual(bool on) {
  if (!pad) return;
  // Without a renderer the pad's visibility shows the state: present when off, hidden when on,
  // with its height left alone.
  if (!padRenderer) return pad->SetActive(!on);
  padRenderer->SetSharedMaterial(on ? onMaterial : offMaterial);
  const Vec3 local = pad->LocalPosition();
  pad->SetLocalPosition({local.x, on ? onY : offY, local.z});
}

}  // namespace game
