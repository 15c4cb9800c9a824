#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"

namespace game {

class zvIPACSAnimationControllerProfile;

/// Something that a character can be turned into.
// TODO(entities): only declared.
class zvIPACSAvatarMutation : public zvScriptableObject {
  ZV_TYPE(zvIPACSAvatarMutation, zvScriptableObject);

 public:
  Ref<zvIPACSAnimationControllerProfile> mutationAnimationProfile;
};

}  // namespace game
