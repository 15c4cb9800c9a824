#pragma once

#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/core/scriptable_object.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvIPACSAnimationControllerProfile;
class zvToolsOptions;

/// What a mutation does to those it takes.
ZV_ENUM(zvIPACSAvatarMutationType, ZOMBIE, PURGE, LOVE);

/// Something that a character can be turned into: a costume, a way to move, and maybe tools in hand.
class zvIPACSAvatarMutation : public zvScriptableObject {
  ZV_TYPE(zvIPACSAvatarMutation, zvScriptableObject);

 public:
  zvCreatureType creatureType = zvCreatureType::FROG;
  std::shared_ptr<zvIPACSAvatarCostume> costume;
  zvIPACSAvatarMutationType mutationType = zvIPACSAvatarMutationType::ZOMBIE;
  Ref<zvToolsOptions> toolsOptions;  ///< Handed out to those it takes, and taken back with it.
  Ref<zvIPACSAnimationControllerProfile> mutationAnimationProfile;

  bool Validate() override { return costume && costume->Validate(); }
  bool IsPredator() const { return true; }
  /// Where a mutated bot goes when it reaches whom it is drawn to.
  std::string attractionController() const;
  std::string attackController() const;
  bool attackTarget() const { return mutationType == zvIPACSAvatarMutationType::PURGE; }

  void ApplyToList(List<std::string>& list) const;
  /// Dresses the avatar in the costume over its own anatomy.
  void ApplyToAvatar(const Ref<zvAvatar>& avatar) const;
  void RemoveFromAvatar(const Ref<zvAvatar>& avatar) const;
};

}  // namespace game
