#pragma once

#include "game/avatar/entities/ipacs_avatar_mutation.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/core/scriptable_object.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"

namespace game {

class zvAvatarEntity;

/// Which creatures, roles and mutations a place is for.
class zvLocationData : public zvScriptableObject {
  ZV_TYPE(zvLocationData, zvScriptableObject);

 public:
  bool isDynamic = false;
  float completionRange = 3;
  bool useCreature = true;  ///< The creature is tested whatever this says.
  List<zvCreatureType> validCreatures;
  bool useRole = false;
  List<zvIPACSAvatarRoleType> validRoles;
  List<zvIPACSAvatarRoleType> invalidRoles;
  bool useMutation = false;
  List<zvIPACSAvatarMutationType> validMutations;
  List<zvIPACSAvatarMutationType> invalidMutations;

  bool isValid(const Ref<zvAvatarEntity>& entity) const;
  // Whether the place is meant for the entity's very role or mutation, and not just open to it.
  bool isValidTargetForRole(const Ref<zvAvatarEntity>& entity) const;
  bool isValidTargetForMutation(const Ref<zvAvatarEntity>& entity) const;
};

}  // namespace game
