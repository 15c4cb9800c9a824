/*
 * Drives an object's rotation, position or layer from the clock or from another object. Poses are
 * computed afresh from a start time, a stored home or two fixed ends, not added to the last
 * frame's, so errors do not build up.
 */
#include "game/core/scenes/followers.h"

#include "game/core/tween.h"

namespace game {

ZV_DESCRIBE(zvRotateLogo, "") { ZV_FIELDS(targetTrans); }

void zvRotateLogo::Started() {
  if (!targetTrans) targetTrans = Owner();
  _startTime = Clock::Now();
}

void zvRotateLogo::Frame() {
  constexpr float kSwingSeconds = 2.5f;
  constexpr float kStartYaw = -30;
  if (!targetTrans) return;

  Vec3 angles = targetTrans->LocalEuler();
  // From 2.5 seconds on the clamped factor stays at 1, yet the yaw is still written each frame, so
  // a change made to it elsewhere does not last.
  angles.y = zvTween::OutElastic(Clamp01((Clock::Now() - _startTime) / kSwingSeconds), kStartYaw, 0);
  targetTrans->SetLocalEuler(angles);
}

ZV_DESCRIBE(zvYAxisToTranslation, "") { ZV_FIELDS(targetRotator, translationTransform, translationAxis, maxAngle); }

void zvYAxisToTranslation::Started() { _homeLocation = translationTransform->LocalPosition(); }

void zvYAxisToTranslation::Frame() {
  // A yaw of 15 with a maxAngle of 30 gives 0.5, which puts the object half of translationAxis
  // away from home. maxAngle must not be 0.
  const float turn = DeltaAngle(0, targetRotator->LocalEuler().y) / maxAngle;
  translationTransform->SetLocalPosition(_homeLocation + translationAxis * turn);
}

ZV_DESCRIBE(zvTweenBasedOnRot, "") { ZV_FIELDS(home, dest, door); }

void zvTweenBasedOnRot::Frame() {
  constexpr float kFullyOpenDegrees = 10;
  const float animFact = Clamp01(door->LocalEuler().y / kFullyOpenDegrees);
  // The first value, -1, lies outside the clamped range, so the first frame always sets the
  // rotation. After that it is set only when the door's factor changes.
  if (std::exchange(_lastAnimFact, animFact) == animFact) return;
  Owner()->SetRotation(Lerp(home->Rotation(), dest->Rotation(), animFact));
}

ZV_DESCRIBE(zvMatchLayer, "") { ZV_FIELDS(targetGO); }

void zvMatchLayer::LateFrame() {
  if (targetGO) Owner()->SetLayer(targetGO->Layer());
}

}  // namespace game
