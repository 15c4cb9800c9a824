/*
 * Runs the hidden stay on one clock: activation starts it and strips the avatar, and input
 * processing ends the stay on a Jump or Stand press or once two seconds have passed.
 */
#include "game/avatar/controllers/hidden_avatar_controller.h"

#include "game/avatar/avatar.h"
#include "game/core/versus/death_match_system.h"
#include "game/players/player.h"
#include "game/save/saved_game_mode.h"
#include "game/wraps/wraps_assembler.h"

namespace game {

ZV_DESCRIBE(zvHiddenAvatarController, "zvIPACS") {}

bool zvHiddenAvatarController::CanChangeFrom(const Ref<zvAvatarController>& from) {
  // Merely asking already moves the owner to the place of the controller being left, so `from`
  // must not be null.
  Owner()->SetPosition(from->GetCorePosition());
  return true;
}

void zvHiddenAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  _hideTime->Restart();
  if (avatar) avatar->WRAPSAssembler()->RemoveAllItems();
  Base::ActivateControls(avatar);
}

void zvHiddenAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  constexpr float kLongestStaySeconds = 2;
  Base::ProcessInput(player);
  const bool pressed = player->Actions->Jump.WasPressed() || player->Actions->Stand.WasPressed();
  if (!pressed && _hideTime->Seconds() <= kLongestStaySeconds) return;
  // A refused request is not stored. The elapsed time still holds on later calls, so past two
  // seconds the stay ends on the first call that gets through these checks.
  if (!zvSavedGameMode::allowRespawn() || zvDeathMatchSystem::IsWon()) return;
  if (!player->avatar || !player->avatar->IsPlayer()) return;
  // Where nobody joins, one who gave up its frog could never come back: it comes back at its start at once.
  if (zvSavedGameMode::allowJumpToJoin()) {
    player->QueueAbandonAvatar();
  } else {
    player->Respawn();
  }
}

}  // namespace game
