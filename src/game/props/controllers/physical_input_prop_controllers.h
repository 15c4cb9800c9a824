#pragma once

#include "game/prelude.h"
#include "game/props/controllers/prop_controller.h"

namespace game {

/// The base of buttons and sticks modelled on a prop, which follow the holder's actions and move their parts.
class zvPhysicalInputPropController : public zvPropController {
  ZV_TYPE(zvPhysicalInputPropController, zvPropController);

 public:
  virtual void UpdateButtonVisual() {}
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void OnReleaseProp() override;
};

/// How a modelled button is pressed.
struct zvPhysicalButtonInput {
  ZV_STRUCT(zvPhysicalButtonInput);

  bool isPressed = false;   ///< The action is held.
  bool wasPressed = false;  ///< It was pressed since the last late update.
  float pressValue = 0;     ///< 0 to 1.

  void Reset() { *this = {}; }
};

/// A button on a prop: it sinks as its action is pressed, and says so in the frame of the press.
class zvPhysicalButtonPropController : public zvPhysicalInputPropController {
  ZV_TYPE(zvPhysicalButtonPropController, zvPhysicalInputPropController);

 public:
  Event<> OnPress;  ///< In the frame in which the action is pressed.
  zvPhysicalButtonInput input;
  std::string buttonActionName;     ///< The player action that presses it.
  Ref<SceneObject> physicalButton;  ///< The cap that sinks.
  float pressAmount = 0.006f;       ///< Travel of the cap at a full press, in its parent's units.

  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void UpdateButtonVisual() override;
  void OnAttachProp(const Ref<zvPropFixingAsset>& fixing) override;
  void OnReleaseProp() override;
};

/// Where a modelled stick is pushed, each -1 to 1.
struct zvPhysicalStickInput {
  ZV_STRUCT(zvPhysicalStickInput);

  float X = 0;
  float Y = 0;

  void Reset() { *this = {}; }
};

/// A stick on a prop: its two parts tilt with two of the holder's drone actions.
class zvPhysicsStickPropController : public zvPhysicalInputPropController {
  ZV_TYPE(zvPhysicsStickPropController, zvPhysicalInputPropController);

 public:
  Event<float, float> OnInput;  ///< X and Y, in every input step.
  zvPhysicalStickInput input;
  std::string XAxisName;  ///< "DroneYaw", or else roll.
  std::string YAxisName;  ///< "DronePitch", or else throttle.
  Ref<SceneObject> XTransform;
  Vec3 XRotation{0, 1, 0};     ///< Weights of the tilt's axes for X.
  float XRotationFactor = 20;  ///< Degrees at full X.
  Ref<SceneObject> YTransform;
  Vec3 YRotation{-1, 0, 0};
  float YRotationFactor = 20;  ///< Degrees at full Y.

  void ProcessInput(const Ref<zvPlayer>& player) override;
  void UpdateButtonVisual() override;
};

/// Whether a remote's button is pressed.
struct zvRemoteInput {
  ZV_STRUCT(zvRemoteInput);

  bool press = false;
};

/// A remote that switches a light on and off while it is in the hand.
class zvRemotePropController : public zvPropController {
  ZV_TYPE(zvRemotePropController, zvPropController);

 public:
  zvRemoteInput input;
  Ref<SceneObject> _light;  ///< Shown and hidden.

  void ProcessInput(const Ref<zvPlayer>& player) override;
};

}  // namespace game
