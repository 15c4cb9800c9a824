/*
 * Merges an older save into the current one: both are loaded first, then the current objects amend
 * themselves from the old ones and save. The two collecting steps belong before
 * CompareAndSaveData, and all four references must be set.
 */
#include "game/save/data_conversion.h"

#include "game/save/saved_information.h"
#include "game/save/saved_world.h"

namespace game {

ZV_DESCRIBE(zvDataConversion, "zvData") {
  ZV_FIELDS(oldSavedInformation, oldSavedWorld, currentSavedInformation, currentSavedWorld);
  ZV_OPERATIONS(CollectOldData, CollectCurrentData, CompareAndSaveData);
}

void zvDataConversion::CollectOldData() {
  oldSavedWorld->ForceLoad();
  oldSavedInformation->LoadInfomation();
}

void zvDataConversion::CollectCurrentData() {
  currentSavedWorld->ForceLoad();
  currentSavedInformation->LoadInfomation();
}

void zvDataConversion::CompareAndSaveData() {
  currentSavedInformation->AmendAndSave(oldSavedInformation);
  currentSavedWorld->AmendAndSave(oldSavedWorld);
}

}  // namespace game
