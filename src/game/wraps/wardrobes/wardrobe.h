#pragma once

#include "game/prelude.h"
#include "game/wraps/creature_type.h"
#include "game/wraps/wraps_collection_entry.h"
#include "game/wraps/wraps_types.h"

namespace game {

class zvPhysiologyCollection;
class zvPropFixingCollection;
class zvWRAPSDefinition;

/// Decides what a newly made creature wears: this one always the same outfit.
class zvWRAPSWardrobe : public Component {
  ZV_TYPE(zvWRAPSWardrobe, Component);

 public:
  std::string collectionId = "default";  ///< Its outfits' group in the definition manager.
  std::string animatorId = "default";
  zvCreatureType creatureType = zvCreatureType::FROG;
  Ref<zvPropFixingCollection> defaultFixingCollection;
  Ref<zvPhysiologyCollection> defaultPhysiologyCollection;
  Ref<zvWRAPSDefinition> defaultWRAPSDefinition;  ///< Also what a random draw falls back on.

  /// A new list of asset ids.
  virtual List<std::string> GetWRAPS();
  virtual Ref<zvPropFixingCollection> GetFixingCollection() { return defaultFixingCollection; }
  virtual Ref<zvPhysiologyCollection> GetPhysiologyCollection() { return defaultPhysiologyCollection; }

 protected:
  /// The default outfit's anatomy, garments and accessories, in that order.
  List<std::string> DefaultWRAPS() const;
};

/// Dresses each creature in a random outfit, drawn slot by slot from its collections.
class zvCreatureWRAPSWardrobe : public zvWRAPSWardrobe {
  ZV_TYPE(zvCreatureWRAPSWardrobe, zvWRAPSWardrobe);

 public:
  List<zvWRAPSCollectionEntry> WRAPSCollection;
  List<zvGarmentProbability> garmentPropabilities;
  List<zvAccessoryProbability> accessoryPropabilities;
  List<zvAnatomyProbability> anatomyPropabilities;

  List<std::string> GetWRAPS() override;
  /// One random draw: here just a skin and eyes, unless anatomy is left to chance.
  virtual List<std::string> GenerateWRAPSList();

  // One slot, by the first probability of its type: an asset id, or "" when none is drawn.
  std::string RandomAnatomy(zvAnatomyType type) const;
  std::string RandomGarment(zvGarmentType type) const;
  std::string RandomAccessory(zvAccessoryType type) const;

 protected:
  /// Every slot: anatomy, the garments (a suit stands for top and jacket), glasses and a hat.
  List<std::string> FullSlotList();
};

/// Dresses frogs from head to toe.
class zvFrogWRAPSWardrobe : public zvCreatureWRAPSWardrobe {
  ZV_TYPE(zvFrogWRAPSWardrobe, zvCreatureWRAPSWardrobe);

 public:
  List<std::string> GenerateWRAPSList() override { return FullSlotList(); }
};

/// Dresses pigs as frogs are dressed.
class zvPigWRAPSWardrobe : public zvCreatureWRAPSWardrobe {
  ZV_TYPE(zvPigWRAPSWardrobe, zvCreatureWRAPSWardrobe);

 public:
  List<std::string> GenerateWRAPSList() override { return FullSlotList(); }
};

/// A creature that keeps to skin and eyes.
class zvClothedWRAPSWardrobe : public zvCreatureWRAPSWardrobe {
  ZV_TYPE(zvClothedWRAPSWardrobe, zvCreatureWRAPSWardrobe);

 public:
  List<zvWRAPSCollectionEntry> garmentsCollection;
};

/// A shark's skin and eyes.
class zvSharkWRAPSWardrobe : public zvCreatureWRAPSWardrobe {
  ZV_TYPE(zvSharkWRAPSWardrobe, zvCreatureWRAPSWardrobe);

 public:
  bool isZombie = false;
};

/// The townsfolk's clothes.
class zvCitizenWRAPSWardrobe : public zvFrogWRAPSWardrobe {
  ZV_TYPE(zvCitizenWRAPSWardrobe, zvFrogWRAPSWardrobe);
};

/// Clothes of the older frogs' collections.
class zvLegacyWRAPSWardrobe : public zvFrogWRAPSWardrobe {
  ZV_TYPE(zvLegacyWRAPSWardrobe, zvFrogWRAPSWardrobe);
};

/// A skeleton's bones and rags.
class zvSkeletonWRAPSWardrobe : public zvFrogWRAPSWardrobe {
  ZV_TYPE(zvSkeletonWRAPSWardrobe, zvFrogWRAPSWardrobe);
};

/// A zombie's flesh and rags.
class zvZombieWRAPSWardrobe : public zvFrogWRAPSWardrobe {
  ZV_TYPE(zvZombieWRAPSWardrobe, zvFrogWRAPSWardrobe);
};

/// What the characters on the selection plinths wear.
class zvCharacterSelectionWardrobe : public zvFrogWRAPSWardrobe {
  ZV_TYPE(zvCharacterSelectionWardrobe, zvFrogWRAPSWardrobe);

 public:
  List<std::string> GenerateWRAPSList() override { return zvFrogWRAPSWardrobe::GenerateWRAPSList(); }
};

/// What the frogs on the selection plinths wear.
class zvFrogCharacterSelectionWardrobe : public zvCharacterSelectionWardrobe {
  ZV_TYPE(zvFrogCharacterSelectionWardrobe, zvCharacterSelectionWardrobe);
};

/// Marks where an outfit's trail would be drawn; it does nothing itself.
class zvWRAPSTrailRenderer : public Component {
  ZV_TYPE(zvWRAPSTrailRenderer, Component);
};

}  // namespace game
