#pragma once

#include "game/prelude.h"

namespace game {

class zvCharacterRig;
class zvCharacterRigManager;
class zvRagdoll;

/// Ties an avatar's ragdoll to the animated rig of the controller beside it.
// TODO(wraps): only declared.
class zvRigRagdollMapper : public Component {
  ZV_TYPE(zvRigRagdollMapper, Component);

 public:
  Ref<zvRagdoll> ragdoll;
  std::string requestRagdoll;

  void StartMapping(const Ref<zvCharacterRigManager>& /*rigManager*/) {}
  void SyncToRig(const Ref<zvCharacterRig>& /*rig*/) {}
  void Sync(bool /*immediate*/) {}
};

}  // namespace game
