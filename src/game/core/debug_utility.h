#pragma once

#include "game/prelude.h"

namespace game {

/// Leaves markers in the world, to show where something was found.
class zvDebugUtility : public Component {
  ZV_TYPE(zvDebugUtility, Component);

 public:
  Ref<SceneObject> marker;

  static Ref<zvDebugUtility> Instance();
  static void Plot(const Vec3& position, const Quat& rotation = kIdentity);
};

/// Logs where the pointer is in every frame.
class zvTestMouse : public Component {
  ZV_TYPE(zvTestMouse, Component);

 protected:
  void Frame() override;
};

}  // namespace game
