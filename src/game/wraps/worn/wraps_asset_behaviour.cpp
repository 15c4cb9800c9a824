/*
 * Ties a worn behaviour to its piece and to the wearer's prop manager. InitAsset stores the piece,
 * follows its rig events and registers with the manager. Removing the piece or destroying the
 * component leads to DeactivateAsset, which raises isDestroyed.
 */
#include "game/wraps/worn/wraps_asset_behaviour.h"

#include "game/core/events/memo_system.h"
#include "game/props/avatar_prop_manager.h"
#include "game/wraps/wraps_assembler.h"
#include "game/wraps/wraps_asset.h"

namespace game {

ZV_DESCRIBE(zvWRAPSAssetBehaviour, "zvWRAPS") {}

Ref<zvAvatar> zvWRAPSAssetBehaviour::avatar() const { return propManager ? propManager->avatar() : nullptr; }

Ref<zvCharacterRigManager> zvWRAPSAssetBehaviour::rigManager() {
  // A missing rig manager is not remembered, so the lookup is repeated until one is found.
  if (!_rigManager && propManager) _rigManager = propManager->rigManager();
  return _rigManager;
}

void zvWRAPSAssetBehaviour::InitAsset(const Ref<zvWRAPSAsset>& piece) {
  asset = piece;
  if (!asset) return;
  // These point to virtual methods, so a subclass's override is what runs.
  asset->OnAssignToRig.Add(this, &Self::AssignToRig);
  asset->OnPreAssignToRig.Add(this, &Self::PreAssignToRig);
  asset->OnRemoveAsset.Add(this, &Self::RemoveAsset);
  if (!asset->assembler) return;
  propManager = asset->assembler->propManager();
  if (propManager) propManager->AddWRAPSAssetBehaviour(this);
}

void zvWRAPSAssetBehaviour::AssignToRig(const Ref<zvCharacterRig>& rig) {
  if (!rig) LogError("Assign to Rig provided null Rig... track");
}

void zvWRAPSAssetBehaviour::PreAssignToRig(const Ref<zvCharacterRig>& rig) {
  if (!rig) LogError("PRE Assign to Rig provided null Rig... track");
}

void zvWRAPSAssetBehaviour::DeactivateAsset() {
  // The flag is raised even without an asset, and a second call stops here, as when a removed
  // piece is later destroyed.
  if (std::exchange(isDestroyed, true) || !asset) return;
  asset->OnAssignToRig.Remove(this, &Self::AssignToRig);
  asset->OnPreAssignToRig.Remove(this, &Self::PreAssignToRig);
}

void zvWRAPSAssetBehaviour::RemoveAsset(const Ref<zvCharacterRig>& rig) {
  DeactivateAsset();
  if (!rig) LogError("Assign to Rig provided null Rig... track");
}

Ref<zvMEMOSystem> zvWRAPSAssetBehaviour::WearersMEMOs() const {
  return asset && asset->assembler ? asset->assembler->MEMOSystem() : nullptr;
}

}  // namespace game
