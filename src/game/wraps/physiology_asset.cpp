#include "game/wraps/physiology_asset.h"

#include "game/body/physiology/physiological_process.h"

namespace game {

ZV_DESCRIBE(zvPhysiologyAsset, "zvWRAPS") { ZV_FIELDS(physiologyType); }
ZV_DESCRIBE(zvPhysiologyCollection, "zvWRAPS") {}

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
  co_await Seconds(delay);
  TriggerProcess();
}

List<Ref<zvPhysiologyAsset>> zvPhysiologyCollection::GetPhysiologyAssetsByType(zvPhysiologyType type) const {
  return Where([type](const zvPhysiologyAsset& piece) { return piece.physiologyType == type; });
}

}  // namespace game
