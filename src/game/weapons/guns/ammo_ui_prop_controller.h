#pragma once

#include "game/prelude.h"
#include "game/props/controllers/ui_prop_controller.h"
#include "game/weapons/guns/ammunition_data.h"

namespace game {

class zvGunSystem;

/// Shows the ammunition layer of the gun to the player who takes it in hand.
class zvAmmoUIPropController : public zvUIPropController {
  ZV_TYPE(zvAmmoUIPropController, zvUIPropController);

 public:
  zvUIAmmoInfo ammoInfo;

  /// The first gun on this object or below it, kept once found.
  Ref<zvGunSystem> gunSystem();
  void DisplayUI(const Ref<zvPlayer>& player) override;

 private:
  Ref<zvGunSystem> _gunSystem;
};

}  // namespace game
