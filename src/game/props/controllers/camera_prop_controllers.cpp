/*
 * Lends the holder's camera to a held prop and steers the prop by the player's input. A subclass's
 * ProcessInput checks InHand, settles a flag and hands it to FollowFlag, which takes or returns
 * the view through the avatar's active controller; cameraActive makes a repeated request do
 * nothing. On release the subclasses clear their flag first, and the base then gives the view
 * back. Examining runs in two stages: input notes the wish, and the late update switches the
 * avatar's controller and raises OnUseProp or OnStopUsingProp, which focus or unfocus a view whose
 * actionController it is.
 */
#include "game/props/controllers/camera_prop_controllers.h"

#include "engine/animation/animator.h"
#include "game/activities/lcd/lcd_device.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/body/pose/blend_shape_controller.h"
#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/mechanics/doors/remote_controller.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_framework.h"
#include "game/props/faps/faps_portable_controller.h"
#include "game/props/prop_item.h"

namespace game {

ZV_DESCRIBE(zvCameraPropController, "zvProps") { ZV_FIELDS(cameraController, overrideTargetTransform); }
ZV_DESCRIBE(zvCamcorderPropController, "zvProps") {}
ZV_DESCRIBE(zvScopePropController, "zvProps") { ZV_FIELDS(useScope); }
ZV_DESCRIBE(zvViewPropController, "zvProps") { ZV_FIELDS(useView, actionController); }
ZV_DESCRIBE(zvDeviceViewPropController, "zvProps") { ZV_FIELDS(device); }
ZV_DESCRIBE(zvPamphletViewPropController, "zvProps") { ZV_FIELDS(animator, pamphletBlendShape); }
ZV_DESCRIBE(zvTaranisViewPropController, "zvProps") { ZV_FIELDS(remote); }
ZV_DESCRIBE(zvFAPSPortableViewController, "zvProps") { ZV_FIELDS(FAPSController); }
ZV_DESCRIBE(zvExaminePropController, "zvProps") {}

namespace {

/// The active controller of the player's avatar; empty without a controller manager.
Ref<zvAvatarController> ActiveController(const Ref<zvPlayer>& player) {
  const Ref<zvAvatar> avatar = player ? player->avatar : nullptr;
  if (!avatar || !avatar->hasControllerManager || !avatar->controllerManager()) return nullptr;
  return avatar->controllerManager()->activeController;
}

}  // namespace

// The camera base

void zvCameraPropController::ActivateCameraController(const Ref<zvPlayer>& player) {
  if (cameraActive) return;
  if (const Ref<zvAvatarController> active = ActiveController(player)) {
    active->SetSceneCameraController(player, cameraController, overrideTargetTransform);
  }
  controllingPlayer = player;
  cameraActive = true;
}

void zvCameraPropController::DeactivateCameraController(const Ref<zvPlayer>& player) {
  if (!cameraActive) return;
  if (const Ref<zvAvatarController> active = ActiveController(player)) active->SetDefaultCameraController(player);
  cameraActive = false;
}

// Takes no player, since release and InHand have none to pass, and so relies on the one
// ActivateCameraController saved.
void zvCameraPropController::ResetCamera() {
  if (!cameraActive) return;
  if (const Ref<zvAvatarController> active = ActiveController(controllingPlayer)) {
    active->SetDefaultCameraController(controllingPlayer);
    controllingPlayer = nullptr;
  }
  cameraActive = false;
}

void zvCameraPropController::OnReleaseProp() {
  ResetCamera();
  Base::OnReleaseProp();
}

bool zvCameraPropController::InHand() {
  // A holstered prop counts as out of the hand even though it is held, and so does a missing one.
  // ResetCamera returns at once when no view is taken, so this can run every frame.
  if (prop && prop->IsHeld() && !prop->IsHolstered()) return true;
  ResetCamera();
  return false;
}

void zvCameraPropController::FollowFlag(const Ref<zvPlayer>& player, bool use) {
  if (use) {
    ActivateCameraController(player);
  } else {
    DeactivateCameraController(player);
  }
}

// The camcorder and the scope

void zvCamcorderPropController::ProcessInput(const Ref<zvPlayer>& player) {
  // Holstering gives the view back but leaves filming set, so the camcorder takes the view again
  // once it is back in the hand.
  if (!player || !InHand()) return;
  const zvPlayerActions& actions = *player->Actions;
  if (actions.Shoot.WasPressed()) input.filming = !input.filming;
  const Vec2 look = actions.Look.Value();
  input.lookX = look.x;
  input.lookY = look.y;
  FollowFlag(player, input.filming);
}

void zvCamcorderPropController::OnReleaseProp() {
  // Otherwise the next ProcessInput in a hand would find filming still set and take the view
  // unasked.
  input.Reset();
  Base::OnReleaseProp();
}

void zvScopePropController::ProcessInput(const Ref<zvPlayer>& player) {
  constexpr float kFullZoom = 0.9f;

  if (!player || !InHand() || !useScope) return;
  const zvPlayerActions& actions = *player->Actions;
  const bool strafing = actions.Strafe.IsHeld();
  // Strafe is required, and then either control will do: a Zoom of 0.95 or a held Scope opens the
  // scope, a Zoom of exactly 0.9 does not, and letting go of Strafe closes it.
  input.scope = strafing && (actions.Zoom.Value() > kFullZoom || actions.Scope.IsHeld());
  FollowFlag(player, input.scope);
}

void zvScopePropController::OnReleaseProp() {
  input.scope = false;
  Base::OnReleaseProp();
}

// The views

void zvViewPropController::Init() {
  // Tested before the signals are touched, as a second subscription would call the handlers twice.
  if (inited) return;
  Base::Init();
  if (!actionController) return;
  // FocusDevice is virtual, so the signal also reaches the overrides of the pamphlet and the
  // remote.
  actionController->OnUseProp.Add(this, &Self::FocusDevice);
  actionController->OnStopUsingProp.Add(this, &Self::UnFocusDevice);
}

void zvViewPropController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player || !InHand() || !useView) return;
  FollowFlag(player, input.view);
}

void zvViewPropController::OnReleaseProp() {
  input.view = false;
  Base::OnReleaseProp();
}

// Only notes the wish; the camera moves at the next ProcessInput that finds the prop in hand and
// useView set.
void zvViewPropController::FocusDevice() { input.view = true; }

void zvViewPropController::UnFocusDevice() { input.view = false; }

void zvDeviceViewPropController::Init() {
  // The base makes this test too, but by then the device would have been started a second time.
  if (inited) return;
  if (device) device->Init();
  Base::Init();
}

void zvDeviceViewPropController::OnReleaseProp() {
  if (device) device->ResetDevice();
  Base::OnReleaseProp();
}

void zvPamphletViewPropController::FocusDevice() {
  if (animator) animator->SetBool("open", true);
  if (pamphletBlendShape) pamphletBlendShape->Open();
  Base::FocusDevice();
}

void zvPamphletViewPropController::UnFocusDevice() {
  if (animator) animator->SetBool("open", false);
  if (pamphletBlendShape) pamphletBlendShape->Close();
  Base::UnFocusDevice();
}

void zvTaranisViewPropController::ProcessInput(const Ref<zvPlayer>& player) {
  Base::ProcessInput(player);
  // FocusDevice raises interactionEnabled, so a remote that is held but has not been focused gets
  // no input from here.
  if (remote && interactionEnabled) remote->ProcessInput(player);
}

void zvTaranisViewPropController::FocusDevice() {
  Base::FocusDevice();
  interactionEnabled = true;
}

void zvTaranisViewPropController::UnFocusDevice() {
  Base::UnFocusDevice();
  interactionEnabled = false;
}

// Examining

void zvExaminePropController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player || holstered()) return;
  const zvPlayerActions& actions = *player->Actions;
  zvExamineInput& wanted = input();
  // The press raises the wish and does not toggle it; it stays up across frames until the exit
  // press below.
  if (!wanted.focus) wanted.focus = actions.GameAndClockStart.WasPressed();
  if (actions.GameAndClockExit.WasPressed()) {
    wanted.focus = false;  // The way out wins.
    // On the pad the way out is Collect's button too: the one press also lets go of the prop, once the look that
    // holds the prop's own controls back has ended.
    _dropAfterLook = isExamining && actions.Collect.WasPressed();
  }
  const Ref<zvAvatarController> active = ActiveController(player);
  // The switch itself happens in ProcessLateUpdate, so this reports the state the last late update
  // left.
  if (active && active->propFramework) active->propFramework->input.useExamine = isExamining;
}

void zvExaminePropController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  if (input().focus) {
    ExamineObject(avatar);
  } else {
    UnExamineObject(avatar);
    // UnExamineObject has just run, so the look is over before the drop is asked for.
    if (_dropAfterLook && prop && !isExamining) prop->input.drop = true;
  }
  _dropAfterLook = false;
  // Going limp ends the look but not the wish: with focus still set, ExamineObject raises
  // isExamining at each late update and this line lowers it again, until the avatar recovers and
  // the look restarts.
  if (isExamining && avatar && avatar->isLimp()) UnExamineObject(avatar);
}

void zvExaminePropController::ExamineObject(const Ref<zvAvatar>& avatar) {
  if (isExamining) return;
  isExamining = true;
  if (!avatar || avatar->isLimp() || !avatar->hasControllerManager || !avatar->controllerManager()) return;
  const Ref<zvAvatarControllerManager> controllers = avatar->controllerManager();
  controllers->SetActiveController(kExamineController);
  // If the manager did not make the switch, isExamining goes back down, so the next late update
  // tries again while focus is set.
  if (controllers->IsControllerActive(kExamineController)) {
    OnUseProp();
  } else {
    isExamining = false;
  }
}

void zvExaminePropController::UnExamineObject(const Ref<zvAvatar>& avatar) {
  if (!isExamining) return;
  isExamining = false;
  if (!avatar || !avatar->hasControllerManager || !avatar->controllerManager()) return;
  const Ref<zvAvatarControllerManager> controllers = avatar->controllerManager();
  // A controller that has already taken over from examining is left in charge, not replaced by
  // walking.
  if (!controllers->IsControllerActive(kExamineController)) return;
  controllers->SetActiveController(kWalkingController);
  OnStopUsingProp();
}

}  // namespace game
