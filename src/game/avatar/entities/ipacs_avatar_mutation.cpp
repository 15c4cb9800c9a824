/*
 * Turns an avatar into something else by filtering its list of worn ids through a costume and,
 * where tools are set, putting them in its hands. ApplyToAvatar reads the current clothes from the
 * assembler, passes them through ApplyToList, and gives the result back to the assembler and the
 * active rig. RemoveFromAvatar deals with held props alone and leaves the clothes as they are.
 */
#include "game/avatar/entities/ipacs_avatar_mutation.h"

#include "game/avatar/avatar.h"
#include "game/avatar/entities/ipacs_animation_controller_profile.h"
#include "game/core/tools/tools_options.h"
#include "game/props/avatar_prop_manager.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_assembler.h"

namespace game {

ZV_DESCRIBE(zvIPACSAvatarMutation, "zvIPACS") {
  ZV_FIELDS(creatureType, costume, mutationType, toolsOptions, mutationAnimationProfile);
}

std::string zvIPACSAvatarMutation::attractionController() const {
  return mutationType == zvIPACSAvatarMutationType::ZOMBIE ? "zombie_projectile_animated" : "admire_controller";
}

std::string zvIPACSAvatarMutation::attackController() const {
  switch (mutationType) {
    case zvIPACSAvatarMutationType::ZOMBIE: return "zombie_projectile_animated";
    case zvIPACSAvatarMutationType::PURGE:
    case zvIPACSAvatarMutationType::LOVE: return "shove_projectile_animated";
  }
  return "admire_controller";
}

void zvIPACSAvatarMutation::ApplyToList(List<std::string>& list) const {
  if (!costume) return;
  // Conditions run first, so that they strip what was worn before and not the costume's own items.
  costume->ApplyConditions(list, creatureType);
  for (const std::string& id : costume->GetWRAPSItems()) list.AddUnique(id);
}

void zvIPACSAvatarMutation::ApplyToAvatar(const Ref<zvAvatar>& avatar) const {
  if (!avatar) return;
  const Ref<zvWRAPSAssembler> assembler = avatar->WRAPSAssembler();
  if (!assembler) return;
  // The clothes must be read before the removals below, while they are still worn.
  List<std::string> list = assembler->GetCurrentClothes();
  assembler->RemoveAccessories();
  assembler->RemoveGarments();
  ApplyToList(list);
  assembler->AddItems(list);
  if (const auto rigs = avatar->rigManager()) assembler->AssignToRig(rigs->activeRig);
  const Ref<zvAvatarPropManager> props = avatar->propManager();
  if (toolsOptions && props && props->handsEmpty()) toolsOptions->ApplyToAvatar(avatar);
}

void zvIPACSAvatarMutation::RemoveFromAvatar(const Ref<zvAvatar>& avatar) const {
  if (!avatar || !toolsOptions) return;
  const Ref<zvAvatarPropManager> props = avatar->propManager();
  // Nothing here tells the handed-out tools from other props.
  if (props && !props->handsEmpty()) props->DestroyAllItems();
}

}  // namespace game
