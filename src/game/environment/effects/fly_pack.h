#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

class zvPlayer;

/// Wings worn on a frog's back. Does nothing yet.
// TODO(fly pack): the wings themselves.
class zvFlyPack : public Component {
  ZV_TYPE(zvFlyPack, Component);

 public:
  /// The fraction of the meter left after this step's thrust.
  float UpdateImpulse() {
    LogNotBuilt("zvFlyPack.UpdateImpulse");
    return 0;
  }
  /// The pack's backward direction.
  Vec3 GetVector() const { return -Owner()->Forward(); }
  void UpdateControls(const Ref<zvPlayer>& /*player*/) { LogNotBuilt("zvFlyPack.UpdateControls"); }
};

}  // namespace game
