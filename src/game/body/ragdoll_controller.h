#pragma once

#include "game/body/ragdoll.h"
#include "game/prelude.h"

namespace game {

/// Gives a rig its ragdoll.
class zvRagdollController : public Component {
  ZV_TYPE(zvRagdollController, Component);

 public:
  /// The one on this object, looked up when first needed.
  Ref<zvRagdoll> ragdoll() {
    if (!_ragdoll) _ragdoll = Get<zvRagdoll>();
    return _ragdoll;
  }
  void SetCollisionStatus(bool useCollision);

 private:
  Ref<zvRagdoll> _ragdoll;
};

}  // namespace game
