#pragma once

#include "game/prelude.h"

namespace game {

/// One of several objects that stand for the same thing on different platforms.
struct zvUIPlatformDisplay {
  ZV_STRUCT(zvUIPlatformDisplay);

  std::string name;  ///< "touch" is the one shown.
  Ref<SceneObject> item;
};

/// Shows, of its objects, only the one prepared for touch, when asked.
class zvUIPlatformToggle : public Component {
  ZV_TYPE(zvUIPlatformToggle, Component);

 public:
  List<zvUIPlatformDisplay> displayElements;

  void DisplayPlatformElement();
};

/// Shows, of its objects, only the one prepared for touch, every frame.
class zvUITogglePlatformInfo : public zvUIPlatformToggle {
  ZV_TYPE(zvUITogglePlatformInfo, zvUIPlatformToggle);

 protected:
  void Frame() override { DisplayPlatformElement(); }
};

}  // namespace game
