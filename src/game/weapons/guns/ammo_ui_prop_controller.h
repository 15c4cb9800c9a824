#pragma once

#include "game/prelude.h"
#include "game/props/controllers/ui_prop_controller.h"
#include "game/weapons/guns/ammunition_data.h"

namespace game {

class zvGunSystem;

/// Shows the ammunition layer, with what is left in the gun and in stock, to the player who holds the gun.
class zvAmmoUIPropController : public zvUIPropController {
  ZV_TYPE(zvAmmoUIPropController, zvUIPropController);

 public:
  zvUIAmmoInfo ammoInfo;

  /// The first gun on the controller's object or below it.
  Ref<zvGunSystem> gunSystem();
  void DisplayUI(const Ref<zvPlayer>& player) override;

 private:
  Ref<zvGunSystem> _gunSystem;
};

}  // namespace game
