#include "game/wraps/worn/wraps_asset_behaviour_manager.h"

namespace game {

ZV_DESCRIBE(zvWRAPSAssetBehaviourManager, "zvWRAPS") {}

void zvWRAPSAssetBehaviourManager::AddBehaviour(const Ref<Behaviour>& behaviour) {
  if (behaviour) WRAPSAssetBehaviours.AddUnique(behaviour);
}

void zvWRAPSAssetBehaviourManager::RefreshList() {
  WRAPSAssetBehaviours.RemoveWhere([](const Ref<Behaviour>& behaviour) { return !behaviour; });
}

void zvWRAPSAssetBehaviourManager::ProcessLateUpdate(const Ref<zvAvatar>& wearer) {
  RefreshList();
  Each(&Behaviour::ProcessLateUpdate, wearer);
}

List<Ref<Collider>> zvWRAPSAssetBehaviourManager::GetIgnoreColliders() const {
  List<Ref<Collider>> colliders;
  for (const Ref<Behaviour>& behaviour : WRAPSAssetBehaviours) {
    if (behaviour && behaviour->hasColliders()) colliders.AddAll(behaviour->GetIgnoreColliders());
  }
  return colliders;
}

}  // namespace game
