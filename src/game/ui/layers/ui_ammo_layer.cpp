#include "game/ui/layers/ui_ammo_layer.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"
#include "game/ui/ui_feedback.h"
#include "game/ui/ui_layer_data.h"
#include "game/weapons/guns/gun_system.h"

namespace game {

ZV_DESCRIBE(zvUIAmmoLayer, "zvCamera.ui") { ZV_FIELDS(gunNameText, ammoText, gunImage); }

void zvUIAmmoLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  Base::UpdateLayerData(data);
  const auto* ammo = AsExactly<zvUIAmmoLayerData>(data);
  if (!ammo) return;
  ShowText(gunNameText, ammo->gunName);
  if (gunImage && ammo->sprite) gunImage->SetSprite(ammo->sprite);
  Follow(ammo->gunSystem);
}

void zvUIAmmoLayer::Follow(const Ref<zvGunSystem>& gun) {
  if (_gunSystem == gun) {
    UpdateAmmo();
    return;
  }
  if (_gunSystem) {
    _gunSystem->OnShoot.Remove(this, &zvUIAmmoLayer::UpdateAmmo);
    _gunSystem->OnReload.Remove(this, &zvUIAmmoLayer::UpdateAmmo);
  }
  _gunSystem = gun;
  if (_gunSystem) {
    _gunSystem->OnShoot.AddOnce(this, &zvUIAmmoLayer::UpdateAmmo);
    _gunSystem->OnReload.AddOnce(this, &zvUIAmmoLayer::UpdateAmmo);
  }
  UpdateAmmo();
}

void zvUIAmmoLayer::UpdateAmmo() {
  if (!_gunSystem) return;
  ShowText(ammoText, fmt::format("{} / {}", _gunSystem->gunMagazine.ammo, _gunSystem->GetTotalString()));
}

void zvUIAmmoLayer::HideLayer() {
  Follow(nullptr);
  Base::HideLayer();
}

}  // namespace game
