#pragma once

#include "game/prelude.h"

namespace game {

/// The base of things that can be broken.
class zvBreakable : public Component {
  ZV_TYPE(zvBreakable, Component);

 public:
  Ref<SceneObject> spawnOnBreak;  ///< The template that a derived class leaves behind.

  virtual void BreakObject() {}
};

}  // namespace game
