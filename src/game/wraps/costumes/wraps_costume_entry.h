#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"

namespace game {

class zvAvatar;
class zvWRAPSAssembler;

/// A set of worn items for one kind of creature, and the id under which it is unlocked.
// TODO(costumes): the notification shown on unlocking, and the onesie's toggle.
class zvWRAPSCostumeEntry : public zvScriptableObject {
  ZV_TYPE(zvWRAPSCostumeEntry, zvScriptableObject);

 public:
  std::string assetId;
  zvCreatureType creatureType = zvCreatureType::FROG;
  List<std::string> requiredItems;  ///< In the order that they are handed to the assembler.

  /// Whether it takes off everything else.
  virtual bool replaceAll() const { return false; }
  /// Puts it on the avatar and binds it to the avatar's rig.
  virtual void AssignToAvatar(const Ref<zvAvatar>& avatar);
  virtual void AssignToAssembler(const Ref<zvWRAPSAssembler>& assembler);
  virtual void UnlockCostume();
  virtual bool isUnlocked() const;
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

  bool replaceAll() const override { return true; }
};

/// What a dead body is dressed in: it strips the body and puts on its own items.
// TODO(wraps): only declared.
class zvWRAPSDeathCostume : public zvWRAPSCostumeEntry {
  ZV_TYPE(zvWRAPSDeathCostume, zvWRAPSCostumeEntry);
};

/// An accessory that older saves knew by another id.
class zvWRAPSLegacyAccessory : public zvWRAPSCostumeEntry {
  ZV_TYPE(zvWRAPSLegacyAccessory, zvWRAPSCostumeEntry);

 public:
  std::string legacyId;
};

/// Marks a costume shown at a place in the world.
class zvWRAPSCostumeDisplay : public Component {
  ZV_TYPE(zvWRAPSCostumeDisplay, Component);

 public:
  zvCreatureType creatureType = zvCreatureType::FROG;
  List<std::string> requiredItems;
  Ref<zvWRAPSCostumeEntry> costume;
};

}  // namespace game
