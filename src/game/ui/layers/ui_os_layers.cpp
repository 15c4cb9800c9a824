/*
 * Ties a device's system to the layer that carries it: new data picks the player, showing the
 * layer starts the system and hiding it shuts the system down. The phone layer adds its canvas,
 * body, sounds and animation around those same two steps and leaves the system to the base class.
 * Both share inUse, which is set on opening and cleared on closing; it gates the view update and
 * the closing press.
 */
#include "game/ui/layers/ui_os_layers.h"

#include "engine/app/screen.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rectangle.h"
#include "engine/render/renderer.h"
#include "game/phone/os_base.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/players/touch/placement_animator.h"
#include "game/ui/ui_feedback.h"

namespace game {

ZV_DESCRIBE(zvUIOSLayer, "zvCamera.ui") {
  ZV_FIELDS(OS, parentRectTransform, portraitRectTransform, landscapeRectTransform, forceUniversalPlayer);
}

ZV_DESCRIBE(zvUIvPhoneLayer, "zvCamera.ui") {
  ZV_FIELDS(placementAnimator, useAnimation, phoneRenderer, pickUpAudio, hangUpAudio, canvasGroup);
}

void zvUIOSLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  isFinite = false;
  activePlayer = forceUniversalPlayer ? zvPlayerManagement::GetUniversalPlayer() : data->player;
  // Timed data starts the clock again on each update. Untimed data leaves isFinite cleared, so an
  // earlier time limit does not carry over.
  if (data->timed) {
    duration = data->duration;
    startTime = Clock::Now();
    isFinite = true;
  }
  // A system that is present but not valid ends the update before the layer is shown. With no
  // system at all the layer still appears, and only the launch below is skipped.
  if (OS && !OS->IsValid()) return;
  ShowLayer();
  const auto* phone = AsExactly<zvUIvOSLayerData>(data);
  if (phone && OS) {
    // ShowLayer has already run StartUp through OpenUI, so the application is launched on a
    // started system.
    OS->SetPlayer(activePlayer);
    OS->LaunchApplication(phone->application);
  }
}

void zvUIOSLayer::ShowLayer() {
  zvUICameraLayer::ShowLayer();
  OpenUI();
}

void zvUIOSLayer::HideLayer() {
  CloseUI();
  zvUICameraLayer::HideLayer();
}

void zvUIOSLayer::OpenUI() {
  inUse = true;
  LogInfo("open ui");
  if (OS) OS->StartUp(activePlayer);
}

void zvUIOSLayer::CloseUI() {
  // Clearing the flag while testing it makes a repeated hide harmless: ShutDown runs once for each
  // opening.
  if (!std::exchange(inUse, false)) return;
  if (OS) OS->ShutDown();
}

void zvUIOSLayer::UpdateOrientation() {
  if (!parentRectTransform) return;
  const bool portrait = Screen::Width() < Screen::Height();
  // The position is written only when the orientation flips. A square screen counts as landscape.
  if (portrait == isPortrait) return;
  isPortrait = portrait;
  if (portrait && portraitRectTransform) {
    LogInfo("set to portrait");
    parentRectTransform->SetAnchoredPosition(portraitRectTransform->AnchoredPosition());
  } else if (!portrait && landscapeRectTransform) {
    parentRectTransform->SetAnchoredPosition(landscapeRectTransform->AnchoredPosition());
  }
}

void zvUIOSLayer::UpdateInteraction() {
  if (OS) OS->UpdateControls();
}

void zvUIOSLayer::LateFrame() {
  if (inUse && OS) OS->UpdateView();
}

void zvUIvPhoneLayer::ShowLayer() {
  // Read before anything is switched on, so that OpenPhone can tell a fresh opening from new data
  // for a phone already up, which plays no pick-up sound.
  const bool wasShown = IsRendering();
  if (canvasGroup) {
    canvasGroup->SetAlpha(1);
    canvasGroup->SetInteractable(true);
    canvasGroup->SetBlocksRays(true);
  }
  if (phoneRenderer) phoneRenderer->SetEnabled(true);
  zvUIOSLayer::ShowLayer();
  OpenPhone(wasShown);
}

void zvUIvPhoneLayer::HideLayer() {
  const bool wasShown = IsRendering();
  if (canvasGroup) {
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRays(false);
  }
  if (phoneRenderer) phoneRenderer->SetEnabled(false);
  zvUIOSLayer::HideLayer();
  ClosePhone(wasShown);
}

void zvUIvPhoneLayer::OpenPhone(bool wasShown) {
  if (useAnimation && placementAnimator) placementAnimator->Show();
  if (wasShown) return;
  _openedOnFrame = Clock::FrameCount();
  PlayUISound(pickUpAudio);
}

void zvUIvPhoneLayer::ClosePhone(bool wasShown) {
  LogError("Close phone ");
  if (useAnimation && placementAnimator) placementAnimator->Hide(true);
  if (wasShown) PlayUISound(hangUpAudio);
}

void zvUIvPhoneLayer::UpdateInteraction() {
  if (!activePlayer || !activePlayer->Actions) return;
  // The press that opened the phone is not also the one that closes it.
  const bool menu = activePlayer->Actions->Menu.WasPressed() && _openedOnFrame != Clock::FrameCount();
  if (inUse && menu) {
    // Stamped with the current frame so that ClosedByMenuThisFrame holds until the frame ends and
    // other users of Menu can tell the press is spent.
    _closedOnFrame = Clock::FrameCount();
    return HideLayer();
  }
  zvUIOSLayer::UpdateInteraction();
}

}  // namespace game
