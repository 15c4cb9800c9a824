#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvAvatarController;
class zvObjectLOD;

/// Links some of an avatar's passes to its managers.
class zvAvatarComponent : public Component {
  ZV_TYPE(zvAvatarComponent, Component);

 public:
  bool paused = false;
  Ref<zvAvatar> currentAvatar;
  int currentLODLevel = -1;

  /// Links the managers that the hub has now, in place of any earlier links.
  virtual void ActivateComponent(const Ref<zvAvatar>& avatar);
  virtual void DeactivateComponent();

  virtual void ActivateController(const Ref<zvAvatarController>& /*controller*/) {}
  virtual void ProcessLODStatus(const Ref<zvObjectLOD>& lod);
  virtual void ProcessBot() {}
  virtual void ProcessUpdate() {}
  virtual void ProcessFixedUpdate() {}
  virtual void ProcessLateUpdate() {}
  virtual void PostIKUpdate() {}
  virtual void PostTransitionUpdate() {}

 protected:
  virtual void AddListeners() {}
  virtual void RemoveListeners() {}
  bool IsRunning() const { return !paused && currentAvatar; }
};

}  // namespace game
