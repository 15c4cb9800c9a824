#pragma once

#include "engine/input/controls.h"
#include "game/prelude.h"

namespace engine {
class Rectangle;
}  // namespace engine

namespace game {

/// Raised by an airplane's input each frame, for whoever fills it.
using zvAirplaneInputDelegate = Event<>;

/// The controls of an airplane as its engines, surfaces, wheels, levers and sound read them. Each frame it asks its
/// subscribers for new values (the pilot's seat writes them), moves the throttle lever and keeps everything in range.
class PM_BaseAirplane_Input : public Component {
  ZV_TYPE(PM_BaseAirplane_Input, Component);

 public:
  zvAirplaneInputDelegate OnHandleInput;  ///< Raised each frame before the values are used.
  float pitch = 0;                        ///< -1..1.
  float roll = 0;                         ///< -1..1.
  float yaw = 0;                          ///< -1..1.
  float throttle = 0;                     ///< A rate, -1..1: a negative one opens the throttle.
  float throttleSpeed = 0.1f;             ///< Of the lever, in throttles per second.
  float stickyThrottle = 0;   ///< Where the lever stands, 0..1: what the engines, the sound and the levers read.
  Key brakeKey = Key::Space;  ///< Not read.
  float brake = 0;            ///< 0..1.
  Key cameraKey = Key::C;
  bool cameraSwitch = false;  ///< A request to change to the next camera.
  int maxFlapIncrements = 2;
  int flaps = 0;  ///< Steps, 0..`maxFlapIncrements`.

  float StickyThrottle() const { return stickyThrottle; }
  float Pitch() const { return pitch; }
  float Roll() const { return roll; }
  float Yaw() const { return yaw; }
  float Throttle() const { return throttle; }
  int Flaps() const { return flaps; }
  /// The share of the flaps' travel, 0..1.
  float NormalizedFlaps() const;
  float Brake() const { return brake; }
  bool CameraSwitch() const { return cameraSwitch; }
  void SetCameraSwitch(bool value) { cameraSwitch = value; }

  /// Moves the lever at `throttleSpeed` against the sign of `throttle`.
  void StickyThrottleControl();
  void ClampInputs();
  /// The variants' reading of their own devices. The frame's update never calls it.
  virtual void HandleInput() {}

 protected:
  void Frame() override;
};

/// An airplane flown by a pad, through the named axes and buttons.
class PM_XboxAirplane_Input : public PM_BaseAirplane_Input {
  ZV_TYPE(PM_XboxAirplane_Input, PM_BaseAirplane_Input);

 public:
  void HandleInput() override;
};

class PM_Mobile_Thumbstick;

/// An airplane flown by two on-screen thumbsticks.
class PM_MobileAirplane_Input : public PM_BaseAirplane_Input {
  ZV_TYPE(PM_MobileAirplane_Input, PM_BaseAirplane_Input);

 public:
  Ref<PM_Mobile_Thumbstick> lThumbstick;  ///< Pitch and roll.
  Ref<PM_Mobile_Thumbstick> rThumbstick;  ///< Yaw and throttle.

  void HandleInput() override;
  void SetBrake(float value) { brake = value; }
  void SetFlaps(int steps) { flaps += steps; }
  /// Asks for the next camera, whatever the flag.
  void SetCamera(bool flag);
};

/// A thumbstick on the screen: its knob follows the pointer inside its bounds and springs back when let go.
class PM_Mobile_Thumbstick : public Component {
  ZV_TYPE(PM_Mobile_Thumbstick, Component);

 public:
  bool useMouse = true;
  Ref<Rectangle> knob;
  float dragSpeed = 30;   ///< Per second: the share of the way to the pointer that the knob goes.
  float resetSpeed = 20;  ///< Per second, back to the middle.
  Ref<Rectangle> bounds;  ///< Its own rectangle, found when created.
  Vec2 finalDelta{0};     ///< Each part -1..1, no longer than 1.
  bool isTouching = false;

  float VerticalAxis() const { return finalDelta.y; }
  float HorizontalAxis() const { return finalDelta.x; }

  /// Moves the knob toward `pointer`, in screen pixels.
  virtual void HandleDragging(Vec2 pointer);

 protected:
  void Created() override;
  void Frame() override;

 private:
  /// Where the pointer is, in pixels from the bottom left; none without one.
  std::optional<Vec2> Pointer() const;
};

/// A throttle lever in the cockpit that the pointer drags back and forth.
class PM_AirplaneThrottle_Physical : public Component {
  ZV_TYPE(PM_AirplaneThrottle_Physical, Component);

 public:
  float maxZOffset = -0.5f;    ///< Metres of its travel, backward from where it was made.
  float sensitivity = 0.001f;  ///< Metres per pixel of pointer movement, per second.
  float smoothSpeed = 8;       ///< Per second.
  bool isHitting = false;      ///< Being dragged.
  Vec3 wantedDelta{0};
  Vec3 startPos{0};
  Vec3 wantedPos{0};
  Vec2 lastMousePosition{0};

 protected:
  void Created() override;
  void Frame() override;
};

}  // namespace game
