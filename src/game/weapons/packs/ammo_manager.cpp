/*
 * Stores a frog's gun profile and ammunition counts, and sends each change to the frog's display
 * through ShowAmmo. Without a frog the values are still stored, but nothing is shown.
 */
#include "game/weapons/packs/ammo_manager.h"

#include "game/frog/player/frog_player.h"
#include "game/ui/ui_layer_data.h"

namespace game {

ZV_DESCRIBE(zvAmmoManager, "zvWeapons") { ZV_FIELDS(heldAmmo, fullAmmo, frog); }

void zvAmmoManager::PickUpWeapon(std::string_view profileName) {
  if (const Ref<zvGunManager> manager = zvGunManager::GetInstance()) {
    // Without a manager the earlier profile stays in place.
    currentProfile = manager->GetGunProfileByName(profileName);
  }
  // Made at the first pick-up, then kept for later weapons.
  if (!ammoData) ammoData = std::make_shared<zvUIAmmoLayerData>();
  ShowAmmo();
}

void zvAmmoManager::DropWeapon() {
  if (frog) frog->HideAmmoUI();
}

void zvAmmoManager::UpdateAmmoDisplay(int held) {
  heldAmmo = held;
  ShowAmmo();
}

void zvAmmoManager::UpdateAllAmmoDisplay(int held, int full) {
  heldAmmo = held;
  fullAmmo = full;
  ShowAmmo();
}

void zvAmmoManager::UpdateHelpAmmoDisplay(int full) {
  fullAmmo = full;
  ShowAmmo();
}

void zvAmmoManager::ShowAmmo() {
  if (frog) frog->UpdateAmmoUI(ammoData);
}

}  // namespace game
