/*
 * Looks checklist items up by name to tick or query them. Both paths go through FindItem, which
 * registers the list first and so lets rewards for saved ticks be granted quietly.
 */
#include "game/save/achievements/jams_manager.h"

#include "game/save/achievements/check_list_definition.h"

namespace game {

namespace {

Ref<zvCheckListItemFile> FindItem(const Ref<zvCheckListDefinition>& checklist, std::string_view name) {
  // Has to precede the new tick: done after it, InitSavedData would grant the reward that tick
  // earns and leave UpdateMaterialStatus none to announce.
  zvJAMSManager::Instance()->InitCheckListData(checklist);
  const auto item = checklist->GetFileByName(name);
  return item && item->id == name ? item : nullptr;
}

}  // namespace

ZV_DESCRIBE(zvJAMSManager, "zvJAMS") {}

void zvJAMSManager::CompleteChecklistItem(const Ref<zvCheckListDefinition>& checklist, std::string_view checklistItem) {
  const auto item = FindItem(checklist, checklistItem);
  if (!item) return;
  item->SetComplete(true);
  checklist->UpdateMaterialStatus();
}

bool zvJAMSManager::IsChecklistItemComplete(const Ref<zvCheckListDefinition>& checklist,
                                            std::string_view checklistItem) {
  const auto item = FindItem(checklist, checklistItem);
  return item && item->complete();
}

void zvJAMSManager::InitCheckListData(const Ref<zvCheckListDefinition>& checklist) {
  // Adding fails for a name already registered, so InitSavedData runs once per name from here.
  if (checkListsByName.TryAdd(checklist->checklistName, checklist)) checklist->InitSavedData();
}

}  // namespace game
