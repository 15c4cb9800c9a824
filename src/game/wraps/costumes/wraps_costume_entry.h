#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;

/// A set of worn items, and the id under which it is unlocked.
// TODO(costumes): only declared, as are the legacy kinds.
class zvWRAPSCostumeEntry : public zvScriptableObject {
  ZV_TYPE(zvWRAPSCostumeEntry, zvScriptableObject);

 public:
  std::string assetId;

  virtual void AssignToAvatar(const Ref<zvAvatar>& /*avatar*/) {}
  virtual void UnlockCostume();
  List<std::string> requiredItems;
};

/// An outfit that older saves knew by another id.
class zvWRAPSLegacyCostume : public zvWRAPSCostumeEntry {
  ZV_TYPE(zvWRAPSLegacyCostume, zvWRAPSCostumeEntry);

 public:
  std::string legacyId;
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

}  // namespace game
