#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/body/pose/ik_target.h"
#include "game/prelude.h"
#include "game/props/avatar_targeting_system.h"
#include "game/props/prop_fixing_location.h"

namespace game {

class zvBot;
class zvPlayer;
class zvPropItem;
class zvWRAPSAssetBehaviour;

/// Owns all that an avatar carries.
// TODO(props): only declared.
class zvAvatarPropManager : public zvAvatarManager {
  ZV_TYPE(zvAvatarPropManager, zvAvatarManager);

 public:
  bool handsEmpty() { return true; }
  virtual void PickUpPropItem(Ref<zvPropItem> /*prop*/) {}
  void EnterTransition() {}
  void ExitTransition() {}
  void AddWRAPSAssetBehaviour(const Ref<zvWRAPSAssetBehaviour>& /*behaviour*/) {}
  List<Ref<Collider>> GetIgnoreCollidersAtlocation(zvPropFixingLocation /*location*/, bool /*includeWRAPS*/) {
    return {};
  }
  virtual void DropAllItems() {}
  bool RequireIK() { return false; }
  /// Its own lists, which the rig's IK controller empties when it releases them.
  List<zvIKTarget>& GetCurrentIKTargets() { return _ikTargets; }
  List<zvIKBendGoalTarget>& GetCurrentIKBendGoals() { return _ikBendGoals; }
  bool HasMeleeWeapon() { return false; }
  void MeleeAttack() {}
  void ProcessCarriedItemsPhysics() {}
  List<int> ignoreObjects;  ///< Ids of objects that the surface detectors ignore.
  void EnterSeatedLocation() {}
  void ExitSeatedLocation() {}

  void ProcessInput(const Ref<zvPlayer>& /*player*/) {}
  void ProcessBot(const Ref<zvBot>& /*bot*/) {}
  virtual void ProcessUpdate(const Ref<zvAvatar>& /*hub*/) {}
  virtual void ProcessPhysics(const Ref<zvAvatar>& /*hub*/) {}
  void ProcessLateUpdate(const Ref<zvAvatar>& /*hub*/) {}
  void ProcessPostIKUpdate(const Ref<zvAvatar>& /*hub*/) {}
  void ProcessPostTransitionUpdate(const Ref<zvAvatar>& /*hub*/) {}
  bool canHolster() { return false; }
  zvAvatarTargetingSystem& targetingSystem() { return _targetingSystem; }

 private:
  zvAvatarTargetingSystem _targetingSystem;
  List<zvIKTarget> _ikTargets;
  List<zvIKBendGoalTarget> _ikBendGoals;
};

}  // namespace game
