#pragma once

#include "game/core/objects/object_component.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;

/// Lets a world object catch fire and burn.
class zvCHAPSBehaviour : public zvObjectComponent {
  ZV_TYPE(zvCHAPSBehaviour, zvObjectComponent);

 public:
  // TODO(fire): materials and burning.
  bool isFlammable() const { return false; }
  /// Sets a flammable thing alight.
  virtual void Ignite() {}
  /// Puts a burning thing out.
  virtual void Extinguish() {}
  void ProcessPostIKUpdate(const Ref<zvAvatar>& /*avatar*/) {}
  void ProcessPostTransitionUpdate(const Ref<zvAvatar>& /*avatar*/) {}
};

}  // namespace game
