#pragma once

#include "game/mechanics/doors/switch.h"

namespace game {

class zvAvatarControllerManager;
class zvTriggerAvatarDetection;

/// A pad in the floor that an avatar switches on by walking onto it; only other code switches it off.
class zvFloorPadSwitch : public zvSwitch {
  ZV_TYPE(zvFloorPadSwitch, zvSwitch);

 public:
  Ref<SceneObject> pad;
  Ref<Renderer> padRenderer;
  Ref<Material> onMaterial;
  Ref<Material> offMaterial;
  float onY = 0.1f;
  float offY = 0;
  Ref<zvTriggerAvatarDetection> triggerAvatarDetection;
  bool isGunSwitch = false;  ///< Marks the pads that the phone's gun command switches on.

  bool IsAvailable() override { return false; }
  void SetOn() override;
  void SetOff() override;

 protected:
  void Init() override;

 private:
  void OnAvatarEnter(const Ref<zvAvatarControllerManager>& manager);
  void SetVisual(bool on);
};

}  // namespace game
