/*
 * Turns a finger's position into a stick value and moves the circle and knob images to match. A
 * begin fixes the centre, each held call measures the finger's offset from it, and LateFrame lets
 * go when no call came since the last one. The derived sticks supply the world point, the
 * mirroring and the displacement of the images.
 */
#include "game/players/touch/touch_sticks.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rectangle.h"
#include "engine/render/camera.h"
#include "game/ui/ui_camera_layer.h"

namespace game {

ZV_DESCRIBE(zvTouchAnalogButton, "") {
  ZV_FIELDS(knobIdleSprite, knobTouchSprite, circleIdleSprite, circleTouchSprite, idleColor, touchColor, lockedColor);
  ZV_FIELDS(circleImage, knobImage, analogTarget, lowerDeadZone, upperDeadZone, inputCurve);
  ZV_OPERATIONS(SetIdle, SetLocked, ResetTouchCenter);
}

ZV_DESCRIBE(zvTouchStickButton, "") { ZV_FIELDS(fixedCenter, fixedTarget, parentRect, rightAligned); }

ZV_DESCRIBE(zvTouchDeltaButton, "") {}

void zvTouchAnalogButton::Started() {
  if (circleImage) _restPosition = circleImage->GetRectangle()->AnchoredPosition();
  SetIdle();
}

void zvTouchAnalogButton::LateFrame() {
  // A finger that is lifted somewhere else sends nothing, so silence means released.
  if (!std::exchange(_receivedInput, false)) LetGo();
}

void zvTouchAnalogButton::SetIdle() {
  activeFingerId = kNoFinger;
  Draw(knobIdleSprite, circleIdleSprite, idleColor);
}

void zvTouchAnalogButton::OnTouchBegin(const zvTouchInstance& touch) {
  activeFingerId = touch.fingerId;
  buttonState = _receivedInput = true;
  SetSelected();
  SetTouchCenter(touch);
}

void zvTouchAnalogButton::OnTouchHeld(const zvTouchInstance& touch) {
  buttonState = _receivedInput = true;
  SetSelected();
  UpdateTouchCenter(touch);
}

void zvTouchAnalogButton::LetGo() {
  if (std::exchange(buttonState, false)) {
    // Place adds the displacement, so taking it off here puts both images exactly at the rest
    // position. That happens once per press, because buttonState is cleared in the same step.
    for (const auto& image : {circleImage, knobImage}) Place(image, _restPosition - Displacement());
  }
  ResetTouchCenter();
  SetIdle();
}

Vec2 zvTouchAnalogButton::CanvasSize() const {
  return uiLayer && uiLayer->canvas ? uiLayer->canvas->GetRectangle()->Size() : Vec2(0);
}

// Goes from the world through the viewport, which runs from 0 to 1, to canvas units. On a canvas
// 1000 wide, viewport x 0.25 gives 250, or 750 when mirrored.
std::optional<Vec2> zvTouchAnalogButton::ConvertWorld(const zvTouchInstance& touch, const Vec3& point) const {
  if (!uiLayer) LogInfo("uiLayer not found on zvTouchDeltaButton");
  if (!uiLayer || !touch.touchCamera) return std::nullopt;
  Vec2 viewport(touch.touchCamera->WorldToViewport(point));
  if (IsMirrored()) viewport.x = 1 - viewport.x;
  return viewport * CanvasSize();
}

void zvTouchAnalogButton::SetTouchCenter(const zvTouchInstance& touch) {
  const auto center = ConvertWorld(touch, CenterPoint(touch));
  // Without a layer or camera the old centre stays and the images do not move.
  if (!center) return;
  _fixedLoc = *center;
  Place(circleImage, _fixedLoc);
  Place(knobImage, _fixedLoc);
}

void zvTouchAnalogButton::UpdateTouchCenter(const zvTouchInstance& touch) {
  const auto finger = ConvertWorld(touch, FingerPoint(touch));
  if (!finger) return;
  Vec2 offset = *finger - _fixedLoc;
  // Both points were mirrored, so their difference points the wrong way in x; this makes right
  // positive again for the stick value.
  if (IsMirrored()) offset.x = -offset.x;
  // Limits the length to kKnobRange and keeps the direction: a length of 150 is scaled by 75 / 150
  // = 0.5, one of 30 by 75 / 75 = 1. The maximum also prevents a division by zero when the finger
  // is on the centre.
  offset *= kKnobRange / std::max(Length(offset), kKnobRange);

  // The curve sees only the size of the axis, from 0 to 1, and the sign is put back afterwards.
  // With the linear curve, -30 becomes 30 / 75 = 0.4 and then -0.4.
  const auto shape = [&](float axis) { return std::copysign(inputCurve.Evaluate(std::abs(axis) / kKnobRange), axis); };
  stickValue = {shape(offset.x), shape(offset.y)};
  Place(knobImage, _fixedLoc + offset);
}

void zvTouchAnalogButton::Place(const Ref<Image>& image, Vec2 canvasPoint) const {
  if (image) image->GetRectangle()->SetAnchoredPosition(canvasPoint + Displacement());
}

void zvTouchAnalogButton::Draw(const Ref<Sprite>& knob, const Ref<Sprite>& circle, Color color) {
  for (const auto& [image, sprite] : {std::pair(knobImage, knob), std::pair(circleImage, circle)}) {
    if (!image) continue;
    image->SetSprite(sprite);
    image->color = color;
  }
}

void zvTouchStickButton::Started() {
  _myRect = Get<Rectangle>();
  if (!parentRect && Owner()->Parent()) parentRect = Owner()->Parent()->Get<Rectangle>();
  InitReceiver();
  Base::Started();
}

void zvTouchStickButton::LateFrame() {
  // Half the canvas in each direction makes a quarter of its area. Checked in each frame, so the
  // touch area follows a change of canvas size.
  const Vec2 size = CanvasSize() / 2.0f;
  if (_myRect && uiLayer && _myRect->Size() != size) _myRect->SetSize(size);
  Base::LateFrame();
}

void zvTouchStickButton::OnTouchBegin(const zvTouchInstance& touch) {
  // A repeated begin from the finger that already owns the stick must not move its centre.
  if (activeFingerId != touch.fingerId) Base::OnTouchBegin(touch);
}

Vec3 zvTouchStickButton::CenterPoint(const zvTouchInstance& touch) const {
  return fixedCenter && fixedTarget ? fixedTarget->Position() : FingerPoint(touch);
}

Vec2 zvTouchStickButton::Displacement() const {
  if (!_myRect || !parentRect) return Vec2(0);
  return -_myRect->AnchoredPosition() * Vec2(parentRect->Owner()->LocalScale());
}

}  // namespace game
