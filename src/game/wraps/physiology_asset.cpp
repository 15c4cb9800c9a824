/*
 * Links body pieces to the physiological process on their own object and groups a collection's
 * pieces by type. A piece forwards rig changes, triggers and activation, and does nothing more
 * when it has no process. The collection builds its lookup on the first query or when
 * CollectPhysiology is called.
 */
#include "game/wraps/physiology_asset.h"

#include "game/body/physiology/physiological_process.h"

namespace game {

ZV_DESCRIBE(zvPhysiologyAsset, "zvWRAPS") { ZV_FIELDS(physiologyType); }
ZV_DESCRIBE(zvPhysiologyCollection, "zvWRAPS") { ZV_OPERATIONS(CollectPhysiology); }

Ref<zvPhysiologicalProcess> zvPhysiologyAsset::process() const { return Get<zvPhysiologicalProcess>(); }

void zvPhysiologyAsset::AssignToRig(Ref<zvCharacterRig> rig) {
  Base::AssignToRig(rig);
  if (hasProcess()) process()->AssignToRig(rig);
}

void zvPhysiologyAsset::TriggerProcess() {
  if (hasProcess()) process()->TriggerProcess();
}

// A task, because the piece is inactive for a moment whenever it changes rigs.
void zvPhysiologyAsset::TriggerProcess(float delay) { StartTask(*this, TriggerLater(delay)); }

void zvPhysiologyAsset::ActivateProcess() {
  if (hasProcess()) process()->ActivateProcess();
}

Routine zvPhysiologyAsset::TriggerLater(float delay) {
  // Whether there is a process is tested after the wait, by TriggerProcess, not when the delay
  // starts.
  co_await Seconds(delay);
  TriggerProcess();
}

void zvPhysiologyCollection::CollectPhysiology() {
  // Collecting comes first, because the dictionary is built from the collected pieces.
  Collect();
  CreateDictionary();
}

void zvPhysiologyCollection::CreateDictionary() {
  physiologyByType = {};
  for (const Ref<zvPhysiologyAsset>& piece : GetAssets()) {
    // Pieces of one type share an entry in their collected order: types A, B, A give A the first
    // and third piece and B the second.
    if (Pieces* same = physiologyByType.Find(piece->physiologyType)) {
      same->Add(piece);
    } else {
      physiologyByType.Set(piece->physiologyType, {piece});
    }
  }
  _dictionarySet = true;
}

bool zvPhysiologyCollection::HasPhysiologyType(zvPhysiologyType type) {
  // A dictionary once built is reused, so pieces that change later do not show up here until it is
  // rebuilt.
  if (!_dictionarySet) CreateDictionary();
  return physiologyByType.Contains(type);
}

zvPhysiologyCollection::Pieces zvPhysiologyCollection::GetPhysiologyAssetsByType(zvPhysiologyType type) {
  if (!_dictionarySet) CreateDictionary();
  return physiologyByType.Get(type);
}

}  // namespace game
