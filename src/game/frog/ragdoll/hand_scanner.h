#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// The hand sensors of an older frog. Does nothing yet.
// TODO(older frogs): the sensors themselves; only the type is declared.
class zvFrogHandScanner : public Component {
  ZV_TYPE(zvFrogHandScanner, Component);

 public:
  /// Points both hands at a carried body `size` metres wide.
  void TargetDynamicObject(const Ref<RigidBody>& /*body*/, float /*size*/, float /*mass*/) {
    LogNotBuilt("zvFrogHandScanner.TargetDynamicObject");
  }
  void ResetSphereCastRadius() { LogNotBuilt("zvFrogHandScanner.ResetSphereCastRadius"); }
  /// Every hand lets go of what it touches.
  void ReleaseFromObject() { LogNotBuilt("zvFrogHandScanner.ReleaseFromObject"); }
};

}  // namespace game
