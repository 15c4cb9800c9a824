#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"

namespace game {

class zvIPACSAnimationControllerProfile;

/// What a mutation does to those it takes.
enum class zvIPACSAvatarMutationType { ZOMBIE, PURGE, LOVE };
ZV_ENUM(zvIPACSAvatarMutationType, ZOMBIE, PURGE, LOVE);

/// Something that a character can be turned into.
// TODO(entities): only declared.
class zvIPACSAvatarMutation : public zvScriptableObject {
  ZV_TYPE(zvIPACSAvatarMutation, zvScriptableObject);

 public:
  Ref<zvIPACSAnimationControllerProfile> mutationAnimationProfile;
  zvIPACSAvatarMutationType mutationType = zvIPACSAvatarMutationType::ZOMBIE;
  bool attackTarget = false;
  std::string attractionController;
  std::string attackController;
};

}  // namespace game
