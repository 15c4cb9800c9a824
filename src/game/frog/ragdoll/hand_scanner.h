#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// The hand sensors of an older frog. Does nothing yet.
// TODO(older frogs): the sensors themselves; only the type is declared.
class zvFrogHandScanner : public Component {
  ZV_TYPE(zvFrogHandScanner, Component);

 public:
  // TODO(older frogs): the sensors; the ragdoll lets go of what they hold when it goes limp and when it stands.
  void ReleaseObject() { LogNotBuilt("zvFrogHandScanner.ReleaseObject"); }
  void EnterRagdoll() { LogNotBuilt("zvFrogHandScanner.EnterRagdoll"); }
  void ExitRagdoll() { LogNotBuilt("zvFrogHandScanner.ExitRagdoll"); }
};

}  // namespace game
