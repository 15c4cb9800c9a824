#pragma once

#include "game/prelude.h"
#include "game/wraps/asset_collection.h"
#include "game/wraps/wraps_asset.h"
#include "game/wraps/wraps_types.h"

namespace game {

class zvPhysiologicalProcess;

/// A piece that carries a function of the body, such as sight or a jaw.
class zvPhysiologyAsset : public zvWRAPSAsset {
  ZV_TYPE(zvPhysiologyAsset, zvWRAPSAsset);

 public:
  zvPhysiologyType physiologyType = zvPhysiologyType::Default;

  Ref<zvPhysiologicalProcess> process() const;
  bool hasProcess() const { return static_cast<bool>(process()); }

  void AssignToRig(Ref<zvCharacterRig> rig) override;
  virtual void TriggerProcess();
  /// After `delay` seconds of game time.
  virtual void TriggerProcess(float delay);
  virtual void ActivateProcess();

 private:
  Routine TriggerLater(float delay);
};

/// The templates of a creature's physiology pieces.
class zvPhysiologyCollection : public zvAssetCollection<zvPhysiologyAsset> {
  ZV_TYPE(zvPhysiologyCollection, zvAssetCollection<zvPhysiologyAsset>);

 public:
  OrderedMap<zvPhysiologyType, Pieces> physiologyByType;

  void CollectPhysiology();
  /// Stores the tree's pieces anew and files them by type.
  void CreateDictionary();
  // Both go by the exact value, not by its bits, and file the pieces when they were not yet.
  bool HasPhysiologyType(zvPhysiologyType type);
  Pieces GetPhysiologyAssetsByType(zvPhysiologyType type);

 private:
  bool _dictionarySet = false;
};

}  // namespace game
