/*
 * Turns the cockpit's needles and bank dial to match the airplane each time HandleAirplaneUI is
 * called. Speed and height are clamped to their dials before they become angles, and a display
 * that lacks a reference does nothing.
 */
#include "game/vehicles/systems/flight_instrument_displays.h"

#include "game/vehicles/airplane/airplane_controller.h"

namespace game {
namespace {

constexpr float kFeetPerTurn = 1000;
constexpr float kThousandsOnDial = 10;
constexpr float kRadiansToDegrees = 57.29578f;

}  // namespace

ZV_DESCRIBE(zvAirSpeedDisplay, "zvVehicles") { ZV_FIELDS(characteristics, pointer, maxIndicatedKnots, mphToKnts); }
ZV_DESCRIBE(zvAltimeterDisplay, "zvVehicles") { ZV_FIELDS(airplane, pointer, useHundreds); }
ZV_DESCRIBE(zvAttitudeDisplay, "zvVehicles") { ZV_FIELDS(airplane, visual); }

void zvAirSpeedDisplay::Started() {
  if (!pointer) pointer = Owner();
}

void zvAirSpeedDisplay::HandleAirplaneUI() {
  if (!characteristics || !pointer) return;
  const float knots = characteristics->mph * PM_Airplane_Airspeed::kMphToKnots;
  // 80 knots on a 160-knot dial gives half a turn; a dial maximum of 0 gives no turn, which avoids
  // the division.
  const float turn = maxIndicatedKnots == 0 ? 0 : Clamp01(knots / maxIndicatedKnots) * 360;
  TurnPointer(pointer, -turn);
}

void zvAltimeterDisplay::Started() {
  if (!pointer) pointer = Owner();
}

void zvAltimeterDisplay::HandleAirplaneUI() {
  if (!airplane || !pointer) return;
  const float msl = airplane->currentMSL;
  const float thousands = Clamp(msl / kFeetPerTurn, 0, kThousandsOnDial);
  // 2500 feet gives 500/1000, or 180 degrees, with useHundreds, and 2.5/10, or 90 degrees,
  // without.
  const float share = useHundreds ? Clamp(msl - std::floor(thousands) * kFeetPerTurn, 0, kFeetPerTurn) / kFeetPerTurn
                                  : thousands / kThousandsOnDial;
  TurnPointer(pointer, Clamp01(share) * 360);
}

void zvAttitudeDisplay::HandleAirplaneUI() {
  if (!airplane || !visual) return;
  // With the nose level, a 30-degree bank has a sine of 0.5 and turns the dial by 28.6 degrees.
  TurnPointer(visual, -Dot(airplane->Owner()->Right(), kUp) * kRadiansToDegrees);
}

}  // namespace game
