#pragma once

#include "engine/canvas/image.h"
#include "game/prelude.h"
#include "game/ui/ui_camera_layer.h"

namespace game {

class zvGunSystem;

/// What the ammunition layer reads of its player's hands.
struct zvUIAMMOInput {
  ZV_STRUCT(zvUIAMMOInput);

  bool zoomed = false;
  bool aiming = false;

  void Reset() { zoomed = aiming = false; }
};

/// The held gun's name, picture and count, which follows the gun's shots and reloads.
class zvUIAmmoWeaponPanel : public Component {
  ZV_TYPE(zvUIAmmoWeaponPanel, Component);

 public:
  Ref<Text> weaponDisplay;
  Ref<Text> ammoDisplay;
  Ref<Image> imageDisplay;
  Ref<zvGunSystem> currentGS;
  bool hasGunSystem = false;
  Ref<Sprite> defaultSprite;  ///< Shown for a gun without a picture.

  void UpdateDisplay(std::string_view name, const Ref<Sprite>& sprite, const Ref<zvGunSystem>& gun);
  /// Follows this gun's events, and no other's.
  void SetNewGunSystem(const Ref<zvGunSystem>& gun);
  void RemoveGunSystem();
  /// Writes the magazine and the stock, as "12 / 48".
  void UpdateAmmoDisplay();
  void Reload() { UpdateAmmoDisplay(); }
  void Shoot() { UpdateAmmoDisplay(); }
};

/// The held gun's panel, and a reticule while its player aims without zooming.
class zvUIAmmoLayer : public zvUICameraLayer {
  ZV_TYPE(zvUIAmmoLayer, zvUICameraLayer);

 public:
  static constexpr float kZoomedValue = 0.7f;  ///< Zoom pressed beyond this hides the reticule.

  zvUIAMMOInput input;
  Ref<Graphic> reticule;
  Ref<Rectangle> topMiddle;    ///< Where the panel goes.
  Ref<Rectangle> bottomRight;  ///< Where `SetBottomLeft` puts it.
  Ref<zvUIAmmoWeaponPanel> weaponPanel;

  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
  void ShowLayer() override;
  void HideLayer() override;
  void SetBottomLeft() { PlacePanel(bottomRight); }

 protected:
  void UpdateInteraction() override;
  void UpdateDisplay() override;

 private:
  void PlacePanel(const Ref<Rectangle>& slot);
};

}  // namespace game
