/*
 * Shows or hides a phone model, hidden from the start, and picks its material by player number.
 */
#include "game/phone/phone_hand.h"

#include "engine/render/renderer.h"

namespace game {

ZV_DESCRIBE(zvvPhoneHand, "zvDereruz.vPhone") { ZV_FIELDS(vPhone, playerMaterials, myRenderer); }

void zvvPhoneHand::Started() { HidePhone(); }

void zvvPhoneHand::HoldPhone() {
  if (vPhone) vPhone->SetActive(true);
}

void zvvPhoneHand::HidePhone() {
  if (vPhone) vPhone->SetActive(false);
}

void zvvPhoneHand::SetPlayerNum(int number) {
  // With two materials, 1 and 2 pass, while 0 and 3 leave the material unchanged.
  if (!myRenderer || number < 1 || number > playerMaterials.Count()) return;
  myRenderer->SetSharedMaterial(playerMaterials[number - 1]);
}

}  // namespace game
