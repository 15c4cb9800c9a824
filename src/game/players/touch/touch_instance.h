#pragma once

#include "game/prelude.h"

namespace game {

class zvTouchReceiver;

/// What is known of one finger. Screen positions are pixels from the bottom left.
struct zvTouchInstance {
  void Reset() {
    isDown = false;
    touchId = -1;
  }

  Ref<Camera> touchCamera;            ///< The one that it was last looked at through.
  Ref<zvTouchReceiver> hitReceiver;   ///< Under the finger now.
  Ref<zvTouchReceiver> heldReceiver;  ///< The one that it came down on.
  Vec2 position{0};
  Vec2 delta{0};          ///< Since the last frame.
  Vec3 point{0};          ///< Where in the world it last hit a receiver.
  Vec3 depthPosition{0};  ///< In the world, at distance 1 in front of the camera.
  Vec2 hitPosition{0};    ///< `position` when it came down.
  Vec3 hitLocation{0};    ///< `depthPosition` when it came down.
  int t = 0;              ///< Its place among the fingers.
  int fingerId = 0;
  int touchId = -1;     ///< Its index among the active touches, or -1; during a press, the number of that press.
  int pressFrame = -1;  ///< The frame in which it came down.
  bool isDown = false;
  bool wasDownLastFrame = false;
};

}  // namespace game
