#include "game/props/controllers/paint_can_prop_controller.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/environment/effects/drip_source.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_framework.h"

namespace game {

ZV_DESCRIBE(zvPaintCanInput, "zvProps") { ZV_FIELDS(paint); }
ZV_DESCRIBE(zvPaintCanPropController, "zvProps") { ZV_FIELDS(drip); }

zvPaintCanInput& zvPaintCanPropController::input() {
  if (!_input) _input = std::make_shared<zvPaintCanInput>();
  return *_input;
}

void zvPaintCanPropController::ProcessInput(const Ref<zvPlayer>& player) {
  // Holstered, the can keeps pouring as it last did.
  if (holstered() || !player) return;
  input().paint = player->Actions->Shoot.IsHeld();
  const auto controllers = player->avatar ? player->avatar->controllerManager() : nullptr;
  const auto active = controllers ? controllers->activeController : nullptr;
  if (active && active->propFramework) {
    _pourer = active->propFramework;
    _pourer->input.usePour = input().paint;
  }
}

void zvPaintCanPropController::ProcessUpdate(const Ref<zvAvatar>& /*avatar*/) {
  if (!drip) return;
  if (input().paint) {
    drip->OpenTap();
  } else {
    drip->CloseTap();
  }
}

void zvPaintCanPropController::OnReleaseProp() {
  zvPropController::OnReleaseProp();
  // Nobody drives a can that has been let go of, so a pour under way would otherwise run on for good.
  input().paint = false;
  if (_pourer) _pourer->input.usePour = false;
  _pourer = nullptr;
  if (drip) drip->CloseTap();
}

}  // namespace game
