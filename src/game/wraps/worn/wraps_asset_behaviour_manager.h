#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/prelude.h"
#include "game/wraps/worn/wraps_asset_behaviour.h"

namespace game {

/// Hands each of the avatar's passes to the behaviours of what it wears, in the order in which they registered.
class zvWRAPSAssetBehaviourManager : public zvAvatarManager {
  ZV_TYPE(zvWRAPSAssetBehaviourManager, zvAvatarManager);
  using Behaviour = zvWRAPSAssetBehaviour;

 public:
  List<Ref<Behaviour>> WRAPSAssetBehaviours;

  bool hasActiveBehaviours() const { return !WRAPSAssetBehaviours.IsEmpty(); }
  void AddBehaviour(const Ref<Behaviour>& behaviour);
  /// Forgets those that have been destroyed.
  void RefreshList();

  void ProcessUpdate(const Ref<zvAvatar>& wearer) { Each(&Behaviour::ProcessUpdate, wearer); }
  void ProcessPhysics(const Ref<zvAvatar>& wearer) { Each(&Behaviour::ProcessPhysics, wearer); }
  void ProcessBot(const Ref<zvBot>& bot) { Each(&Behaviour::ProcessBot, bot); }
  void ProcessInput(const Ref<zvPlayer>& player) { Each(&Behaviour::ProcessInput, player); }
  void ProcessLateUpdate(const Ref<zvAvatar>& wearer);
  void ProcessPostIKUpdate(const Ref<zvAvatar>& wearer) { Each(&Behaviour::ProcessPostIKUpdate, wearer); }
  void ProcessPostTransitionUpdate(const Ref<zvAvatar>& wearer) {
    Each(&Behaviour::ProcessPostTransitionUpdate, wearer);
  }

  void EnterSeatedLocation() { Each(&Behaviour::PacifyCollision); }
  void ExitSeatedLocation() { Each(&Behaviour::UnPacifyCollision); }
  void ResetCollision() { Each(&Behaviour::ResetCollision); }
  void DropHeldItems() { Each(&Behaviour::DropHeldItems); }
  void DropAllItems() { Each(&Behaviour::DropAllItems); }
  List<Ref<Collider>> GetIgnoreColliders() const;

 private:
  template <class Method, class... Arguments>
  void Each(Method method, const Arguments&... arguments) {
    for (const Ref<Behaviour> behaviour : WRAPSAssetBehaviours) {
      if (behaviour) ((*behaviour).*method)(arguments...);
    }
  }
};

}  // namespace game
