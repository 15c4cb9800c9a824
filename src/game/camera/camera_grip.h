#pragma once

#include "game/prelude.h"

namespace game {

class zvUICamera;

/// A place that a display can be seen from.
// TODO(camera): only declared.
class zvCameraGrip : public Component {
  ZV_TYPE(zvCameraGrip, Component);

 public:
  Event<Ref<zvUICamera>> OnGripActivated;
  Event<Ref<zvUICamera>> OnGripDeactivated;
};

}  // namespace game
