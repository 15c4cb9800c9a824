/*
 * Keeps a bulb hidden until its frog walks and senses an object, then shows it above the target
 * body, deciding afresh each late frame.
 */
#include "game/props/carried/light_bulb.h"

#include "game/frog/character/character_interaction.h"
#include "game/frog/player/frog_player.h"

namespace game {

ZV_DESCRIBE(zvLightBulb, "zvInteration") {
  ZV_FIELDS(frogPlayer, characterInteraction, targetBody, asset);
  ZV_OPERATIONS(ShowObject, HideObject);
}

void zvLightBulb::Started() {
  HideObject();
  if (!frogPlayer) frogPlayer = zvFrogPlayer::ScanUpwardForFrogPlayer(Owner());
}

void zvLightBulb::LateFrame() {
  if (!characterInteraction && frogPlayer) characterInteraction = frogPlayer->characterInteraction();
  if (!characterInteraction || !frogPlayer) return;
  if (frogPlayer->GetMovementState() != zvFrogMovementState::WALKING || !characterInteraction->SensesObject()) {
    HideObject();
  } else {
    ShowObject();
  }
}

void zvLightBulb::ShowObject() {
  if (asset) asset->SetActive(true);
  // Repeated on each lit frame, so the bulb follows the body: an upright body at height 1 puts it
  // at 1.5.
  if (targetBody) Owner()->SetPosition(targetBody->Position() + kLift * targetBody->Up());
}

void zvLightBulb::HideObject() {
  if (asset) asset->SetActive(false);
  // Refreshed on each hidden frame, so it stands still while the bulb is lit.
  lastHide = Clock::Now();
}

}  // namespace game
