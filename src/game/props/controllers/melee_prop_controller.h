#pragma once

#include "game/prelude.h"
#include "game/props/controllers/prop_controller.h"

namespace game {

/// Makes a held prop strike when its holder attacks.
// TODO(props): only what the prop manager calls; the swing and its hits are still to come.
class zvMeleePropController : public zvPropController {
  ZV_TYPE(zvMeleePropController, zvPropController);

 public:
  int attacks = 0;  ///< Strikes asked for since it was made.

  virtual void ApplyAttack(const Ref<zvAvatar>& /*avatar*/) { ++attacks; }
};

}  // namespace game
