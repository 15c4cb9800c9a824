/*
 * Works out who holds a gun by a chain of lookups: the world object above it, that object's prop,
 * the prop's fixing and its avatar, then the avatar's entity id. A missing link ends the chain in
 * null or an empty id.
 */
#include "game/weapons/guns/gun_owner_info.h"

#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/core/objects/object.h"
#include "game/props/prop_fixing_asset.h"
#include "game/props/prop_item.h"

namespace game {

ZV_DESCRIBE(zvGunOwnerInfo, "zvWeapons") {}

Ref<zvObject> zvGunOwnerInfo::obj() {
  if (!_obj) _obj = zvObject::ScanUpwardForzvObject(Owner());
  return _obj;
}

Ref<zvPropItem> zvGunOwnerInfo::prop() {
  // Only a portable object yields a prop, so a fixed gun has no owner.
  if (const Ref<zvObject> found = obj(); found && found->IsPortable() && !_prop) _prop = found->prop;
  return _prop;
}

bool zvGunOwnerInfo::hasOwner() {
  const Ref<zvPropItem> item = prop();
  return item && (item->IsHeld() || item->IsHolstered());
}

Ref<zvAvatar> zvGunOwnerInfo::avatar() {
  if (!hasOwner()) return nullptr;
  // The hasOwner check above ensures that prop() is not null here.
  const Ref<zvPropFixingAsset> fixing = prop()->fixing;
  return fixing ? fixing->avatar() : nullptr;
}

std::string zvGunOwnerInfo::OwnerId() {
  const Ref<zvAvatar> holder = avatar();
  const Ref<zvAvatarEntity> entity = holder ? holder->avatarEntity() : nullptr;
  return entity ? entity->avatarid() : std::string();
}

}  // namespace game
