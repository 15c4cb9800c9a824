#pragma once

#include "game/prelude.h"

namespace game {

class zvPlayer;

/// A source of views.
// TODO(camera): only declared.
class zvCameraComponent : public Component {
  ZV_TYPE(zvCameraComponent, Component);

 public:
  Ref<Camera> GetLeadCamera() { return nullptr; }
  virtual Ref<zvPlayer> GetPlayer() { return nullptr; }
};

}  // namespace game
