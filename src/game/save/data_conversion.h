#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvSavedInformation;
class zvSavedWorld;

/// Folds the unlocks and the world of an older save into the current ones.
class zvDataConversion : public zvSingleton<zvDataConversion> {
  ZV_TYPE(zvDataConversion, zvSingleton<zvDataConversion>);

 public:
  Ref<zvSavedInformation> oldSavedInformation;
  Ref<zvSavedWorld> oldSavedWorld;
  Ref<zvSavedInformation> currentSavedInformation;
  Ref<zvSavedWorld> currentSavedWorld;

  /// Does nothing: no world has other data to load.
  static void LoadOtherData() {}

  void CollectOldData();
  void CollectCurrentData();
  void CompareAndSaveData();
};

}  // namespace game
