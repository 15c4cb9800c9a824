#pragma once

#include "game/prelude.h"
#include "game/props/prop_fixing_location.h"
#include "game/wraps/asset_collection.h"
#include "game/wraps/wraps_asset.h"

namespace game {

class zvAvatar;
class zvAvatarPropManager;
class zvPropItem;

/// A point on a character's rig where one prop can ride.
class zvPropFixingAsset : public zvWRAPSAsset {
  ZV_TYPE(zvPropFixingAsset, zvWRAPSAsset);

 public:
  zvPropFixingLocation location = zvPropFixingLocation::Right_Hand;
  zvFixingLocation fixingLocation = zvFixingLocation::Carry;
  Ref<zvPropItem> currentProp;
  Ref<zvAvatarPropManager> propManager;  ///< The manager that made it.
  bool available = true;
  Ref<RigidBody> targetBody;  ///< Cached by `GetTargetBody`.

  void AssignToRig(Ref<zvCharacterRig> rig) override;
  virtual bool RequiresLocation(zvPropFixingLocation wanted) const { return wanted == location; }

  /// Empty without a manager.
  Ref<zvAvatar> avatar() const;
  /// The first body on the fixing's object or on up to three objects above it.
  Ref<RigidBody> GetTargetBody();
  void AttachProp(const Ref<zvPropItem>& prop);
  void Release(const Ref<zvPropItem>& prop);
  /// What a prop on it must pass through.
  List<Ref<Collider>> GetIgnoreColliders();
  bool IsAnimating() const { return false; }
  bool IsRagdoll() const { return true; }
};

/// The fixing templates of one kind of creature, one per body location.
class zvPropFixingCollection : public zvAssetCollection<zvPropFixingAsset> {
  ZV_TYPE(zvPropFixingCollection, zvAssetCollection<zvPropFixingAsset>);

 public:
  OrderedMap<zvPropFixingLocation, Ref<zvPropFixingAsset>> fixingsByType;
  bool dictionarySet = false;

  void CollectPropFixings();
  /// The first template of each location, in the order of the tree, wins.
  void CreateDictionary();
  bool HasFixingLocation(zvPropFixingLocation location);
  Ref<zvPropFixingAsset> GetPropFixingAssetByLocation(zvPropFixingLocation location);
};

}  // namespace game
