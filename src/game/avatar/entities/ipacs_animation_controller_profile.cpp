/*
 * Picks the animation machine for a style in steps, from a named variation to the style's own
 * machine to the profile's default.
 */
#include "game/avatar/entities/ipacs_animation_controller_profile.h"

namespace game {

ZV_DESCRIBE(zvIPACSCustomAnimatorController, "zvIPACS") { ZV_FIELDS(name, animatorController); }
ZV_DESCRIBE(zvIPACSAnimatorControllerEntry, "zvIPACS") {
  ZV_FIELDS(style, animatorController, useVariations, controllerVariations);
}
ZV_DESCRIBE(zvIPACSAnimationControllerProfile, "zvIPACS") {
  ZV_FIELDS(creatureType, profileName, defaultRuntimeAnimationController, standCount, animatorControllers);
}

const zvIPACSAnimatorControllerEntry* zvIPACSAnimationControllerProfile::FindEntry(zvIPACSAnimatorStyle style) const {
  const int index = animatorControllers.IndexWhere([&](const auto& entry) { return entry.style == style; });
  // Points into animatorControllers, so the result must not be kept across changes to that list.
  return index >= 0 ? &animatorControllers[index] : nullptr;
}

Ref<AnimationMachine> zvIPACSAnimationControllerProfile::GetRuntimeAnimatorControllerByStyle(
    zvIPACSAnimatorStyle style, std::string_view custom) const {
  const zvIPACSAnimatorControllerEntry* entry = FindEntry(style);
  if (!entry) return defaultRuntimeAnimationController;
  // The default is for a missing entry alone: an entry without a machine returns its empty Ref,
  // and an unknown custom name falls back to the entry's machine.
  if (!entry->useVariations || custom.empty()) return entry->animatorController;
  for (const zvIPACSCustomAnimatorController& variation : entry->controllerVariations) {
    if (variation.name == custom) return variation.animatorController;
  }
  return entry->animatorController;
}

}  // namespace game
