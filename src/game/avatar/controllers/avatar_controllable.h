#pragma once

#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvAvatarController;
class zvPlayer;

/// A plug-in on a controller's object, or below it, that acts while that controller is active.
class zvAvatarControllable : public Component {
  ZV_TYPE(zvAvatarControllable, Component);

 public:
  bool isControlled = false;
  bool inited = false;
  Ref<zvAvatar> activeAvatar;
  Ref<zvAvatarController> avatarController;  ///< Set by the controller that collects it.

  /// False for a kind that only the controller on its own object may collect.
  virtual bool allowDetectionAsChild() { return true; }
  /// Runs `Initialize` the first time that it is called with a controller.
  virtual void Init();
  virtual void ActivateControls(const Ref<zvAvatar>& avatar);
  virtual void DeactivateControls(const Ref<zvAvatar>& avatar);

  // A kind that needs one of these passes subscribes it to the controller in `Initialize`.

  virtual void ProcessInput(const Ref<zvPlayer>& /*player*/) {}
  virtual void ProcessUpdate(const Ref<zvAvatar>& /*avatar*/) {}
  virtual void ProcessPhysics(const Ref<zvAvatar>& /*avatar*/) {}
  virtual void ProcessLateUpdate(const Ref<zvAvatar>& /*avatar*/) {}
  virtual void ProcessPostIKUpdate(const Ref<zvAvatar>& /*avatar*/) {}

 protected:
  virtual void Initialize();
};

}  // namespace game
