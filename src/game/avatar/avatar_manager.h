#pragma once

#include "game/core/events/memo_events.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvAvatarCameraManager;
class zvAvatarControllerManager;
class zvAvatarPhysiology;
class zvAvatarPropManager;
class zvCharacterRigManager;
class zvMEMOSystem;
class zvObjectLOD;
class zvWRAPSAssembler;

/// The base of the managers that sit beside the hub on an avatar's root object.
class zvAvatarManager : public Component {
  ZV_TYPE(zvAvatarManager, Component);

 public:
  bool inited = false;
  int currentLODLevel = 5;

  /// Runs `Initialize` once.
  virtual void Init();
  virtual void Cull() {}
  virtual void UpdateLODStatus(int level) { currentLODLevel = level; }
  /// For when the avatar's worn items change.
  virtual void OnUpdateWRAPS(const zvMEMOActionEvent& /*event*/) {}

  /// The hub on this object, which is given one if it has none.
  Ref<zvAvatar> avatar();
  Ref<zvAvatarControllerManager> controllerManager();
  Ref<zvCharacterRigManager> rigManager();
  Ref<zvAvatarPropManager> propManager();
  Ref<zvAvatarPhysiology> physiology();
  Ref<zvAvatarCameraManager> cameraManager();
  Ref<zvWRAPSAssembler> WRAPSAssembler();
  Ref<zvObjectLOD> LOD();
  /// The events of the avatar's entity; empty without one.
  Ref<zvMEMOSystem> MEMOSystem();
  bool hasMEMOS() { return static_cast<bool>(MEMOSystem()); }

 protected:
  virtual void Initialize() {}

 private:
  Ref<zvAvatar> _avatar;
};

}  // namespace game
