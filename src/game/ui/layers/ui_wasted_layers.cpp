/*
 * Holds a caption after a death or a win, then moves the game on when the player asks or enough
 * time has passed. Key presses are read in UpdateInteraction and time is checked in LateFrame. The
 * death layers end by sending the avatar to the after-life, and the winner layer ends by starting
 * the next round; flags keep each ending from being repeated.
 */
#include "game/ui/layers/ui_wasted_layers.h"

#include "engine/canvas/text.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/players/player.h"
#include "game/save/saved_game_mode.h"
#include "game/ui/ui_feedback.h"

namespace game {

ZV_DESCRIBE(zvUIWastedLayer, "zvCamera.ui") { ZV_FIELDS(wastedLabel); }

void zvUIWastedLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  Base::UpdateLayerData(data);
  // Both flags belong to one death, so new data clears them before the layer is used for the next.
  _forceRespawn = false;
  _avatarDispatchedToAfterLife = false;
  if (const auto* wasted = AsExactly<zvUIWastedLayerData>(data)) ShowText(wastedLabel, wasted->wastedName);
}

void zvUIWastedLayer::HideLayer() {
  Base::HideLayer();
  Owner()->SetActive(false);
}

void zvUIWastedLayer::UpdateInteraction() {
  constexpr float kSecondsBeforeSkip = 2;
  // HasAvatar also proves that activePlayer is set, which the next line relies on.
  if (!HasAvatar() || openTime->Seconds() <= kSecondsBeforeSkip) return;
  if (activePlayer->Actions->Stand.WasPressed() || activePlayer->Actions->Jump.WasPressed()) _forceRespawn = true;
}

void zvUIWastedLayer::LateFrame() {
  constexpr float kMostSeconds = 10;
  if (_avatarDispatchedToAfterLife || !HasAvatar() || !(_forceRespawn || HasWaited(kMostSeconds))) return;
  // LateFrame keeps running while the layer is up, so this flag stops a second dispatch.
  _avatarDispatchedToAfterLife = true;
  activePlayer->avatar->SendToAfterLife();
}

bool zvUIWastedLayer::HasAvatar() const { return activePlayer && activePlayer->hasAvatar(); }

// Callers must check HasAvatar first, as the avatar is used here unchecked. With a limit of 10, an
// avatar that stops at second 2 is done just after second 7, and one that keeps moving just after
// second 10. Without an active controller only the limit counts.
bool zvUIWastedLayer::HasWaited(float mostSeconds) const {
  constexpr float kStillSeconds = 5;
  const auto controllers = activePlayer->avatar->controllerManager();
  const Ref<zvAvatarController> controller = controllers ? controllers->activeController : nullptr;
  return (controller && controller->timeSinceMotion() > kStillSeconds) || openTime->Seconds() > mostSeconds;
}

ZV_DESCRIBE(zvUIWastedVsModeLayer, "zvCamera.ui") {}

ZV_DESCRIBE(zvUIWinnerVsModeLayer, "zvCamera.ui") {}

void zvUIWinnerVsModeLayer::UpdateInteraction() {
  constexpr float kSecondsBeforeSkip = 3;
  // A press within the first three seconds is dropped, not remembered.
  if (activePlayer && activePlayer->Actions->Jump.WasPressed() && openTime->Seconds() > kSecondsBeforeSkip) Exit();
}

void zvUIWinnerVsModeLayer::LateFrame() {
  constexpr float kMostSeconds = 20;
  if (HasAvatar() && HasWaited(kMostSeconds)) Exit();
}

void zvUIWinnerVsModeLayer::Exit() {
  if (!std::exchange(_hasExited, true)) zvSavedGameMode::StartNextRound();
}

}  // namespace game
