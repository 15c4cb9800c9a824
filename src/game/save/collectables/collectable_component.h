#pragma once

#include "game/prelude.h"

namespace game {

/// The base of the reactions of a collectable.
// TODO(collectables): only declared; nothing calls it yet.
class zvCollectableComponent : public Component {
  ZV_TYPE(zvCollectableComponent, Component);

 public:
  virtual void OnCollectObject() {}
};

}  // namespace game
