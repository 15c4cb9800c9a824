#pragma once

#include "game/prelude.h"

namespace game {

class zvCharacterRig;
class zvCharacterRigManager;
class zvRagdoll;

/// Keeps the avatar's ragdoll on the bones of an animated rig, ready to take over.
class zvRigRagdollMapper : public Component {
  ZV_TYPE(zvRigRagdollMapper, Component);

 public:
  std::string bespokeRagdoll;  ///< A rig to use in place of the creature's own ragdoll.
  Ref<zvRagdoll> ragdoll;
  std::string requestRagdoll;  ///< The name of the rig in use.

  void StartMapping(const Ref<zvCharacterRigManager>& rigManager);
  void SyncToRig(const Ref<zvCharacterRig>& rig);
  /// Puts the limbs onto their bones.
  void Sync(bool immediate = false);
  /// Puts the bones between the limbs (0) and their own pose (1).
  void InterpolateFrom(float passed);

 private:
  /// False without a ragdoll.
  bool MakeKinematic();
};

}  // namespace game
