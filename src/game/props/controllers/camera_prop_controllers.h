#pragma once

#include "game/prelude.h"
#include "game/props/controllers/prop_controller.h"

namespace game {

namespace zvArcade::LCD {
class zvLCDDevice;
}  // namespace zvArcade::LCD
using zvArcade::LCD::zvLCDDevice;

class zvAvatarCameraController;
class zvFAPSPortableController;
class zvPamphletBlendShapeController;
class zvRemoteController;

/// A prop that takes over its holder's view while it is used, through the holder's active avatar controller.
class zvCameraPropController : public zvPropController {
  ZV_TYPE(zvCameraPropController, zvPropController);

 public:
  Ref<zvAvatarCameraController> cameraController;  ///< The view while it is used.
  bool cameraActive = false;
  Ref<zvPlayer> controllingPlayer;
  Ref<SceneObject> overrideTargetTransform;  ///< What that view follows, if not the avatar.

  virtual void ResetCamera();
  virtual void ActivateCameraController(const Ref<zvPlayer>& player);
  virtual void DeactivateCameraController(const Ref<zvPlayer>& player);
  void OnReleaseProp() override;

 protected:
  /// Gives the view back when the prop is not in a hand. Answers whether it is.
  bool InHand();
  /// Takes the view or gives it back, as the flag says.
  void FollowFlag(const Ref<zvPlayer>& player, bool use);
};

struct zvCamcorderInput {
  void Reset() { *this = {}; }

  bool filming = false;
  float lookX = 0;
  float lookY = 0;
};

struct zvScopeInput {
  void Reset() { *this = {}; }

  bool scope = false;
};

struct zvViewInput {
  void Reset() { *this = {}; }

  bool view = false;
};

struct zvExamineInput {
  void Reset() { *this = {}; }

  bool focus = false;  ///< Examining is wanted.
  bool unFocus = false;
};

/// Shoot starts filming through the camcorder's own view, and stops it.
class zvCamcorderPropController : public zvCameraPropController {
  ZV_TYPE(zvCamcorderPropController, zvCameraPropController);

 public:
  zvCamcorderInput input;

  void ProcessInput(const Ref<zvPlayer>& player) override;
  void OnReleaseProp() override;
};

/// Looks through the scope while Strafe is held with a full Zoom or with Scope.
class zvScopePropController : public zvCameraPropController {
  ZV_TYPE(zvScopePropController, zvCameraPropController);

 public:
  bool useScope = true;
  zvScopeInput input;

  void ProcessInput(const Ref<zvPlayer>& player) override;
  void OnReleaseProp() override;
};

/// Looks at the prop while another of its controllers is in use.
class zvViewPropController : public zvCameraPropController {
  ZV_TYPE(zvViewPropController, zvCameraPropController);

 public:
  bool useView = true;
  zvViewInput input;
  Ref<zvPropController> actionController;  ///< Whose use focuses the view.

  void Init() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void OnReleaseProp() override;
  virtual void FocusDevice();
  virtual void UnFocusDevice();
};

/// The view of a handheld game, which it starts and resets.
class zvDeviceViewPropController : public zvViewPropController {
  ZV_TYPE(zvDeviceViewPropController, zvViewPropController);

 public:
  Ref<zvLCDDevice> device;

  void Init() override;
  void FocusDevice() override { Base::FocusDevice(); }
  void UnFocusDevice() override { Base::UnFocusDevice(); }
  void OnReleaseProp() override;
};

/// The view of a pamphlet, which opens while it is looked at.
class zvPamphletViewPropController : public zvViewPropController {
  ZV_TYPE(zvPamphletViewPropController, zvViewPropController);

 public:
  Ref<Animator> animator;
  Ref<zvPamphletBlendShapeController> pamphletBlendShape;

  void FocusDevice() override;
  void UnFocusDevice() override;
};

/// The view of a radio remote, which passes the holder's input on while it is looked at.
class zvTaranisViewPropController : public zvViewPropController {
  ZV_TYPE(zvTaranisViewPropController, zvViewPropController);

 public:
  Ref<zvRemoteController> remote;
  bool interactionEnabled = false;

  void ProcessInput(const Ref<zvPlayer>& player) override;
  void FocusDevice() override;
  void UnFocusDevice() override;
};

/// The view of the portable spawner.
class zvFAPSPortableViewController : public zvViewPropController {
  ZV_TYPE(zvFAPSPortableViewController, zvViewPropController);

 public:
  Ref<zvFAPSPortableController> FAPSController;
};

/// Puts the holder into examining what it holds, and tells the prop's views when that starts and ends.
class zvExaminePropController : public zvPropController {
  ZV_TYPE(zvExaminePropController, zvPropController);

 public:
  bool isExamining = false;

  virtual zvExamineInput& input() { return _input; }
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void ExamineObject(const Ref<zvAvatar>& avatar);
  void UnExamineObject(const Ref<zvAvatar>& avatar);

 private:
  zvExamineInput _input;
  bool _dropAfterLook = false;  ///< The press that ended the look was Collect too.
};

}  // namespace game
