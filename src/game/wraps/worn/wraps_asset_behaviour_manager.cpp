/*
 * Keeps the list of worn behaviours and gathers the colliders they want ignored.
 */
#include "game/wraps/worn/wraps_asset_behaviour_manager.h"

namespace game {

ZV_DESCRIBE(zvWRAPSAssetBehaviourManager, "zvWRAPS") {}

void zvWRAPSAssetBehaviourManager::AddBehaviour(const Ref<Behaviour>& behaviour) {
  if (!behaviour) return;
  // Registering the same behaviour again does not make it run twice per pass.
  WRAPSAssetBehaviours.AddUnique(behaviour);
  hasActiveBehaviours = true;
}

void zvWRAPSAssetBehaviourManager::RefreshList() {
  WRAPSAssetBehaviours.RemoveWhere(
      [](const Ref<Behaviour>& behaviour) { return !behaviour || behaviour->isDestroyed; });
  hasActiveBehaviours = !WRAPSAssetBehaviours.IsEmpty();
}

void zvWRAPSAssetBehaviourManager::ProcessLateUpdate(const Ref<zvAvatar>& wearer) {
  // Pruning waits for this point, before the pass starts, because removing entries inside a loop
  // over the list would upset that loop.
  if (refresh) RefreshList();
  IfActive(&Self::BehavioursProcessLateUpdate, wearer);
}

List<Ref<Collider>> zvWRAPSAssetBehaviourManager::GetIgnoreColliders() {
  List<Ref<Collider>> colliders;
  for (const Ref<Behaviour>& behaviour : WRAPSAssetBehaviours) {
    if (!behaviour || behaviour->isDestroyed) {
      refresh = true;
    } else if (behaviour->hasColliders()) {
      colliders.AddAll(behaviour->GetIgnoreColliders());
    }
  }
  return colliders;
}

}  // namespace game
