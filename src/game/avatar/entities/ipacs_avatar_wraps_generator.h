#pragma once

#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/core/scriptable_object.h"
#include "game/prelude.h"
#include "game/wraps/creature_type.h"
#include "game/wraps/wraps_collection_entry.h"

namespace game {

/// Draws random outfits: a piece of each kind by its chance, from a named group of authored outfits.
class zvIPACSAvatarWRAPSGenerator : public zvScriptableObject {
  ZV_TYPE(zvIPACSAvatarWRAPSGenerator, zvScriptableObject);

 public:
  std::string collectionId = "default";
  List<zvWRAPSCollectionEntry> WRAPSCollection;  ///< Registered under `collectionId` by the first to ask.
  List<zvGarmentProbability> garmentPropabilities;
  List<zvAccessoryProbability> accessoryPropabilities;
  List<zvAnatomyProbability> anatomyPropabilities;
  zvCreatureType creatureType = zvCreatureType::FROG;
  bool forceAnatomy = true;  ///< Without anatomy chances, a skin and eyes all the same.

  bool Validate() override { return true; }
  /// A new draw on each call; empty without a WRAPS manager.
  List<std::string> GetWRAPS();
  std::shared_ptr<zvIPACSAvatarOutfit> GetOutfit();

 protected:
  virtual List<std::string> GenerateWRAPSList();
};

}  // namespace game
