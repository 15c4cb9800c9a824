#pragma once

#include "game/prelude.h"

namespace game {

/// Slides its object between a landscape and a portrait place as the shape of the screen changes.
class zvOrientationPlacement : public Component {
  ZV_TYPE(zvOrientationPlacement, Component);

 public:
  Ref<SceneObject> defaultTransform;
  Ref<SceneObject> portaitTransform;

 protected:
  void Frame() override;
};

}  // namespace game
