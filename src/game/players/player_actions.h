/*
 * Declares the inputs as objects that game code can ask for presses, holds and values. Buttons are
 * built with the set and a name, and axes are built from buttons instead of being bound to devices
 * themselves. Input therefore flows from a device binding to a button and, where there is an axis,
 * on to the axis that pairs the button with its opposite. Members are constructed in declaration
 * order, so an axis has to stand after its buttons. A new set has no bindings until one of the Add
 * methods runs.
 */
#pragma once

#include "engine/input/action_set.h"
#include "game/prelude.h"

namespace game {

/// Everything that a player can do, by name. Many actions share a button: whatever is being played picks its own.
class zvPlayerActions : public ActionSet {
  ZV_TYPE(zvPlayerActions, ActionSet);

 public:
  static std::shared_ptr<zvPlayerActions> CreateWithKeyboardBindings();
  static std::shared_ptr<zvPlayerActions> CreateWithJoystickBindings();
  /// For pads and the on-screen controls.
  static std::shared_ptr<zvPlayerActions> CreateWithDefaultBindings();

  /// The keys and the mouse.
  void AddKeyboardActions();
  /// The keys alone, which leaves the mouse free to be a finger.
  void AddKeyActions();
  void AddJoystickActions();
  // Covers the Look directions only; moving and pressing buttons need the bindings of another Add
  // method.
  void AddTouchActions();

  // On foot, in menus and with weapons.
  ButtonAction AnyButton{*this, "AnyButton"};
  ButtonAction Jump{*this, "Jump"};
  ButtonAction Stand{*this, "Stand"};
  // Bound by default exactly as Jump is, and Tense as Stand is, so one press sets off both and the
  // reader has to choose between them.
  ButtonAction Fart{*this, "fart"};
  ButtonAction Tense{*this, "Tense"};
  ButtonAction Attack{*this, "Attack"};
  ButtonAction FightBlock{*this, "FightBlock"};
  ButtonAction Collect{*this, "Collect"};
  ButtonAction Holster{*this, "Holster"};
  ButtonAction ActivateRemote{*this, "ActivateRemote"};
  ButtonAction Taunt{*this, "Taunt"};
  ButtonAction Strafe{*this, "Strafe"};
  ButtonAction Zoom{*this, "Zoom"};
  ButtonAction Focus{*this, "Focus"};
  ButtonAction ChangeCamera{*this, "ChangeCamera"};
  ButtonAction Sprint{*this, "Sprint"};
  // Has a key but no pad control by default, and the key is the LeftShift that Sprint uses too.
  ButtonAction Scope{*this, "Scope"};
  ButtonAction Slow{*this, "Slow"};
  ButtonAction Shoot{*this, "Shoot"};
  ButtonAction Throw{*this, "Throw"};
  // J and the middle mouse button are also Zoom's, so by default the two differ only on a pad:
  // Action3 here, LeftTrigger there.
  ButtonAction Reload{*this, "Reload"};
  ButtonAction ForceJump{*this, "ForceJump"};
  ButtonAction Menu{*this, "Menu"};
  ButtonAction Submit{*this, "Submit"};
  ButtonAction Cancel{*this, "Cancel"};
  ButtonAction SwitchCamera{*this, "SwitchCamera"};
  ButtonAction ScopeMagnificationToggle{*this, "ScopeMagnificationToggle"};
  ButtonAction MountedGunShoot{*this, "MountedGunShoot"};

  // Vehicles, the placement gizmo and the grapple.
  ButtonAction Accelerate{*this, "Accelerate"};
  ButtonAction Reverse{*this, "Reverse"};
  ButtonAction Handbrake{*this, "Handbrake"};
  ButtonAction GetOut{*this, "GetOut"};
  ButtonAction HeadLights{*this, "HeadLights"};
  ButtonAction HazardLights{*this, "HazardLights"};
  ButtonAction AirThrust{*this, "AirThrust"};
  ButtonAction AirBrake{*this, "AirBrake"};
  ButtonAction BMXHop{*this, "BMXHop"};
  ButtonAction BMXFrontBrake{*this, "BMXFrontBrake"};
  ButtonAction BMXBackBrake{*this, "BMXBackBrake"};
  ButtonAction BiplaneFlapsUp{*this, "BiplaneFlapsUp"};
  ButtonAction BiplaneFlapsDown{*this, "BiplaneFlapsDown"};
  ButtonAction GizmoPlace{*this, "GizmoPlace"};
  ButtonAction GizmoRemove{*this, "GizmoRemove"};
  // Bound to the middle mouse button alone, so a set made for pads or with keys only has no
  // default for it.
  ButtonAction GizmoLock{*this, "GizmoLock"};
  ButtonAction GizmoReset{*this, "GizmoReset"};
  ButtonAction GizmoResetView{*this, "GizmoResetView"};
  ButtonAction GrappleRelease{*this, "GrappleRelease"};
  ButtonAction GrappleContract{*this, "GrappleContract"};
  ButtonAction GrappleDestroy{*this, "GrappleDestroy"};

  // The handheld game, character selection and menu rows.
  ButtonAction GameAndClockA{*this, "GameAndClockA"};
  ButtonAction GameAndClockB{*this, "GameAndClockB"};
  ButtonAction GameAndClockSelectA{*this, "GameAndClockSelectA"};
  ButtonAction GameAndClockSelectB{*this, "GameAndClockSelectB"};
  ButtonAction GameAndClockSelectTime{*this, "GameAndClockSelectTime"};
  ButtonAction GameAndClockExit{*this, "GameAndClockExit"};
  ButtonAction GameAndClockStart{*this, "GameAndClockStart"};
  ButtonAction CharacterSelectReady{*this, "CharacterSelectReady"};
  ButtonAction CharacterSelectBack{*this, "CharacterSelectBack"};
  // The four Select buttons have no stick among their defaults; zvPlayer::GetPlayerSelectionInput
  // reaches the stick through Left, Right, Up and Down instead.
  ButtonAction SelectUp{*this, "SelectUp"};
  ButtonAction SelectDown{*this, "SelectDown"};
  ButtonAction SelectLeft{*this, "SelectLeft"};
  ButtonAction SelectRight{*this, "SelectRight"};

  // Axes, each after the buttons that pull it.
  ButtonAction Left{*this, "Left"};
  ButtonAction Right{*this, "Right"};
  ButtonAction Down{*this, "Down"};
  ButtonAction Up{*this, "Up"};
  // The order is left, right, down, up. x grows to the right and y upwards, and
  // GetPlayerSelectionInput relies on this when it checks Left against a negative x and Up against
  // a positive y. Swapping a pair would turn that axis round.
  TwoAxisAction Move{Left, Right, Down, Up};
  ButtonAction LookLeft{*this, "LookLeft"};
  ButtonAction LookRight{*this, "LookRight"};
  ButtonAction LookDown{*this, "LookDown"};
  ButtonAction LookUp{*this, "LookUp"};
  TwoAxisAction Look{LookLeft, LookRight, LookDown, LookUp};
  ButtonAction NavigateLeft{*this, "NavigateLeft"};
  ButtonAction NavigateRight{*this, "NavigateRight"};
  ButtonAction NavigateDown{*this, "NavigateDown"};
  ButtonAction NavigateUp{*this, "NavigateUp"};
  // Shares the arrow keys with Move but not WASD or the left stick, so an arrow press shows up in
  // both.
  TwoAxisAction Navigate{NavigateLeft, NavigateRight, NavigateDown, NavigateUp};
  ButtonAction KeyLeft{*this, "KeyLeft"};
  ButtonAction KeyRight{*this, "KeyRight"};
  ButtonAction KeyDown{*this, "KeyDown"};
  ButtonAction KeyUp{*this, "KeyUp"};
  TwoAxisAction KeyMove{KeyLeft, KeyRight, KeyDown, KeyUp};
  ButtonAction GizmoLeft{*this, "GizmoLeft"};
  ButtonAction GizmoRight{*this, "GizmoRight"};
  ButtonAction GizmoDown{*this, "GizmoDown"};
  ButtonAction GizmoUp{*this, "GizmoUp"};
  // Driven by the mouse or the left stick. Look and GizmoLook read the same mouse motion, so code
  // that reads more than one of them sees a single movement in each.
  TwoAxisAction GizmoMove{GizmoLeft, GizmoRight, GizmoDown, GizmoUp};
  ButtonAction GizmoLookLeft{*this, "GizmoLookLeft"};
  ButtonAction GizmoLookRight{*this, "GizmoLookRight"};
  ButtonAction GizmoLookDown{*this, "GizmoLookDown"};
  ButtonAction GizmoLookUp{*this, "GizmoLookUp"};
  // Sideways, mouse and stick are bound in opposite senses: moving the mouse right triggers
  // GizmoLookLeft, while pushing the stick right triggers GizmoLookRight. Up and down agree.
  TwoAxisAction GizmoLook{GizmoLookLeft, GizmoLookRight, GizmoLookDown, GizmoLookUp};
  ButtonAction PageLeft{*this, "PageLeft"};
  ButtonAction PageRight{*this, "PageRight"};
  // As in the other two-button axes below, the first button is the left, down, back, out or
  // decrease end; exchanging the two would reverse the axis.
  AxisAction Page{PageLeft, PageRight};
  ButtonAction GizmoSpinLeft{*this, "GizmoSpinLeft"};
  ButtonAction GizmoSpinRight{*this, "GizmoSpinRight"};
  AxisAction GizmoSpin{GizmoSpinLeft, GizmoSpinRight};
  ButtonAction SteerLeft{*this, "SteerLeft"};
  ButtonAction SteerRight{*this, "SteerRight"};
  AxisAction Steer{SteerLeft, SteerRight};
  ButtonAction AscendDown{*this, "AscendDown"};
  ButtonAction AscendUp{*this, "AscendUp"};
  AxisAction Ascend{AscendDown, AscendUp};
  ButtonAction PitchDown{*this, "PitchDown"};
  ButtonAction PitchUp{*this, "PitchUp"};
  // The left stick is crossed over: pushed up it triggers PitchDown, pulled down it triggers
  // PitchUp. The mouse is not.
  AxisAction Pitch{PitchDown, PitchUp};
  ButtonAction YawLeft{*this, "YawLeft"};
  ButtonAction YawRight{*this, "YawRight"};
  AxisAction Yaw{YawLeft, YawRight};
  ButtonAction RollLeft{*this, "RollLeft"};
  ButtonAction RollRight{*this, "RollRight"};
  AxisAction Roll{RollLeft, RollRight};
  ButtonAction AirBankLeft{*this, "AirBankLeft"};
  ButtonAction AirBankRight{*this, "AirBankRight"};
  AxisAction AirSideMove{AirBankLeft, AirBankRight};
  ButtonAction ScopeZoomOut{*this, "ScopeZoomOut"};
  ButtonAction ScopeZoomIn{*this, "ScopeZoomIn"};
  AxisAction ScopeZoom{ScopeZoomOut, ScopeZoomIn};
  ButtonAction ScopePanLeft{*this, "ScopePanLeft"};
  ButtonAction ScopePanRight{*this, "ScopePanRight"};
  // Crossed over for the mouse as in GizmoLook, so a mouse move to the right pans left; the stick
  // pans the way it is pushed.
  AxisAction ScopePanH{ScopePanLeft, ScopePanRight};
  ButtonAction ScopePanDown{*this, "ScopePanDown"};
  ButtonAction ScopePanUp{*this, "ScopePanUp"};
  AxisAction ScopePanV{ScopePanDown, ScopePanUp};
  ButtonAction ScrollDown{*this, "ScrollDown"};
  ButtonAction ScrollUp{*this, "ScrollUp"};
  AxisAction ScrollWheel{ScrollDown, ScrollUp};
  ButtonAction CharacterSelectLeft{*this, "CharacterSelectLeft"};
  ButtonAction CharacterSelectRight{*this, "CharacterSelectRight"};
  AxisAction CharacterSelect{CharacterSelectLeft, CharacterSelectRight};
  ButtonAction CharacterSpinLeft{*this, "CharacterSpinLeft"};
  ButtonAction CharacterSpinRight{*this, "CharacterSpinRight"};
  // Uses A, D and the left stick, none of which CharacterSelect is bound to, so turning a
  // character does not also step to another.
  AxisAction CharacterSpin{CharacterSpinLeft, CharacterSpinRight};
  ButtonAction DroneYawLeft{*this, "DroneYawLeft"};
  ButtonAction DroneYawRight{*this, "DroneYawRight"};
  AxisAction DroneYaw{DroneYawLeft, DroneYawRight};
  ButtonAction DronePitchBack{*this, "DronePitchBack"};
  ButtonAction DronePitchForward{*this, "DronePitchForward"};
  AxisAction DronePitch{DronePitchBack, DronePitchForward};
  ButtonAction DroneRollLeft{*this, "DroneRollLeft"};
  ButtonAction DroneRollRight{*this, "DroneRollRight"};
  // On a pad DroneYaw is bound to the right stick sideways too, so both axes answer to one push.
  // Without a pad they part: the mouse for yaw, A and D for roll.
  AxisAction DroneRoll{DroneRollLeft, DroneRollRight};
  ButtonAction DroneThrottleDecrease{*this, "DroneThrottleDecrease"};
  ButtonAction DroneThrottleIncrease{*this, "DroneThrottleIncrease"};
  AxisAction DroneThrottle{DroneThrottleDecrease, DroneThrottleIncrease};
  ButtonAction DroneSwayDecrease{*this, "DroneSwayDecrease"};
  ButtonAction DroneSwayIncrease{*this, "DroneSwayIncrease"};
  AxisAction DroneSway{DroneSwayDecrease, DroneSwayIncrease};
  ButtonAction DroneHeaveDecrease{*this, "DroneHeaveDecrease"};
  ButtonAction DroneHeaveIncrease{*this, "DroneHeaveIncrease"};
  // Shift and Space also work DroneThrottle; only a pad tells the two apart, with the triggers
  // here and the left stick there.
  AxisAction DroneHeave{DroneHeaveDecrease, DroneHeaveIncrease};
  ButtonAction DroneSurgeDecrease{*this, "DroneSurgeDecrease"};
  ButtonAction DroneSurgeIncrease{*this, "DroneSurgeIncrease"};
  AxisAction DroneSurge{DroneSurgeDecrease, DroneSurgeIncrease};
  ButtonAction CopterYawLeft{*this, "CopterYawLeft"};
  ButtonAction CopterYawRight{*this, "CopterYawRight"};
  // No copter axis shares a default control with another: on a pad, yaw has the bumpers, pitch and
  // roll the left stick, and throttle the triggers.
  AxisAction CopterYaw{CopterYawLeft, CopterYawRight};
  ButtonAction CopterPitchBack{*this, "CopterPitchBack"};
  ButtonAction CopterPitchForward{*this, "CopterPitchForward"};
  AxisAction CopterPitch{CopterPitchBack, CopterPitchForward};
  ButtonAction CopterRollLeft{*this, "CopterRollLeft"};
  ButtonAction CopterRollRight{*this, "CopterRollRight"};
  AxisAction CopterRoll{CopterRollLeft, CopterRollRight};
  ButtonAction CopterThrottleDecrease{*this, "CopterThrottleDecrease"};
  ButtonAction CopterThrottleIncrease{*this, "CopterThrottleIncrease"};
  AxisAction CopterThrottle{CopterThrottleDecrease, CopterThrottleIncrease};
  ButtonAction BMXPitchBack{*this, "BMXPitchBack"};
  ButtonAction BMXPitchForward{*this, "BMXPitchForward"};
  AxisAction BMXPitch{BMXPitchBack, BMXPitchForward};
  ButtonAction BMXSteerLeft{*this, "BMXSteerLeft"};
  ButtonAction BMXSteerRight{*this, "BMXSteerRight"};
  AxisAction BMXSteer{BMXSteerLeft, BMXSteerRight};
  ButtonAction BiplaneYawLeft{*this, "BiplaneYawLeft"};
  ButtonAction BiplaneYawRight{*this, "BiplaneYawRight"};
  // The biplane's axes are bound as the copter's are except for this one, where Z and X take the
  // place of the mouse.
  AxisAction BiplaneYaw{BiplaneYawLeft, BiplaneYawRight};
  ButtonAction BiplanePitchBack{*this, "BiplanePitchBack"};
  ButtonAction BiplanePitchForward{*this, "BiplanePitchForward"};
  AxisAction BiplanePitch{BiplanePitchBack, BiplanePitchForward};
  ButtonAction BiplaneRollLeft{*this, "BiplaneRollLeft"};
  ButtonAction BiplaneRollRight{*this, "BiplaneRollRight"};
  AxisAction BiplaneRoll{BiplaneRollLeft, BiplaneRollRight};
  ButtonAction BiplaneThrottleDecrease{*this, "BiplaneThrottleDecrease"};
  ButtonAction BiplaneThrottleIncrease{*this, "BiplaneThrottleIncrease"};
  AxisAction BiplaneThrottle{BiplaneThrottleDecrease, BiplaneThrottleIncrease};
};

}  // namespace game
