/*
 * Turns a player number into a device and reads sticks, triggers and buttons from it afresh on
 * each call. For player 0 the axis and button queries go through the numbered players, while
 * GetInputDevice itself takes 0 as the active device. The component holds only the dead zone and
 * the player limit.
 */
#include "game/players/button_controls.h"

#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "game/core/singleton.h"

namespace game {

ZV_DESCRIBE(zvButtonControls, "") { ZV_FIELDS(deadZone, maxPlayers); }

namespace {

float RawAxis(const InputDevice& device, zvPlayAxis axis) {
  switch (axis) {
    case zvPlayAxis::LS_X: return device.Get(kLeftStick).x;
    case zvPlayAxis::LS_Y: return device.Get(kLeftStick).y;
    case zvPlayAxis::RS_X: return device.Get(kRightStick).x;
    case zvPlayAxis::RS_Y: return device.Get(kRightStick).y;
    case zvPlayAxis::L2: return device.Get(Control::LeftTrigger).Value();
    case zvPlayAxis::R2: return device.Get(Control::RightTrigger).Value();
    // The d-pad axes end here and read as 0.
    default: return 0;
  }
}

float MouseGain() {
  constexpr float kGainAtFullSensitivity = 3;
  // The default setting of 50 gives 3 * 50 / 100 = 1.5. The product is already a float, so the
  // division keeps its fraction.
  return kGainAtFullSensitivity * Preferences::Get().GetInt("mousesensitivity", 50) / 100;
}

}  // namespace

Ref<zvButtonControls> zvButtonControls::GetInstance() {
  Ref<zvButtonControls>& cache = CachedManager<zvButtonControls>();
  if (cache) return cache;
  constexpr std::string_view kObjectName = "zvControllerManager";
  LogInfo("CONTROLLER INITIALIZATION");
  return FindManager(cache, {.byType = false, .byName = kObjectName, .create = kObjectName, .keep = true});
}

Ref<InputDevice> zvButtonControls::GetInputDevice(int player) {
  if (player == 0) return Input::ActiveDevice();
  const auto devices = Input::Devices();
  // Player 1 has index 0. With two devices, player 3 gets null, which callers have to expect.
  return devices.HasIndex(player - 1) ? devices[player - 1] : nullptr;
}

bool zvButtonControls::IsMainKeyboard(int player) { return GetInputDevice(player).Is<KeyboardAndMouse>(); }

std::string zvButtonControls::GetInputDescription(int player) {
  const auto device = GetInputDevice(player);
  return device ? device->Name() : "device not found";
}

float zvButtonControls::GetAxis(zvPlayAxis axis) const {
  constexpr int kPlayersAsked = 4;
  for (int player = kPlayersAsked; player >= 1; --player) {
    const float value = GetAxis(player, axis);
    // The dead zone is already taken off this value, so this is a second threshold: a raw 0.2
    // arrives as about 0.08 and is passed over, though a query for that player alone returns it.
    if (std::abs(value) > deadZone) return value;
  }
  return 0;
}

float zvButtonControls::GetAxis(int player, zvPlayAxis axis) const {
  if (player == 0) return GetAxis(axis);
  const auto device = GetInputDevice(player);
  if (!device) return 0;
  float value = RawAxis(*device, axis);
  // The gain comes before the dead zone, so a mouse value of 0.1 at a gain of 1.5 counts as 0.15
  // and gets through.
  if (IsMainKeyboard(player) && (axis == zvPlayAxis::RS_X || axis == zvPlayAxis::RS_Y)) value *= MouseGain();
  if (std::abs(value) < deadZone) return 0;
  // Stretches the rest so that it starts from 0 at the edge of the dead zone: 0.565 gives 0.435 /
  // 0.87 = 0.5. copysign makes negative values mirror this.
  return (value - std::copysign(deadZone, value)) / (1 - deadZone);
}

bool zvButtonControls::GetAction1Down(bool canUseKeyboard) const {
  for (int player = 1; player <= maxPlayers; ++player) {
    if ((canUseKeyboard || !IsMainKeyboard(player)) && GetAction1Down(player)) return true;
  }
  return false;
}

bool zvButtonControls::Ask(int player, Control control, bool (Button::*state)() const) const {
  if (player != 0) {
    const auto device = GetInputDevice(player);
    return device && (device->Get(control).*state)();
  }
  // Numbers start at 1, so the nested call takes the branch above and the recursion ends after one
  // level.
  for (int each = 1; each <= maxPlayers; ++each) {
    if (Ask(each, control, state)) return true;
  }
  return false;
}

}  // namespace game
