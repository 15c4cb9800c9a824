/*
 * Turns a free finger's movement into a stick value with inertia, and a brief touch into a button
 * press. Each frame picks the finger from the camera's drags and stores its delta and position,
 * which SubmitControlState later smooths and writes out. Enddrag stops the delta and may leave a
 * mark for the next submit to send as a tap.
 */
#include "game/players/touch/touch_drag_area.h"

#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "game/players/touch/screen_input.h"
#include "game/ui/ui_camera_layer.h"

namespace game {

ZV_DESCRIBE(zvTouchDragArea, "") {
  ZV_FIELDS(activeArea, activeAreas, target, scale, tapTarget, maxTapDuration, maxTapMovement, lerp, fade);
}

void zvTouchDragArea::SetUILayer(const Ref<zvUICameraLayer>& layer) {
  Base::SetUILayer(layer);
  _targetInteractiveCamera = layer ? layer->GetInteractiveCamera() : nullptr;
}

bool zvTouchDragArea::InActiveAreas(Vec2 viewportPoint) const {
  if (activeAreas.IsEmpty()) return activeArea.Contains(viewportPoint);
  return std::ranges::any_of(activeAreas, [&](const Rect& area) { return area.Contains(viewportPoint); });
}

Vec2 zvTouchDragArea::ToViewport(Vec2 pixels) const {
  return Vec2(_targetInteractiveCamera->ScreenToViewport(Vec3(pixels, 0)));
}

void zvTouchDragArea::UpdateDragPositioning() {
  // A camera that is off has stopped looking at fingers, so its last drag would go on for ever.
  if (!_targetInteractiveCamera || !_targetInteractiveCamera->IsEnabled()) return Enddrag();
  for (const zvTouchInstance& touch : zvScreenInput::GetDragInstances(_targetInteractiveCamera)) {
    if (touch.heldReceiver || !touch.isDown || !InActiveAreas(ToViewport(touch.hitPosition))) continue;
    // This takes a finger only when none is held. While finger 2 drags, finger 5 is refused and
    // the loop goes on to 2. Once 2 is gone the drag ends, and 5 can start one in the next frame.
    OnTouchBegin(touch);
    if (activeFingerId == touch.fingerId) return OnTouchHeld(touch);
  }
  Enddrag();
}

void zvTouchDragArea::OnTouchBegin(const zvTouchInstance& touch) {
  if (activeFingerId != kNoFinger || touch.fingerId == kNoFinger) return;
  activeFingerId = touch.fingerId;
  _beganPosition = _thisPosition = ToViewport(touch.position);
  _beganTime = Clock::RealTime();
}

void zvTouchDragArea::OnTouchHeld(const zvTouchInstance& touch) {
  _currentDelta = touch.delta;
  _thisPosition = ToViewport(touch.position);
}

void zvTouchDragArea::Enddrag() {
  // Only the call that gives up a finger gets past this, so idle frames fire no tap.
  if (std::exchange(activeFingerId, kNoFinger) == kNoFinger) return;
  // Viewport fractions times 100 are per cent. With a limit of 1, going from 0.500 to 0.508 is 0.8
  // and may be a tap; going to 0.520 is 2 and is not.
  const bool wasStill = Length(_thisPosition - _beganPosition) * 100 <= maxTapMovement;
  if (wasStill && Clock::RealTime() - _beganTime <= maxTapDuration) _fireButtonTarget = true;
  _currentDelta = Vec2(0);
}

void zvTouchDragArea::SubmitControlState() {
  constexpr float kReferenceDiagonal = 2202.9072f;  // Of 1920 by 1080 pixels.
  constexpr float kGain = 0.01f;
  constexpr float kReferenceRate = 60;
  constexpr float kLeastShare = 0.001f;
  constexpr float kAtRest = 0.01f;

  // The cube makes a slow finger precise and a quick one sweeping.
  const Vec2 moved = _currentDelta * (kReferenceDiagonal / Length(Screen::Size()));
  // On a 3840 by 2160 screen 20 pixels count as 10, which gives 0.01 times 1000, or 10. Half that
  // movement gives only 1.25.
  const Vec2 wanted = kGain * moved * moved * moved;
  const float passed = (Clock::Now() - std::exchange(_timeOfLastEvent, Clock::Now())) * kReferenceRate;
  LogDebug("time value passed {}", passed);
  // A frame of a 30th of a second passes 2 but counts as 1, so a long gap cannot make the step
  // below larger than lerp allows.
  const float share = Clamp(passed, kLeastShare, 1);

  // From rest, with 10 wanted, a full share and lerp at 0.7, the value becomes 7.
  _inertialDelta += (wanted - _inertialDelta) * share * lerp;
  SubmitRawAnalogValue(target, scale * _inertialDelta);
  _inertialDelta *= fade * share;
  if (Length(_inertialDelta) < kAtRest) _inertialDelta = Vec2(0);

  // The mark is used up here, so a tap is pressed for one submit and released in the next.
  SubmitButtonState(tapTarget, std::exchange(_fireButtonTarget, false));
}

void zvTouchDragArea::CommitControlState() {
  CommitAnalog(target);
  CommitDrag(target);
  CommitButton(tapTarget);
}

}  // namespace game
