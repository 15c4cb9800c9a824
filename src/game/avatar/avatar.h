#pragma once

#include "game/prelude.h"

namespace game {

class zvCharacterRigManager;
class zvAvatarControllerManager;
class zvAvatarEntity;
class zvAvatarPhysiology;
class zvAvatarPropManager;
class zvPlayer;
class zvPlayerMenuManager;

/// The hub of one character, on its root object.
// TODO(avatar): only declared.
class zvAvatar : public Component {
  ZV_TYPE(zvAvatar, Component);

 public:
  bool isControlledByPlayer = false;

  Ref<zvPlayer> player() { return nullptr; }
  bool hasEntity() { return static_cast<bool>(avatarEntity()); }
  Ref<zvAvatarEntity> avatarEntity();
  Ref<zvAvatarControllerManager> controllerManager();
  Ref<zvAvatarPropManager> propManager();
  Ref<zvAvatarPhysiology> physiology();
  virtual Ref<SceneObject> targetTransform() { return Owner(); }
  Ref<zvCharacterRigManager> rigManager() { return nullptr; }
  virtual Vec3 location() { return targetTransform()->Position(); }
  virtual Vec3 look() { return Owner()->Forward(); }
  Ref<zvPlayerMenuManager> menuManager();
  virtual bool isDead() { return false; }
  virtual bool inAfterLife() { return false; }
  virtual bool isLimp() { return true; }
  virtual bool isSeated() { return false; }
  virtual void ProcessUpdate() {}
  virtual void ProcessFixedUpdate() {}
  virtual void ProcessLateUpdate() {}
  bool ActivateWithController(std::string_view /*id*/) { return false; }
  void ForgetCamera() {}
  void RemovePlayerAvatarComponent() {}
};

}  // namespace game
