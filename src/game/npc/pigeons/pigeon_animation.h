#pragma once

#include "game/prelude.h"

namespace game {

/// A pigeon's body and its flapping. Only what a hazard asks of it is declared.
// TODO(pigeons): the pigeon itself, its dead template and its world object.
class zvPigeonAnimation : public Component {
  ZV_TYPE(zvPigeonAnimation, Component);

 public:
  bool IsDead() const { return _isDead; }
  /// Leaves its dead body in its place and goes, once.
  void KillPigeon() {
    if (std::exchange(_isDead, true)) return;
    Destroy(Owner());
  }

 private:
  bool _isDead = false;
};

}  // namespace game
