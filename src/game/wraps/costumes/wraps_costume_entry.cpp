/*
 * Costume entries carry item ids, and this code unlocks them, announces them and puts them on an
 * avatar. AssignToAvatar checks the avatar and its rig, then leaves the change of items to the
 * virtual AssignToAssembler, which the death costume and the older onesie override. Unlock state
 * is not kept in the entry: it is asked of zvSavedInformation by asset id each time.
 */
#include "game/wraps/costumes/wraps_costume_entry.h"

#include "game/avatar/avatar.h"
#include "game/save/achievements/notification_object.h"
#include "game/save/saved_information.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_assembler.h"

namespace game {

ZV_DESCRIBE(zvWRAPSCostumeEntry, "zvWRAPS") {
  ZV_FIELDS(assetId, creatureType, requiredItems, notification);
  ZV_OPERATIONS(UnlockCostume);
}
ZV_DESCRIBE(zvWRAPSCostumeItem, "zvWRAPS") {}
ZV_DESCRIBE(zvWRAPSGarmentCostumeItem, "zvWRAPS") {}
ZV_DESCRIBE(zvWRAPSFullCostume, "zvWRAPS") { ZV_FIELDS(costume_name); }
ZV_DESCRIBE(zvWRAPSEnforcedCostume, "zvWRAPS") {}
ZV_DESCRIBE(zvWRAPSCostumeDisplay, "zvWRAPS") { ZV_FIELDS(creatureType, requiredItems, costume); }
ZV_DESCRIBE(zvWRAPSCostumeByNerf, "zvWRAPS") {}
ZV_DESCRIBE(zvWRAPSLegacyCostume, "zvWRAPS") { ZV_FIELDS(legacyId, legacyName, legacyDescription); }
ZV_DESCRIBE(zvWRAPSLegacyAccessory, "zvWRAPS") { ZV_FIELDS(legacyId, legacyName, legacyDescription); }
ZV_DESCRIBE(zvWRAPSLegacyOnsieCostume, "zvWRAPS") { ZV_FIELDS(legacyId, legacyName, legacyDescription); }
ZV_DESCRIBE(zvWRAPSDeathCostume, "zvWRAPS") {}

void zvWRAPSCostumeEntry::UnlockCostume() {
  // A repeated unlock saves nothing but may still alert, provided the notification is not marked
  // displayOnce.
  if (zvSavedInformation::IsCostumeItemUnlocked(assetId)) return DisplayNotification(false);
  zvSavedInformation::UnlockCostumeItemById(assetId);
  DisplayNotification(true);
}

void zvWRAPSCostumeEntry::DisplayNotification(bool firstUnlock) {
  if (hasNotification() && (!notification->displayOnce || firstUnlock)) notification->TriggerAlert(nullptr);
}

bool zvWRAPSCostumeEntry::isUnlocked() const { return zvSavedInformation::IsCostumeItemUnlocked(assetId); }

void zvWRAPSCostumeEntry::AssignToAvatar(const Ref<zvAvatar>& avatar) {
  if (!avatar || !avatar->hasWRAPSAssembler) return;
  const Ref<zvCharacterRigManager> rigs = avatar->rigManager();
  // A rig of another creature type stops the assignment before any item changes. A missing rig
  // manager is merely logged: the assembler still gets the items, but no rig is bound.
  if (rigs && rigs->creatureType != creatureType) return LogError("Assign Costume - Not The Correct Creature Type");
  if (!rigs) LogError("Assign Costume - No Rig Manager");
  const Ref<zvWRAPSAssembler> assembler = avatar->WRAPSAssembler();
  if (!assembler) return LogError("Assign Costume - No Assembler found");
  AssignToAssembler(assembler);
  if (rigs) assembler->AssignToRig(rigs->activeRig);
}

bool zvWRAPSCostumeEntry::IsWornBy(const zvWRAPSAssembler& assembler) const {
  // An entry without items counts as worn, since all_of is true for an empty list.
  return std::ranges::all_of(requiredItems, [&](const std::string& id) { return assembler.HasItem(id); });
}

void zvWRAPSCostumeEntry::AssignToAssembler(const Ref<zvWRAPSAssembler>& assembler) {
  if (replaceAll()) {
    assembler->ReplaceAllItems(requiredItems);
  } else {
    assembler->AddItems(requiredItems);
  }
}

void zvWRAPSDeathCostume::AssignToAssembler(const Ref<zvWRAPSAssembler>& assembler) {
  assembler->RemoveAnatomy();
  assembler->RemoveGarments();
  assembler->AddItems(requiredItems);
  // Cleared last, so that nothing the calls above do to the flag outlasts this method.
  assembler->isDirty = false;
}

void zvWRAPSLegacyOnsieCostume::AssignToAssembler(const Ref<zvWRAPSAssembler>& assembler) {
  // Read before the removals, which may take off the very items it looks for. One item is enough:
  // with two required and one of them worn, the onesie counts as worn and is not added again.
  const bool worn =
      std::ranges::any_of(requiredItems, [&](const std::string& item) { return assembler->HasItem(item); });
  assembler->RemoveAccessories();
  assembler->RemoveSuits();
  if (!worn) assembler->AddItems(requiredItems);
}

}  // namespace game
