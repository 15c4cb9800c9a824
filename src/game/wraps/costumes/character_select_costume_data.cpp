/*
 * Gathers the costumes on offer and steps through them, wrapping round at both ends. Init fills
 * the list once, so a costume unlocked afterwards is not added by later calls. The step methods do
 * not gather: Init or ActivateAvatar has to come first, or they find an empty list and only reset.
 */
#include "game/wraps/costumes/character_select_costume_data.h"

#include "game/avatar/avatar.h"
#include "game/save/saved_information.h"
#include "game/save/unlockable_costume_archive.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/wraps_assembler.h"

namespace game {

ZV_DESCRIBE(zvCharacterSelectCostumeData, "zvWRAPS.costume") { ZV_FIELDS(libraryEntries); }

void zvCharacterSelectCostumeData::Init() {
  if (std::exchange(inited, true)) return;
  Consolidate();
}

void zvCharacterSelectCostumeData::Consolidate() {
  availableCostumes.Clear();
  zvUnlockableCostumeArchive::CheckArchive();
  for (const zvCostumeLibraryEntry& entry : libraryEntries) {
    if (!entry.library) continue;
    for (const Ref<zvWRAPSCostumeFile>& file : entry.library->Files()) {
      if (!file || !file->costume) continue;
      // An unlocked catalogue offers all its costumes; in a locked one each file needs its own
      // unlock. A costume found in two catalogues is listed twice.
      if (entry.unlocked || zvSavedInformation::IsCostumeItemUnlocked(file->assetId))
        availableCostumes.Add(file->costume);
    }
  }
}

void zvCharacterSelectCostumeData::ActivateAvatar(const Ref<zvAvatar>& avatar) {
  Init();
  // Follows Init because it picks from the gathered list.
  ResetCostume();
  ApplyToAvatar(avatar);
}

void zvCharacterSelectCostumeData::ResetCostume() {
  currentCostume = 0;
  costume = availableCostumes.IsEmpty() ? nullptr : availableCostumes[0];
}

void zvCharacterSelectCostumeData::ApplyToAvatar(const Ref<zvAvatar>& avatar) {
  if (!costume || !avatar) return;
  // Putting on what the frog wears already would take it off: a frog in a red T-shirt keeps it for the red T-shirt.
  const Ref<zvWRAPSAssembler> assembler = avatar->WRAPSAssembler();
  // Without an assembler there is nothing to compare with, so the costume is put on.
  if (!assembler || !costume->IsWornBy(*assembler)) costume->AssignToAvatar(avatar);
}

void zvCharacterSelectCostumeData::Step(int direction) {
  const int count = availableCostumes.Count();
  // With nothing to offer, a step is a reset.
  if (count == 0) return ResetCostume();
  // The remainder keeps its sign in C++, hence the added count: a step back from 0 of 4 gives -1,
  // then 3.
  currentCostume = ((currentCostume + direction) % count + count) % count;
  costume = availableCostumes[currentCostume];
}

void zvCharacterSelectCostumeData::NextCostume() { Step(1); }

void zvCharacterSelectCostumeData::PreviousCostume() { Step(-1); }

void zvCharacterSelectCostumeData::ChangeToNextCostume(const Ref<zvAvatar>& avatar) {
  const int before = currentCostume;
  NextCostume();
  // With a single costume the step comes back to index 0, and the avatar is left alone.
  if (currentCostume != before) ApplyToAvatar(avatar);
}

void zvCharacterSelectCostumeData::ChangeToPreviousCostume(const Ref<zvAvatar>& avatar) {
  const int before = currentCostume;
  PreviousCostume();
  if (currentCostume != before) ApplyToAvatar(avatar);
}

}  // namespace game
