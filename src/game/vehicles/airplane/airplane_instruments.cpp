/*
 * Draws the cockpit gauges from the airplane's current state. The panel gathers the instruments
 * beneath it once, when created, and then asks each to refresh itself every frame. An instrument
 * reads its source, such as the characteristics, the engine, the tank or the input, and turns a
 * needle or slides a handle; it writes nothing back to that source. One that lacks a reference it
 * needs skips its refresh and leaves its picture as it was.
 */
#include "game/vehicles/airplane/airplane_instruments.h"

#include "engine/canvas/rectangle.h"
#include "game/vehicles/airplane/airplane_controller.h"
#include "game/vehicles/airplane/airplane_input.h"

namespace game {
namespace {

constexpr float kFeetPerThousand = 1000;
constexpr float kThousandsOnDial = 10;
constexpr float kRadiansToDegrees = 57.29578f;

}  // namespace

ZV_DESCRIBE(PM_AirplaneUI_Controller, "Pelmora") {}
ZV_DESCRIBE(PM_Airplane_Airspeed, "Pelmora") { ZV_FIELDS(characteristics, pointer, maxIndicatedKnots, mphToKnts); }
ZV_DESCRIBE(PM_Airplane_Altimeter, "Pelmora") { ZV_FIELDS(airplane, hundredsPointer, thousandsPointer); }
ZV_DESCRIBE(PM_Airplane_Attitude, "Pelmora") { ZV_FIELDS(airplane, bgRect, arrowRect); }
ZV_DESCRIBE(PM_Airplane_FlapLever, "Pelmora") {
  ZV_FIELDS(input, parentRect, handleRect);
  ZV_FIELDS_IN(kRates, handleSpeed);
}
ZV_DESCRIBE(PM_Airplane_FuelGauge, "Pelmora") { ZV_FIELDS(fuel, pointer, minMaxRotation); }
ZV_DESCRIBE(PM_Airplane_Tachometer, "Pelmora") {
  ZV_FIELDS(engine, pointer, maxRPM);
  ZV_FIELDS_IN(kAngles, maxRotation);
  ZV_FIELDS_IN(kRates, pointerSpeed);
}
ZV_DESCRIBE(PM_Airplane_ThrottleLever, "Pelmora") {
  ZV_FIELDS(input, parentRect, handleRect);
  ZV_FIELDS_IN(kRates, handleSpeed);
}

// Sets the angle outright instead of adding to it, so repeated calls with the same value leave the
// needle still.
void TurnPointer(const Ref<SceneObject>& pointer, float degrees) {
  Vec3 angles = pointer->LocalEuler();
  angles.z = degrees;
  pointer->SetLocalRotation(FromEuler(angles));
}

// The panel.

void PM_AirplaneUI_Controller::Created() {
  instruments.Clear();
  for (const Ref<Component>& component : Owner()->GetAllInChildren<Component>()) {
    // The cast comes back empty for components that aren't instruments, which filters them out.
    if (const Ref<IAirplaneUI> instrument = component.As<IAirplaneUI>()) instruments.Add(instrument);
  }
}

void PM_AirplaneUI_Controller::Frame() {
  for (const Ref<IAirplaneUI>& instrument : instruments) {
    if (instrument) instrument->HandleAirplaneUI();
  }
}

// The instruments.

void PM_Airplane_Airspeed::HandleAirplaneUI() {
  if (!characteristics || !pointer) return;
  const float knots = characteristics->mph * kMphToKnots;
  // At 100 mph the speed is 86.9 knots, which on a dial of 160 turns the needle about 195.5
  // degrees.
  const float turn = maxIndicatedKnots == 0 ? 0 : Clamp01(knots / maxIndicatedKnots) * 360;
  TurnPointer(pointer, -turn);
}

void PM_Airplane_Altimeter::HandleAirplaneUI() {
  if (!airplane || !hundredsPointer || !thousandsPointer) return;
  const float msl = airplane->currentMSL;
  const float thousands = Clamp(msl / kFeetPerThousand, 0, kThousandsOnDial);
  TurnPointer(thousandsPointer, -360 * thousands / kThousandsOnDial);
  // Takes off the whole thousands so that this needle shows the rest. At 3450 feet the thousands
  // needle stands at -124.2 degrees and this one, with 450 left, at -162. Below sea level both
  // rest at 0.
  const float hundreds = Clamp(msl - std::floor(thousands) * kFeetPerThousand, 0, kFeetPerThousand);
  TurnPointer(hundredsPointer, -360 * hundreds / kFeetPerThousand);
}

void PM_Airplane_Attitude::HandleAirplaneUI() {
  if (!airplane || !bgRect || !arrowRect) return;
  const Ref<SceneObject> plane = airplane->Owner();
  // The dot product is the sine of the right wing's angle above the horizon, which scaled to
  // degrees is close to the angle itself for small banks.
  const float bank = Dot(plane->Right(), kUp) * kRadiansToDegrees;
  TurnPointer(bgRect->Owner(), bank);
  TurnPointer(arrowRect->Owner(), bank);
  // A raised nose slides the background down, by about one canvas unit per degree.
  bgRect->SetAnchoredPosition({0, -kRadiansToDegrees * Dot(plane->Forward(), kUp)});
}

namespace {

/// Moves a lever's handle a share of the way toward `height` up its slot.
void SlideHandle(const Ref<Rectangle>& handle, float height, float speed) {
  handle->SetAnchoredPosition(Lerp(handle->AnchoredPosition(), Vec2(0, height), Clamp01(Clock::Delta() * speed)));
}

}  // namespace

void PM_Airplane_FlapLever::HandleAirplaneUI() {
  if (!input || !parentRect || !handleRect) return;
  const float share = input->maxFlapIncrements == 0 ? 0 : input->NormalizedFlaps();
  // Negative because the handle goes down from its anchor: one flap step of two in a slot 100 high
  // gives -50.
  SlideHandle(handleRect, -parentRect->Height() * share, handleSpeed);
}

void PM_Airplane_FuelGauge::HandleAirplaneUI() {
  if (!fuel || !pointer) return;
  // With the range -90 to 90, a quarter tank gives -45, which the sign change below turns into 45.
  const float turn = minMaxRotation.x + (minMaxRotation.y - minMaxRotation.x) * Clamp01(fuel->normalizeFuel);
  TurnPointer(pointer, -turn);
}

void PM_Airplane_Tachometer::HandleAirplaneUI() {
  if (!engine || !pointer) return;
  const float wanted = maxRPM == 0 ? 0 : -Clamp01(engine->currentRPM / maxRPM) * maxRotation;
  // The smoothed angle is kept in a field and not read back from the needle, since an angle beyond
  // half a turn may come back from a rotation as a different but equal one. At half of `maxRPM` it
  // settles at -156 degrees.
  finalRotation = Lerp(finalRotation, wanted, Clamp01(Clock::Delta() * pointerSpeed));
  TurnPointer(pointer, finalRotation);
}

void PM_Airplane_ThrottleLever::HandleAirplaneUI() {
  if (!input || !parentRect || !handleRect) return;
  // Uses the lever's standing value and not the `throttle` rate, so the handle holds its place
  // when the pilot lets go.
  SlideHandle(handleRect, parentRect->Height() * input->stickyThrottle, handleSpeed);
}

}  // namespace game
