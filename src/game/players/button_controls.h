/*
 * Declares a component that turns named queries into reads of one control on a player's device.
 * The inline button queries pass their control to Held or Down, which both end in Ask, where
 * player 0 becomes a loop over players 1 to maxPlayers. Axis queries take a separate path with a
 * dead zone. Devices are looked up on each call, so a player's number follows the present device
 * order.
 */
#pragma once

#include "engine/input/input_device.h"
#include "game/prelude.h"

namespace game {

// Sticks and triggers can be read through GetAxis. The two d-pad entries give 0 there, so the
// d-pad needs the GetDPAD queries.
enum class zvPlayAxis { LS_X, LS_Y, RS_X, RS_Y, L2, R2, DPAD_X, DPAD_Y };

/// The older way to read pads: player n has the n-th device, and player 0 is anyone.
class zvButtonControls : public Component {
  ZV_TYPE(zvButtonControls, Component);

 public:
  // A smaller raw value reads as 0 and the rest is stretched to start from 0. It has to stay below
  // 1, where that scaling would divide by zero.
  float deadZone = 0.13f;
  // Axis queries do not use this; for player 0 they ask four players whatever is set here.
  int maxPlayers = 4;  ///< How many players' buttons "anyone" covers.

  /// Made when first asked for, and kept across scene loads.
  static Ref<zvButtonControls> GetInstance();

  /// For player 0, the active device.
  static Ref<InputDevice> GetInputDevice(int player = 0);
  // For player 0 this asks about the active device, so the answer can change when another device
  // becomes active.
  static bool IsMainKeyboard(int player);
  // The device's name, or a fixed text when the player has no device.
  static std::string GetInputDescription(int player);

  /// From -1 to 1. Of several players who push it, the last counts.
  float GetAxis(zvPlayAxis axis) const;
  // Player 0 is passed on to the overload above.
  float GetAxis(int player, zvPlayAxis axis) const;

  // Whether a button is held, and whether it went down in this frame.

  bool GetGetMenuDown(int player = 0) const { return Down(player, Control::Command); }
  bool RightStickButton(int player = 0) const { return Held(player, Control::RightStickButton); }
  bool RightStickButtonDown(int player = 0) const { return Down(player, Control::RightStickButton); }
  bool LeftStickButton(int player = 0) const { return Held(player, Control::LeftStickButton); }
  bool LeftStickButtonDown(int player = 0) const { return Down(player, Control::LeftStickButton); }
  // Treats the trigger as a button; its analogue value comes from GetAxis with R2.
  bool TopRightTrigger(int player = 0) const { return Held(player, Control::RightTrigger); }
  bool TopRightTriggerDown(int player = 0) const { return Down(player, Control::RightTrigger); }
  bool TopLeftTrigger(int player = 0) const { return Held(player, Control::LeftTrigger); }
  bool TopLeftTriggerDown(int player = 0) const { return Down(player, Control::LeftTrigger); }
  bool RightBumper(int player = 0) const { return Held(player, Control::RightBumper); }
  bool RightBumperDown(int player = 0) const { return Down(player, Control::RightBumper); }
  bool LeftBumper(int player = 0) const { return Held(player, Control::LeftBumper); }
  bool LeftBumperDown(int player = 0) const { return Down(player, Control::LeftBumper); }
  // A second name for the control behind RightStickButton; TopLeftStick does the same for
  // LeftStickButton.
  bool TopRightStick(int player = 0) const { return Held(player, Control::RightStickButton); }
  bool TopRightStickDown(int player = 0) const { return Down(player, Control::RightStickButton); }
  bool TopLeftStick(int player = 0) const { return Held(player, Control::LeftStickButton); }
  bool TopLeftStickDown(int player = 0) const { return Down(player, Control::LeftStickButton); }
  bool GetAction1(int player = 0) const { return Held(player, Control::Action1); }
  // An int or no argument selects this overload, and a bool the one at the end of the list:
  // GetAction1Down(1) asks player 1, GetAction1Down(true) asks everyone.
  bool GetAction1Down(int player = 0) const { return Down(player, Control::Action1); }
  bool GetAction2(int player = 0) const { return Held(player, Control::Action2); }
  bool GetAction2Down(int player = 0) const { return Down(player, Control::Action2); }
  bool GetAction3(int player = 0) const { return Held(player, Control::Action3); }
  bool GetAction3Down(int player = 0) const { return Down(player, Control::Action3); }
  bool GetAction4(int player = 0) const { return Held(player, Control::Action4); }
  bool GetAction4Down(int player = 0) const { return Down(player, Control::Action4); }
  bool GetDPADUP(int player = 0) const { return Held(player, Control::DPadUp); }
  bool GetDPADUPDown(int player = 0) const { return Down(player, Control::DPadUp); }
  bool GetDPADDOWN(int player = 0) const { return Held(player, Control::DPadDown); }
  bool GetDPADDOWNDown(int player = 0) const { return Down(player, Control::DPadDown); }
  bool GetDPADLEFT(int player = 0) const { return Held(player, Control::DPadLeft); }
  bool GetDPADLEFTDown(int player = 0) const { return Down(player, Control::DPadLeft); }
  bool GetDPADRIGHT(int player = 0) const { return Held(player, Control::DPadRight); }
  bool GetDPADRIGHTDown(int player = 0) const { return Down(player, Control::DPadRight); }
  // Asks players 1 to maxPlayers; with false, those whose device is the keyboard and mouse are
  // skipped.
  bool GetAction1Down(bool canUseKeyboard) const;

 private:
  bool Held(int player, Control control) const { return Ask(player, control, &Button::IsHeld); }
  bool Down(int player, Control control) const { return Ask(player, control, &Button::WasPressed); }
  // The state is a pointer to a Button member, so the device lookup and the loop over players are
  // written once for both held and pressed. A player without a device gives false.
  bool Ask(int player, Control control, bool (Button::*state)() const) const;
};

}  // namespace game
