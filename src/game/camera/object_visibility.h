#pragma once

#include "game/prelude.h"

namespace game {

/// Tells whether a screen object was drawn lately, and how near the camera that drew it was.
class zvObjectVisibility : public Component {
  ZV_TYPE(zvObjectVisibility, Component);

 public:
  static constexpr float kFarAway = 100;    ///< Metres, said of a screen that nobody has drawn lately.
  static constexpr float kNearEnough = 30;  ///< Metres within which it counts as watched.

  bool isOnScreen = false;
  float lastTimeOnScreen = 0;    ///< Game seconds.
  float visibilityInterval = 1;  ///< Seconds after the last drawing that it still counts as seen.
  float distToCamera = kFarAway;

  /// Drawn within the interval, by a camera within 30 m.
  bool IsObjectOnScreen();
  Ref<Renderer> GetRenderer();

 protected:
  void AboutToBeDrawn(const Ref<Camera>& camera) override;

 private:
  Ref<Renderer> _displayRenderer;
};

}  // namespace game
