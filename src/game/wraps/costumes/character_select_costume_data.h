#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"
#include "game/wraps/costumes/wraps_costume_library.h"

namespace game {

class zvAvatar;
class zvWRAPSCostumeEntry;

/// The costumes that a party plinth steps through: every costume of the unlocked catalogues and every unlocked one
/// of the others, gathered once a run.
class zvCharacterSelectCostumeData : public zvScriptableObject {
  ZV_TYPE(zvCharacterSelectCostumeData, zvScriptableObject);

 public:
  List<zvCostumeLibraryEntry> libraryEntries;
  List<Ref<zvWRAPSCostumeEntry>> availableCostumes;
  int currentCostume = 0;  ///< Index into `availableCostumes`.
  Ref<zvWRAPSCostumeEntry> costume;
  bool inited = false;  ///< Stays set in the shared asset for the rest of the run.

  /// Gathers the list, the first time in a run only.
  void Init();
  /// Starts again at the first costume and puts it on.
  void ActivateAvatar(const Ref<zvAvatar>& avatar);
  void ResetCostume();
  void ApplyToAvatar(const Ref<zvAvatar>& avatar);
  // With no costume available, a step leaves the index at 0 and the costume unset.
  void NextCostume();
  void PreviousCostume();
  // Each puts the new costume on only when the step changed the index.
  void ChangeToNextCostume(const Ref<zvAvatar>& avatar);
  void ChangeToPreviousCostume(const Ref<zvAvatar>& avatar);

 private:
  void Consolidate();
  void Step(int direction);
};

}  // namespace game
