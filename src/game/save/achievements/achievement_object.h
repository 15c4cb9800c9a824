#pragma once

#include "game/core/library.h"
#include "game/core/scriptable_object.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvNotificationObject;
class zvWRAPSCostumeEntry;

/// One saved unlock, with the costume and the popup that may come with it.
class zvAchievementObject : public zvScriptableObject {
  ZV_TYPE(zvAchievementObject, zvScriptableObject);

 public:
  /// Raised when it is first unlocked.
  Event<> OnTriggerAchievement;

  std::string assetId;  ///< Its id among the unlocked items.
  Ref<Sprite> icon;
  bool singleUnlock = true;
  Ref<zvNotificationObject> notification;
  Ref<zvWRAPSCostumeEntry> costume;

  bool IsUnlocked() const;
  bool available() const { return !singleUnlock || !IsUnlocked(); }
  /// `avatar` may be empty.
  void UnlockAchievement(const Ref<zvAvatar>& avatar);
  /// Makes the two asset ids agree, and answers whether they differed. The file's wins if forced or if this has none.
  virtual bool SyncIdentity(zvLibraryFile& file, bool forceNewValue);
};

/// An achievement's entry in a catalogue.
class zvAchievementFile : public zvLibraryFile {
  ZV_TYPE(zvAchievementFile, zvLibraryFile);
};

/// A catalogue of achievements.
class zvAchievementLibrary : public zvLibrary<zvAchievementFile> {
  ZV_TYPE(zvAchievementLibrary, zvLibrary<zvAchievementFile>);
};

}  // namespace game
