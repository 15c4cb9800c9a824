/*
 * Builds the lookup tables of a creature's animation profiles and registers their manager by id
 * and by creature. `Created` prepares the profiles, then the table by id, and registers last, so
 * whoever finds the manager finds it filled.
 */
#include "game/avatar/entities/animator_controller_manager.h"

namespace game {

ZV_DESCRIBE(zvAnimatorControllerEntry, "zvIPACS") { ZV_FIELDS(style, animatorController); }
ZV_DESCRIBE(zvAnimatorControllerProfile, "zvIPACS") {
  ZV_FIELDS(defaultRuntimeAnimationController, standCount, animatorControllers);
}
ZV_DESCRIBE(zvAnimatorControllerManager, "zvIPACS") { ZV_FIELDS(type, profiles, defaultAnimatorController); }

void zvAnimatorControllerProfile::Init() {
  if (std::exchange(inited, true)) return;
  animatorByStyle = {};
  for (const zvAnimatorControllerEntry& entry : animatorControllers) {
    // The first entry for a style stays and later ones are logged and dropped, so the order of the
    // list matters.
    if (animatorByStyle.Contains(entry.style)) {
      LogError("zvAnimatorControllerManager:: issue duplicate zvAnimatorControllerEntry");
      continue;
    }
    animatorByStyle.Set(entry.style, entry);
  }
}

void zvAnimatorControllerManager::Created() {
  for (const auto& profile : profiles) {
    if (profile) profile->Init();
  }
  CreateProfilesByName();
  AddAnimationControllerManager(this);
}

void zvAnimatorControllerManager::AddAnimationControllerManager(const Ref<zvAnimatorControllerManager>& manager) {
  AddManager(manager);
  AddManagerCreature(manager);
}

void zvAnimatorControllerManager::AddManagerCreature(const Ref<zvAnimatorControllerManager>& manager) {
  // The error does not end the call: the newcomer still takes the place, the opposite of duplicate
  // styles and profile ids, where the first stays.
  if (managersByCreature->Contains(manager->type)) {
    LogError("Emitter manager attampt to add duplicate type {}", EnumName(manager->type));
  }
  managersByCreature->Set(manager->type, manager);
}

Ref<zvAnimatorControllerManager> zvAnimatorControllerManager::GetManagerByCreature(zvCreatureType creature) {
  const auto manager = managersByCreature->Get(creature);
  // Callers must expect null for a creature without a manager.
  if (!manager) LogError("Manager Not Found {}", EnumName(creature));
  return manager;
}

void zvAnimatorControllerManager::CreateProfilesByName() {
  auto& byName = controllersByName.emplace();
  for (const auto& profile : profiles) {
    if (!profile) continue;
    // Done before the duplicate test, so a profile left out of the table gets the default machine
    // too. One that has its own keeps it.
    if (!profile->defaultRuntimeAnimationController)
      profile->defaultRuntimeAnimationController = defaultAnimatorController;
    if (byName.Contains(profile->id)) {
      LogInfo("problem duplicate zvAnimatorControllerProfile id");
      continue;
    }
    byName.Set(profile->id, profile.get());
  }
}

Ref<zvAnimatorControllerProfile> zvAnimatorControllerManager::GetProfileByName(std::string_view profileId) {
  // Covers a call that comes before `Created` has built the table.
  if (!controllersByName) CreateProfilesByName();
  if (const auto profile = controllersByName->Get(std::string(profileId))) return profile;
  // An unknown id is not logged; null comes back if there are no profiles.
  return profiles.IsEmpty() ? nullptr : profiles.First().get();
}

}  // namespace game
