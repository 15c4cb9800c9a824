#pragma once

#include "game/prelude.h"

namespace game {

class zvObject;

/// Makes its object something that can be carried.
// TODO(props): only declared.
class zvPropItem : public Component {
  ZV_TYPE(zvPropItem, Component);

 public:
  void Init() {}
  bool IsHeld() const { return false; }
  Ref<zvObject> obj() { return nullptr; }
};

}  // namespace game
