#pragma once

#include "game/prelude.h"
#include "game/weapons/guns/gun_system.h"

namespace game {

class zvAvatar;
class zvObject;
class zvPropItem;

/// Tells a gun who holds it, and under which avatar id its stock is counted.
class zvGunOwnerInfo : public zvGunSystemComponent {
  ZV_TYPE(zvGunOwnerInfo, zvGunSystemComponent);

 public:
  /// Found once, then kept.
  Ref<zvObject> obj();
  bool hasObj() { return static_cast<bool>(obj()); }
  Ref<zvPropItem> prop();
  /// Held or holstered.
  bool hasOwner();
  Ref<zvAvatar> avatar();
  /// Empty without an owner whose avatar has an entity.
  std::string OwnerId();

 private:
  Ref<zvObject> _obj;
  Ref<zvPropItem> _prop;
};

}  // namespace game
