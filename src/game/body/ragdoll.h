#pragma once

#include "game/prelude.h"

namespace game {

class zvCharacterRig;

/// The physical body of a creature: its limbs, either limp or following an animated rig.
// TODO(body): only declared.
class zvRagdoll : public Component {
  ZV_TYPE(zvRagdoll, Component);

 public:
  void Init() {}
  void ForceKinematic() {}
  void SyncToRig(const Ref<zvCharacterRig>& /*rig*/) {}
  void InverseResolve(float /*passed*/) {}
  void ResolveLimbs() {}
};

}  // namespace game
