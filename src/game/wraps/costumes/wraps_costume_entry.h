#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"

namespace game {

class zvAvatar;
class zvNotificationObject;
class zvWRAPSAssembler;

/// A set of worn items for one kind of creature, and the id under which it is unlocked.
class zvWRAPSCostumeEntry : public zvScriptableObject {
  ZV_TYPE(zvWRAPSCostumeEntry, zvScriptableObject);

 public:
  std::string assetId;
  zvCreatureType creatureType = zvCreatureType::FROG;
  List<std::string> requiredItems;         ///< In the order that they are handed to the assembler.
  Ref<zvNotificationObject> notification;  ///< Shown when it is unlocked; may be empty.

  virtual bool hasNotification() const { return static_cast<bool>(notification); }
  /// Whether it takes off everything else.
  virtual bool replaceAll() const { return false; }
  /// Puts it on the avatar and binds it to the avatar's rig.
  virtual void AssignToAvatar(const Ref<zvAvatar>& avatar);
  /// Whether the assembler wears every one of its items already: putting one on again would take it off.
  bool IsWornBy(const zvWRAPSAssembler& assembler) const;
  virtual void AssignToAssembler(const Ref<zvWRAPSAssembler>& assembler);
  /// Records the unlock, saved at once, and tells of it.
  virtual void UnlockCostume();
  virtual bool isUnlocked() const;
  /// A notification shown only once waits for the first unlock.
  virtual void DisplayNotification(bool firstUnlock);
};

/// A costume of a single item.
class zvWRAPSCostumeItem : public zvWRAPSCostumeEntry {
  ZV_TYPE(zvWRAPSCostumeItem, zvWRAPSCostumeEntry);
};

/// A costume of one garment.
class zvWRAPSGarmentCostumeItem : public zvWRAPSCostumeEntry {
  ZV_TYPE(zvWRAPSGarmentCostumeItem, zvWRAPSCostumeEntry);
};

/// A costume that replaces all that is worn.
class zvWRAPSFullCostume : public zvWRAPSCostumeEntry {
  ZV_TYPE(zvWRAPSFullCostume, zvWRAPSCostumeEntry);

 public:
  std::string costume_name;

  bool replaceAll() const override { return true; }
};

/// A costume that is always put on whole.
class zvWRAPSEnforcedCostume : public zvWRAPSCostumeEntry {
  ZV_TYPE(zvWRAPSEnforcedCostume, zvWRAPSCostumeEntry);

 public:
  bool replaceAll() const override { return true; }
};

/// An outfit that older saves knew by another id.
class zvWRAPSLegacyCostume : public zvWRAPSCostumeEntry {
  ZV_TYPE(zvWRAPSLegacyCostume, zvWRAPSCostumeEntry);

 public:
  std::string legacyId;
  std::string legacyName;
  std::string legacyDescription;

  bool replaceAll() const override { return true; }
};

/// What a dead body is dressed in: it strips the body and puts on its own items, and it is not reported as a change
/// of outfit.
class zvWRAPSDeathCostume : public zvWRAPSCostumeEntry {
  ZV_TYPE(zvWRAPSDeathCostume, zvWRAPSCostumeEntry);

 public:
  void AssignToAssembler(const Ref<zvWRAPSAssembler>& assembler) override;
};

/// An accessory that older saves knew by another id.
class zvWRAPSLegacyAccessory : public zvWRAPSCostumeEntry {
  ZV_TYPE(zvWRAPSLegacyAccessory, zvWRAPSCostumeEntry);

 public:
  std::string legacyId;
  std::string legacyName;
  std::string legacyDescription;
};

/// An older onesie, put on and taken off again by turns; either way it takes every accessory and suit off.
class zvWRAPSLegacyOnsieCostume : public zvWRAPSCostumeEntry {
  ZV_TYPE(zvWRAPSLegacyOnsieCostume, zvWRAPSCostumeEntry);

 public:
  std::string legacyId;
  std::string legacyName;
  std::string legacyDescription;

  void AssignToAssembler(const Ref<zvWRAPSAssembler>& assembler) override;
};

/// Marks a costume shown at a place in the world.
class zvWRAPSCostumeDisplay : public Component {
  ZV_TYPE(zvWRAPSCostumeDisplay, Component);

 public:
  zvCreatureType creatureType = zvCreatureType::FROG;
  List<std::string> requiredItems;
  Ref<zvWRAPSCostumeEntry> costume;
};

/// The costume that a toy dart puts on whom it hits.
class zvWRAPSCostumeByNerf : public zvWRAPSCostumeDisplay {
  ZV_TYPE(zvWRAPSCostumeByNerf, zvWRAPSCostumeDisplay);
};

}  // namespace game
