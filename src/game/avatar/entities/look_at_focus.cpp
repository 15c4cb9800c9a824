/*
 * Moves an object towards the point that a character should look at. ProcessLookAt settles the
 * style, takes that style's point and steps the object towards it, so the points must be set
 * before the call.
 */
#include "game/avatar/entities/look_at_focus.h"

namespace game {

ZV_DESCRIBE(zvLookAtFocusSettings, "zvIPACS") { ZV_FIELDS(headWeight, bodyWeight, eyeWeight, forwardDot, behindDot); }
ZV_DESCRIBE(zvLookAtFocus, "zvIPACS") { ZV_FIELDS(headTransform, _lookForwardDot, _lookBehindDot); }

Ref<SceneObject> zvLookAtFocus::Head() const {
  if (headTransform) return headTransform;
  return Owner()->Parent() ? Owner()->Parent() : Owner();
}

Vec3 zvLookAtFocus::GetFocus() const {
  switch (focusStyle) {
    case zvLookFocusStyle::CAMERA: return cameraFocus;
    case zvLookFocusStyle::AIM: return aimFocus;
    case zvLookFocusStyle::POI: return poiFocus;
    case zvLookFocusStyle::MOVEMENT: return movementFocus;
    default: return defaultFocus;
  }
}

bool zvLookAtFocus::IsFocusValid(const zvLookAtFocusSettings& settings) const {
  constexpr float kInterestRange = 5;
  if (focusStyle == zvLookFocusStyle::POI) return Distance(poiFocus, headPosition()) <= kInterestRange;
  if (focusStyle != zvLookFocusStyle::CAMERA) return true;
  const float facing = Facing(cameraFocus);
  // Limits of 0.5 and -0.5 would ignore a camera straight to the side, at 0; with both at the
  // default -0.2, only that exact value fails.
  return facing > settings.forwardDot || facing < settings.behindDot;
}

void zvLookAtFocus::ProcessLookAt(zvLookFocusStyle style, const zvLookAtFocusSettings& settings) {
  constexpr float kJumpDistance = 50;
  constexpr float kSpeed = 30;
  focusStyle = style;
  // NONE makes GetFocus fall back to defaultFocus, so the style must be settled before the point
  // is read.
  if (!IsFocusValid(settings)) focusStyle = zvLookFocusStyle::NONE;
  targetFocus = GetFocus();
  // With the camera behind it, a character looks where the camera does.
  if (focusStyle == zvLookFocusStyle::CAMERA && Facing(targetFocus) < settings.behindDot) {
    // Mirrors the point through the head: a head at (0, 2, 0) and a camera at (0, 3, -4) give (0,
    // 1, 4).
    targetFocus = 2.f * headPosition() - targetFocus;
  }
  const bool isFar = Distance(position(), targetFocus) > kJumpDistance;
  // A delta of 0.02 gives a step of at most 0.6.
  Owner()->SetPosition(isFar ? targetFocus : MoveTowards(position(), targetFocus, kSpeed * Clock::Delta()));
}

}  // namespace game
