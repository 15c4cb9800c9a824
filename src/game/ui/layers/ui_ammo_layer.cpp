/*
 * Shows the held gun and its ammunition count, and a reticule while the player aims. New layer
 * data hands the gun to the weapon panel, which subscribes to its shoot and reload events and
 * rewrites the count on each. UpdateInteraction records the player's aim and zoom, and
 * UpdateDisplay turns them into the reticule's visibility.
 */
#include "game/ui/layers/ui_ammo_layer.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"
#include "game/players/player.h"
#include "game/ui/ui_feedback.h"
#include "game/ui/ui_layer_data.h"
#include "game/weapons/guns/gun_system.h"

namespace game {

ZV_DESCRIBE(zvUIAMMOInput, "zvCamera.ui") { ZV_FIELDS(zoomed, aiming); }

ZV_DESCRIBE(zvUIAmmoWeaponPanel, "zvCamera.ui") {
  ZV_FIELDS(weaponDisplay, ammoDisplay, imageDisplay, defaultSprite);
  ZV_OPERATIONS(UpdateAmmoDisplay, RemoveGunSystem);
}

ZV_DESCRIBE(zvUIAmmoLayer, "zvCamera.ui") {
  ZV_FIELDS(reticule, topMiddle, bottomRight, weaponPanel);
  ZV_OPERATIONS(SetBottomLeft);
}

// The weapon panel.

void zvUIAmmoWeaponPanel::UpdateDisplay(std::string_view name, const Ref<Sprite>& sprite, const Ref<zvGunSystem>& gun) {
  if (imageDisplay) imageDisplay->SetSprite(sprite ? sprite : defaultSprite);
  ShowText(weaponDisplay, name);
  SetNewGunSystem(gun);
}

void zvUIAmmoWeaponPanel::SetNewGunSystem(const Ref<zvGunSystem>& gun) {
  // The old handlers go first, so setting the same gun again doesn't attach them twice.
  if (currentGS) RemoveGunSystem();
  currentGS = gun;
  if (gun) {
    gun->OnReload.Add(this, &zvUIAmmoWeaponPanel::Reload);
    gun->OnShoot.Add(this, &zvUIAmmoWeaponPanel::Shoot);
  }
  hasGunSystem = true;
  UpdateAmmoDisplay();
}

// Only the flag is cleared and currentGS stays set, so hasGunSystem tells whether the panel is
// following a gun. A second call returns at once.
void zvUIAmmoWeaponPanel::RemoveGunSystem() {
  if (!hasGunSystem) return;
  if (currentGS) {
    currentGS->OnReload.Remove(this, &zvUIAmmoWeaponPanel::Reload);
    currentGS->OnShoot.Remove(this, &zvUIAmmoWeaponPanel::Shoot);
  }
  hasGunSystem = false;
}

void zvUIAmmoWeaponPanel::UpdateAmmoDisplay() {
  if (!hasGunSystem || !currentGS) return;
  ShowText(ammoDisplay, fmt::format("{} / {}", currentGS->gunMagazine.ammo, currentGS->GetTotalString()));
}

// The layer.

void zvUIAmmoLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  input.Reset();
  if (reticule) reticule->SetEnabled(false);
  Base::UpdateLayerData(data);
  LogInfo("UPDATE AMMO DISPLAY");
  const auto* ammo = AsExactly<zvUIAmmoLayerData>(data);
  if (!ammo || !weaponPanel) return;
  weaponPanel->UpdateDisplay(ammo->info.gunName, ammo->info.sprite, ammo->gunSystem);
  // New data puts the panel back here, even after SetBottomLeft moved it.
  PlacePanel(topMiddle);
}

void zvUIAmmoLayer::PlacePanel(const Ref<Rectangle>& slot) {
  if (!slot || !weaponPanel) return;
  // Reparenting comes first because anchors are relative to the parent. Filling anchors with no
  // size delta then make the panel cover its slot exactly.
  weaponPanel->Owner()->SetParent(slot->Owner(), Keep::LocalPose);
  const Ref<Rectangle> panel = Rectangle::Of(weaponPanel->Owner());
  panel->SetAnchors(Anchors::Fill());
  panel->SetPivot(Vec2(0.5f));
  panel->SetSizeDelta(Vec2(0));
  panel->SetAnchoredPosition(Vec2(0));
}

void zvUIAmmoLayer::UpdateInteraction() {
  const Ref<zvPlayer> player = GetActivePlayer();
  if (!player || !player->Actions) return;
  input.aiming = player->Actions->Strafe.IsHeld();
  input.zoomed = player->Actions->Zoom.Value() > kZoomedValue;
}

void zvUIAmmoLayer::UpdateDisplay() {
  if (reticule) reticule->SetEnabled(input.aiming && !input.zoomed);
}

void zvUIAmmoLayer::HideLayer() {
  Base::HideLayer();
  // Shots no longer update a hidden panel. ShowLayer doesn't subscribe again, so the count follows
  // a gun only after the next UpdateLayerData.
  if (weaponPanel) weaponPanel->RemoveGunSystem();
  Owner()->SetActive(false);
}

void zvUIAmmoLayer::ShowLayer() {
  Owner()->SetActive(true);
  Base::ShowLayer();
}

}  // namespace game
