#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"

namespace game {

class zvIPACSAnimationControllerProfile;

/// Who a character is.
// TODO(entities): only declared.
class zvIPACSAvatarProfile : public zvScriptableObject {
  ZV_TYPE(zvIPACSAvatarProfile, zvScriptableObject);

 public:
  Ref<zvIPACSAnimationControllerProfile> animationControllerProfile;

  Ref<zvIPACSAnimationControllerProfile> GetAnimatonControllerProfile(std::string_view /*custom*/) const {
    return animationControllerProfile;
  }
};

}  // namespace game
