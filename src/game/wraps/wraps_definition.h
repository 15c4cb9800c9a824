#pragma once

#include "game/core/scriptable_object.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"

namespace game {

/// An outfit, or any other set of wearable things, by their asset ids.
class zvWRAPSDefinition : public zvScriptableObject {
  ZV_TYPE(zvWRAPSDefinition, zvScriptableObject);

 public:
  zvCreatureType creatureType = zvCreatureType::FROG;
  List<std::string> anatomy;
  List<std::string> garments;
  List<std::string> accessories;

  bool Validate() override { return true; }
  List<std::string> AllWRAPSIDs() const;
  bool HasWRAPSItem(std::string_view assetId) const { return AllWRAPSIDs().Contains(std::string(assetId)); }
};

}  // namespace game
