/*
 * Turns device input into the control values that the rest of the airplane reads. Each frame the
 * base raises `OnHandleInput` so that subscribers can write the raw controls, then moves the
 * sticky lever by the throttle rate, then brings every control back into range. The pad and
 * thumbstick variants fill the same fields from their own devices through `HandleInput`. A
 * thumbstick turns the pointer's place on the canvas into two axes, which the mobile variant
 * copies. The cockpit lever stands apart: it casts a ray to find out whether it was grabbed and
 * moves only its own object.
 */
#include "game/vehicles/airplane/airplane_input.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rectangle.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"

namespace game {
namespace {

constexpr float kLeverReach = 1000;  ///< Metres that the pointer's ray looks for the lever.

bool PrimaryHeld() { return Input::Keyboard().Get(Mouse::Left).IsHeld(); }
bool PrimaryWentDown() { return Input::Keyboard().Get(Mouse::Left).WasPressed(); }

}  // namespace

ZV_DESCRIBE(PM_BaseAirplane_Input, "Pelmora") {
  ZV_FIELDS(OnHandleInput, pitch, roll, yaw, throttle);
  ZV_FIELDS_IN(kRates, throttleSpeed);
  ZV_FIELDS_IN(kShares, stickyThrottle, brake);
  ZV_FIELDS(cameraSwitch, maxFlapIncrements, flaps);
}
ZV_DESCRIBE(PM_XboxAirplane_Input, "Pelmora") {}
ZV_DESCRIBE(PM_MobileAirplane_Input, "Pelmora") {
  ZV_FIELDS(lThumbstick, rThumbstick);
  ZV_OPERATIONS(SetBrake, SetFlaps, SetCamera);
}
ZV_DESCRIBE(PM_Mobile_Thumbstick, "Pelmora") {
  ZV_FIELDS(useMouse, knob);
  ZV_FIELDS_IN(kRates, dragSpeed, resetSpeed);
  ZV_FIELDS(bounds);
}
ZV_DESCRIBE(PM_AirplaneThrottle_Physical, "Pelmora") {
  ZV_FIELDS_IN(kOffsets, maxZOffset);
  ZV_FIELDS_IN(kFactors, sensitivity);
  ZV_FIELDS_IN(kRates, smoothSpeed);
}

// The base.

float PM_BaseAirplane_Input::NormalizedFlaps() const {
  // Both counts are whole numbers, so without the casts one step of two would give 0 instead of
  // 0.5. No increments means no travel, which also avoids dividing by zero.
  return maxFlapIncrements == 0 ? 0 : static_cast<float>(flaps) / static_cast<float>(maxFlapIncrements);
}

void PM_BaseAirplane_Input::StickyThrottleControl() {
  // Adds up a rate over time, so the lever stays put when `throttle` returns to 0. With a
  // `throttle` of -1 and a speed of 0.1, a frame of 0.02 seconds opens it by 0.002, and full
  // travel takes ten seconds.
  stickyThrottle = Clamp01(stickyThrottle - throttle * throttleSpeed * Clock::Delta());
}

void PM_BaseAirplane_Input::ClampInputs() {
  pitch = Clamp(pitch, -1, 1);
  roll = Clamp(roll, -1, 1);
  yaw = Clamp(yaw, -1, 1);
  throttle = Clamp(throttle, -1, 1);
  brake = Clamp01(brake);
  // `std::clamp` needs its upper bound to be no lower than its lower one, hence the `std::max` for
  // a negative maximum.
  flaps = std::clamp(flaps, 0, std::max(maxFlapIncrements, 0));
}

void PM_BaseAirplane_Input::Frame() {
  OnHandleInput();
  StickyThrottleControl();
  ClampInputs();
}

// The variants.

void PM_XboxAirplane_Input::HandleInput() {
  pitch += Input::GetAxis("Vertical");
  roll += Input::GetAxis("Horizontal");
  yaw += Input::GetAxis("X_RH_Stick");
  throttle += Input::GetAxis("X_RV_Stick");
  brake += Input::GetAxis("Fire1");
  // A press counts only in the frame it happens, so holding a bumper moves one step. Going past
  // either end is left to `ClampInputs`.
  if (Input::GetButtonDown("X_R_Bumper")) flaps += 1;
  if (Input::GetButtonDown("X_L_Bumper")) flaps -= 1;
  cameraSwitch = Input::GetButtonDown("X_Y_Button") || Input::Keyboard().Get(cameraKey).WasPressed();
}

void PM_MobileAirplane_Input::HandleInput() {
  // With either stick missing, all four controls keep their last values.
  if (!lThumbstick || !rThumbstick) return;
  pitch = lThumbstick->VerticalAxis();
  roll = lThumbstick->HorizontalAxis();
  yaw = rThumbstick->HorizontalAxis();
  // Negated because a negative `throttle` opens the lever: pushing the stick up gives more power.
  throttle = -rThumbstick->VerticalAxis();
}

void PM_MobileAirplane_Input::SetCamera(bool /*flag*/) { cameraSwitch = true; }

// The thumbstick.

void PM_Mobile_Thumbstick::Created() {
  if (!bounds) bounds = Get<Rectangle>();
}

std::optional<Vec2> PM_Mobile_Thumbstick::Pointer() const {
  // A mouse has a position even with no button held, so `Frame` checks the button separately. For
  // touches, having a position at all means a finger is down, and only the first touch counts.
  if (useMouse) return Input::Keyboard().PointerPosition();
  const List<Touch>& touches = Input::Touches();
  if (touches.IsEmpty()) return std::nullopt;
  return touches[0].position;
}

namespace {

/// The point of `rectangle`'s own space under a screen pixel, or none off any canvas.
std::optional<Vec2> LocalPoint(const Ref<Rectangle>& rectangle, Vec2 pixel) {
  const Ref<Canvas> canvas = rectangle->GetInParents<Canvas>();
  if (!canvas) return std::nullopt;
  const Rect local = rectangle->LocalRect();
  const Rect screen = canvas->ScreenRect(*rectangle->Owner(), local);
  if (screen.width <= 0 || screen.height <= 0) return std::nullopt;
  // The pixel's offset from the middle, as a share of the size on screen, carries over to local
  // units. If 200 pixels centred on 300 show 100 units centred on 0, pixel 350 is a share of 0.25
  // and lands at 25.
  const Vec2 share = (pixel - screen.Center()) / screen.Size();
  return local.Center() + share * local.Size();
}

}  // namespace

void PM_Mobile_Thumbstick::Frame() {
  if (!bounds || !knob) return;
  const std::optional<Vec2> pointer = Pointer();
  const bool fingerDown = useMouse ? PrimaryHeld() : pointer.has_value();
  // The bounds matter only for starting a drag. Once `isTouching` is set, the pointer may leave
  // the rectangle and the knob still follows until release.
  if (!isTouching && pointer) {
    const std::optional<Vec2> local = LocalPoint(bounds, *pointer);
    isTouching = fingerDown && local && bounds->LocalRect().Contains(*local);
  }
  if (!fingerDown) {
    isTouching = false;
    // The knob glides home while the axes drop to zero at once. Clamping the share keeps a long
    // frame from overshooting; at a speed of 20, a frame of 0.02 seconds covers 40% of the way.
    knob->SetAnchoredPosition(Lerp(knob->AnchoredPosition(), Vec2(0), Clamp01(Clock::Delta() * resetSpeed)));
    finalDelta = Vec2(0);
    return;
  }
  if (isTouching && pointer) HandleDragging(*pointer);
}

void PM_Mobile_Thumbstick::HandleDragging(Vec2 pointer) {
  const std::optional<Vec2> local = LocalPoint(bounds, pointer);
  if (!local) return;
  knob->SetAnchoredPosition(Lerp(knob->AnchoredPosition(), *local, Clamp01(Clock::Delta() * dragSpeed)));
  const Vec2 half = bounds->Size() / 2.0f;
  if (half.x <= 0 || half.y <= 0) return;
  // The axes come from the knob and not from the pointer, so they ease in with it. Half the bounds
  // is full deflection: a knob at 50 in bounds 200 wide reads 0.5.
  Vec2 delta = knob->AnchoredPosition() / half;
  if (Length(delta) > 1) delta = Normalized(delta);
  finalDelta = delta;
}

// The lever.

void PM_AirplaneThrottle_Physical::Created() {
  startPos = Owner()->LocalPosition();
  wantedPos = startPos;  // it rests where it was made until it is first dragged
}

void PM_AirplaneThrottle_Physical::Frame() {
  const Vec2 pointer = Input::Keyboard().PointerPosition();
  // The ray is cast only in the frame of the press. The grab then lasts until the button is let
  // go, even if the pointer slides off the lever.
  if (PrimaryWentDown()) {
    if (const Ref<Camera> camera = Camera::Main()) {
      const Ray ray = camera->ScreenToRay(pointer);
      const std::optional<RayHit> hit = CastRay(ray.origin, ray.direction, kLeverReach);
      if (hit && hit->collider && hit->collider->Owner()->IsWithin(Owner())) {
        isHitting = true;
        // Starting from the current pointer makes the first frame's movement zero, so the lever
        // doesn't jump when grabbed.
        lastMousePosition = pointer;
      }
    }
  }
  if (!PrimaryHeld()) isHitting = false;
  if (isHitting) {
    // A pointer moving down the screen gives a positive step, and one moving up a negative step.
    const float delta = sensitivity * Clock::Delta() * (lastMousePosition.y - pointer.y);
    startPos.z = Clamp(startPos.z + delta, maxZOffset, 0);
    wantedDelta = Vec3(0, 0, delta);
    wantedPos = startPos;
    lastMousePosition = pointer;
  } else {
    wantedDelta = Vec3(0);
  }
  // Runs whether or not the lever is held, so it finishes its glide to `wantedPos` after release.
  Owner()->SetLocalPosition(Lerp(Owner()->LocalPosition(), wantedPos, Clamp01(Clock::Delta() * smoothSpeed)));
}

}  // namespace game
