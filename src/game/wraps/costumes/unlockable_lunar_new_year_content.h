#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

class zvTriggerCollectLunarFortune;
class zvWRAPSCostumeEntry;

/// A costume won by smashing enough fortune tokens.
struct zvUnlockableLunarCostumeItem {
  ZV_STRUCT(zvUnlockableLunarCostumeItem);

  std::string name;  ///< Shown in the reward.
  Ref<zvWRAPSCostumeEntry> costumeItem;
  int32_t requiredFortuneTokens = 0;
  bool unlocked = false;
};

/// Counts the fortune tokens of the scene smashed in this run or an earlier one, and unlocks and announces the
/// costumes that the count earns. Each token's smash is saved as the item `stem` followed by its `fortuneId`.
class zvUnlockableLunarNewYearContent : public zvSingleton<zvUnlockableLunarNewYearContent> {
  ZV_TYPE(zvUnlockableLunarNewYearContent, zvSingleton<zvUnlockableLunarNewYearContent>);

 public:
  List<zvUnlockableLunarCostumeItem> unlockableItems;  ///< In the order that they are earned.
  List<Ref<zvTriggerCollectLunarFortune>> fortureTokens;
  Ref<SceneObject> fortuneTokenParent;  ///< Not read.
  std::string stem = "lunartoken22_";
  int32_t totalUnlocked = 0;  ///< Tokens collected so far.
  bool isLoaded = false;

  /// A token was smashed: the scene's instance, when there is one, counts it.
  static void CheckItem(int32_t fortuneId);
  void DisplayAlert(const zvUnlockableLunarCostumeItem& item);

  /// The saved item id of a token.
  std::string TokenId(int32_t fortuneId) const { return stem + std::to_string(fortuneId); }

 protected:
  /// Hides the tokens smashed before, and quietly unlocks the rewards that they have earned.
  void Init() override;
  /// Initialises once no scene is loading.
  void LateFrame() override;

 private:
  void CountItem(int32_t fortuneId);
};

}  // namespace game
