#pragma once

#include "game/body/ragdoll.h"
#include "game/prelude.h"

namespace game {

/// Gives a rig its ragdoll.
// TODO(body): only declared.
class zvRagdollController : public Component {
  ZV_TYPE(zvRagdollController, Component);

 public:
  Ref<zvRagdoll> ragdoll() { return Get<zvRagdoll>(); }
  void SetCollisionStatus(bool /*status*/) {}
};

}  // namespace game
