/*
 * Runs the seats that an avatar can occupy, among them a kiosk with a menu and a telescope, and
 * shows or hides launch codes as they are collected. A seat takes up its avatar in
 * `ActivateControls`, reads the player in `ProcessInput`, and drops its hold in `Unsubscribe`.
 * `Release` ends the stay by passing control to another controller. The telescope stores the look
 * input in one pass and turns its axes in another, and the two meet only in `_input`.
 */
#include "game/avatar/controllers/activity_seats.h"

#include "engine/render/renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controllables.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/camera/avatar/turret_avatar_camera_controller.h"
#include "game/players/player.h"
#include "game/ui/menus/menu_layers.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"

namespace game {

ZV_DESCRIBE(zvKioskTerminalAvatarController, "zvIPACS") { ZV_FIELDS(kioskMenu); }
ZV_DESCRIBE(zvLaunchCodesAvatarController, "zvIPACS") {}
ZV_DESCRIBE(zvLaunchCodesRenderer, "zvIPACS") {
  ZV_FIELDS(launchCodes, heldLaunchCodes, achievementAvatarControllable);
}
ZV_DESCRIBE(zvTelescopeSeatAvatarController, "zvIPACS") {
  ZV_FIELDS(zoomCamera, pitchAxis, spinAxis, currentPitch, pitchSpeed, minPitch, maxPitch, currentSpin, spinSpeed,
            minSpin, maxSpin);
}
ZV_DESCRIBE(zvSittingAvatarController, "zvIPACS") {}

void zvKioskTerminalAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  // Only a player gets the menu. Asking the flag first also keeps `player()` from logging its
  // warning for a bot.
  if (!avatar || !avatar->isControlledByPlayer || !kioskMenu) return;
  auto data = std::make_shared<zvUIKioskMenuLayerData>();
  data->player = avatar->player();
  // The menu stands with the kiosk, and is drawn by the interface camera of whoever sits there.
  if (const Ref<zvUICamera> camera = zvUICameraManager::PlayerUICamera(data->player)) kioskMenu->SetUICamera(camera);
  kioskMenu->UpdateLayerData(data);
}

void zvKioskTerminalAvatarController::Unsubscribe() {
  Base::Unsubscribe();
  if (kioskMenu) kioskMenu->DeactivateLayer();
}

void zvLaunchCodesRenderer::Enabled() {
  // Each enabling puts the codes back on display and hides the held ones, whatever state the last
  // use left them in.
  if (heldLaunchCodes) heldLaunchCodes->SetEnabled(false);
  if (launchCodes) launchCodes->SetEnabled(true);
  // The rest runs once, so enabling the object again adds no second set of subscriptions.
  if (std::exchange(inited, true)) return;
  if (!achievementAvatarControllable) achievementAvatarControllable = Get<zvUnlockAchievementAvatarControllable>();
  if (!achievementAvatarControllable) return;
  achievementAvatarControllable->OnDisplayCollected.Add(this, &Self::HideCodes);
  achievementAvatarControllable->OnStartCollection.Add(this, &Self::ShowHeldCodes);
  achievementAvatarControllable->OnEndCollection.Add(this, &Self::HideHeldCodes);
}

void zvLaunchCodesRenderer::HideCodes() {
  if (launchCodes) launchCodes->SetEnabled(false);
}

void zvLaunchCodesRenderer::ShowHeldCodes() {
  if (heldLaunchCodes) heldLaunchCodes->SetEnabled(true);
}

void zvLaunchCodesRenderer::HideHeldCodes() {
  if (heldLaunchCodes) heldLaunchCodes->SetEnabled(false);
}

void zvTelescopeSeatAvatarController::Init() {
  if (!inited) Base::Init();
}

void zvTelescopeSeatAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  // The camera is switched at the first input after sitting down, not at every step. `Unsubscribe`
  // clears the flag, so the next sitter gets the camera too.
  if (!isViewing) {
    SetSceneCameraController(player, zoomCamera, nullptr);
    isViewing = true;
  }
  const Vec2 look = player->Actions->Look.Value();
  _input.spin = look.x;
  _input.pitch = look.y;
  Base::ProcessInput(player);
}

void zvTelescopeSeatAvatarController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  Base::ProcessUpdate(avatar);
  const float frameTime = Clock::Delta();
  if (pitchAxis) {
    // The stored look keeps turning the axis every frame until new input or a reset replaces it.
    // With an input of 0.5, a frame of 0.02 and a speed of 40, the pitch grows by 0.4; from 29.8
    // with a maximum of 30 it stops at 30.
    currentPitch = Clamp(currentPitch + _input.pitch * frameTime * pitchSpeed, minPitch, maxPitch);
    pitchAxis->SetLocalRotation(FromEuler(currentPitch, 0, 0));
  }
  // The spin is tracked even without an axis to turn, whereas the pitch stands still without its
  // own.
  currentSpin = Clamp(currentSpin + _input.spin * frameTime * spinSpeed, minSpin, maxSpin);
  if (spinAxis) spinAxis->SetLocalRotation(FromEuler(0, currentSpin, 0));
}

void zvTelescopeSeatAvatarController::Unsubscribe() {
  _input.Reset();
  Base::Unsubscribe();
  isViewing = false;
}

void zvTelescopeSeatAvatarController::Release() {
  if (!exitVehiclePosition) {
    Base::Release();
    return;
  }
  // The exit point only says that the avatar walks off where it sits.
  if (placementTime->Seconds() < minimumExitInterval || released) return;
  leaveTime->Restart();
  // Set before control is handed over, so that a second `Release` arriving on the way stops at the
  // check above.
  released = true;
  occupied = false;
  Unsubscribe();
  if (controllerManager) controllerManager->SetActiveController(kWalkingController);
}

void zvSittingAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  if (avatar) avatar->ForceUpdateLOD();
}

void zvSittingAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  // Set before the base call, so the request to leave is already there when the base handles this
  // input.
  if (player && player->Actions->Jump.WasPressed()) input().exit = true;
  Base::ProcessInput(player);
}

void zvSittingAvatarController::Release() {
  // Nothing is handed over or moved unless the seat has let go.
  if (!LetGo()) return;
  HandOverTo(kWarpProjectileController);
  // The warp flies the body that it is handed: it starts from the seat, not from wherever it last landed.
  const Ref<zvAvatarController> next = controllerManager ? controllerManager->activeController : nullptr;
  // This reads the controller that is active after the handover. If that is still this seat, no
  // body is touched.
  const Ref<RigidBody> body = next && next != this ? next->Get<RigidBody>() : nullptr;
  if (!body) return;
  const Ref<SceneObject> seat = seatedAnimatorPosition ? seatedAnimatorPosition : Owner();
  // The body is kinematic while it is placed, so the simulation does not drive it meanwhile. It
  // must be switched back afterwards, since forces do not move a kinematic body.
  body->SetKinematic(true);
  body->SetPosition(seat->Position());
  body->SetRotation(seat->Rotation());
  body->SetKinematic(false);
}

}  // namespace game
