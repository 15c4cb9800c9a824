/*
 * Decides whether an avatar may use a place, from its creature type, role and mutation. isValid
 * uses the role and mutation lists as a filter in which an empty valid list admits everyone not
 * barred, while the two target tests demand that the role or mutation be listed. A place can
 * therefore pass the first and fail the others.
 */
#include "game/npc/bots/location_data.h"

#include "game/avatar/entities/avatar_entity.h"

namespace game {

ZV_DESCRIBE(zvLocationData, "zvMEDS") {
  ZV_FIELDS(isDynamic, completionRange, useCreature, validCreatures, useRole, validRoles, invalidRoles, useMutation,
            validMutations, invalidMutations);
}

namespace {

/// Without a kind, only when none is asked for; with one, when it is not barred and is asked for, or none is.
template <class Kind>
bool Passes(std::optional<Kind> kind, const List<Kind>& valid, const List<Kind>& invalid) {
  // With valid {A} and invalid {B}, A passes while B, C and no kind at all fail; with valid empty,
  // C and no kind pass as well.
  if (!kind) return valid.IsEmpty();
  return !invalid.Contains(*kind) && (valid.IsEmpty() || valid.Contains(*kind));
}

}  // namespace

bool zvLocationData::isValid(const Ref<zvAvatarEntity>& entity) const {
  // An empty validCreatures turns everyone away, unlike an empty valid list of roles or mutations.
  if (!entity || !validCreatures.Contains(entity->creatureType())) return false;
  if (useRole) {
    const auto role = entity->activeRole();
    if (!Passes(role ? std::optional(role->roleType) : std::nullopt, validRoles, invalidRoles)) return false;
  }
  if (useMutation) {
    const auto mutation = entity->activeMutation();
    if (!Passes(mutation ? std::optional(mutation->mutationType) : std::nullopt, validMutations, invalidMutations)) {
      return false;
    }
  }
  return true;
}

bool zvLocationData::isValidTargetForRole(const Ref<zvAvatarEntity>& entity) const {
  const auto role = entity ? entity->activeRole() : nullptr;
  if (!role || !useRole || validRoles.IsEmpty()) return false;
  return !invalidRoles.Contains(role->roleType) && validRoles.Contains(role->roleType);
}

bool zvLocationData::isValidTargetForMutation(const Ref<zvAvatarEntity>& entity) const {
  const auto mutation = entity ? entity->activeMutation() : nullptr;
  if (!mutation || !useMutation || validMutations.IsEmpty()) return false;
  return !invalidMutations.Contains(mutation->mutationType) && validMutations.Contains(mutation->mutationType);
}

}  // namespace game
