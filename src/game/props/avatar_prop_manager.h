#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/body/pose/ik_target.h"
#include "game/prelude.h"
#include "game/props/avatar_targeting_system.h"
#include "game/props/prop_fixing_location.h"

namespace game {

class zvAvatarController;
class zvBot;
class zvPlayer;
class zvPropFixingAsset;
class zvPropFixingCollection;
class zvPropItem;
class zvWRAPSAssetBehaviour;
class zvWRAPSAssetBehaviourManager;

/// Owns all that an avatar carries: makes its fixings, attaches props to them and drives them.
class zvAvatarPropManager : public zvAvatarManager {
  ZV_TYPE(zvAvatarPropManager, zvAvatarManager);

 public:
  static constexpr float kHolsterToggleSeconds = 0.5f;  ///< A prop must be held this long before it changes place.

  Ref<zvPropFixingCollection> propFixingCollection;
  bool propsAvailable = true;
  List<Ref<zvPropFixingAsset>> propFixings;  ///< In the order that they were made; dead ones stay.
  bool hasWRAPSAssetBehaviourManager = false;
  OrderedMap<zvPropFixingLocation, Ref<zvPropFixingAsset>> fixingsBylocation;

  zvAvatarTargetingSystem& targetingSystem() { return _targetingSystem; }
  /// The props on occupied fixings. Replaced, never changed, so that a walk over it survives a refresh.
  const List<Ref<zvPropItem>>& carriedItems() const { return _carriedItems; }
  Ref<zvWRAPSAssetBehaviourManager> WRAPSAssetBehaviourManager();

  // Carrying.
  virtual void AddWRAPSAssetBehaviour(const Ref<zvWRAPSAssetBehaviour>& behaviour);
  virtual void PickUpPropItem(Ref<zvPropItem> prop);
  void HolsterPropItem(Ref<zvPropItem> prop);
  /// Whether the prop now rides on that location.
  virtual bool AttachPropItem(const Ref<zvPropItem>& prop, zvPropFixingLocation location);
  virtual void DropAllItems();
  virtual void DropHeldItems();
  virtual void DestroyAllItems();
  void RefreshCarriedPropItems();
  void ResolveHierachy();
  void MeleeAttack();

  // Fixings, made when first asked for.
  bool SupportsFixing(zvPropFixingLocation location);
  Ref<zvPropFixingAsset> GetFixingAtLocation(zvPropFixingLocation location);
  void AddFixingFromCollection(zvPropFixingLocation location);
  bool FixingAvailable(zvPropFixingLocation location, bool checkSecondary);
  bool IsFixingLocationAvailable(zvPropFixingLocation location, bool checkSecondary) {
    return FixingAvailable(location, checkSecondary);
  }

  // Questions.
  bool canHolster();
  bool handsEmpty();
  bool HasMeleeWeapon();
  bool RequireAIM();
  bool RequireIK();
  /// Its own lists, which the rig's IK controller empties when it releases them.
  List<zvIKTarget>& GetCurrentIKTargets();
  List<zvIKBendGoalTarget>& GetCurrentIKBendGoals();
  /// Ids of the avatar's object and of its props' objects, which the surface detectors ignore. One list, refilled.
  List<int>& ignoreObjects();
  List<Ref<Collider>> GetIgnoreCollidersAtlocation(zvPropFixingLocation location, bool includeWRAPSAssets);
  List<Ref<Collider>> GetIgnoreCollidersForAvatarController(const Ref<zvAvatarController>& controller,
                                                            zvPropFixingLocation location);
  List<Ref<Collider>> GetAllIgnoreColliders(const Ref<zvAvatarController>& controller);

  // Seats and rig transitions.
  void EnterSeatedLocation();
  void ExitSeatedLocation();
  void EnterTransition();
  void ExitTransition();

  // Driven by the avatar.
  void ProcessInput(const Ref<zvPlayer>& player);
  void ProcessBot(const Ref<zvBot>& bot);
  virtual void ProcessUpdate(const Ref<zvAvatar>& hub);
  virtual void ProcessPhysics(const Ref<zvAvatar>& hub);
  void ProcessLateUpdate(const Ref<zvAvatar>& hub);
  void ProcessPostIKUpdate(const Ref<zvAvatar>& hub);
  void ProcessPostTransitionUpdate(const Ref<zvAvatar>& hub);
  virtual void PropsProcessUpdate(const Ref<zvAvatar>& hub);
  virtual void PropsProcessPhysics(const Ref<zvAvatar>& hub);
  void ProcessCarriedItemsInput();
  void ProcessCarriedItemsPhysics();

 protected:
  void Initialize() override;

 private:
  void PickupEvent(const Ref<zvPropItem>& prop);
  void HolsterEvent(const Ref<zvPropItem>& prop);
  /// The fixing made for that location, forgetting it when it has been destroyed.
  Ref<zvPropFixingAsset> LivingFixing(zvPropFixingLocation location);

  zvAvatarTargetingSystem _targetingSystem;
  List<Ref<zvPropItem>> _carriedItems;
  Ref<zvWRAPSAssetBehaviourManager> _behaviours;
  List<zvIKTarget> _ikTargets;
  List<zvIKBendGoalTarget> _ikBendGoals;
  List<int> _ignoreObjects;
};

}  // namespace game
