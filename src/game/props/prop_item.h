#pragma once

#include "game/prelude.h"

namespace game {

class zvObject;

/// Something that an avatar can carry.
class zvPropItem : public Component {
  ZV_TYPE(zvPropItem, Component);

 public:
  // TODO(props): fixings, holstering and controllers; this is only what world objects ask of it.
  bool isChild = false;

  void Init() {}
  Ref<zvObject> obj();
  bool IsHeld() const { return isChild; }
  /// Sits in a fixing at its holster position.
  bool IsHolstered() const { return false; }  // TODO(props): holstering.
  bool isAvailable() const { return !IsHeld(); }
  void ReleaseObject() {}
  void UnRegister() {}
};

}  // namespace game
