#pragma once

#include "engine/canvas/image.h"
#include "game/prelude.h"
#include "game/ui/ui_camera_layer.h"

namespace game {

class zvGunSystem;

/// Shows the held gun's name, its magazine and its owner's stock, as "12 / 48".
class zvUIAmmoLayer : public zvUICameraLayer {
  ZV_TYPE(zvUIAmmoLayer, zvUICameraLayer);

 public:
  Ref<Text> gunNameText;
  Ref<Text> ammoText;
  Ref<Image> gunImage;

  void UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) override;
  void HideLayer() override;
  /// Rewrites the count from the gun.
  void UpdateAmmo();

 private:
  void Follow(const Ref<zvGunSystem>& gun);

  Ref<zvGunSystem> _gunSystem;
};

}  // namespace game
