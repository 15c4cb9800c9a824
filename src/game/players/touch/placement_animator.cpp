/*
 * Moves an object between its hidden and shown placements. Show() and Hide() start a timed slide
 * that Frame() carries on; once it ends, Frame() sets the resting pose again each time, so the
 * object follows a placement that moves or a screen that changes shape.
 */
#include "game/players/touch/placement_animator.h"

#include "engine/app/screen.h"

namespace game {

ZV_DESCRIBE(zvPlacementAnimator, "") {
  ZV_FIELDS(defaultTransform, portaitTransform, hiddenTransform, animTransform, anim, animTime, inUse);
  ZV_OPERATIONS(Show, Hide);
}

Ref<SceneObject> zvPlacementAnimator::GetStartTransform() const {
  constexpr float kWidestPortrait = 0.9f;
  // On a screen 1000 high, a width of 800 counts as portrait, while 900 or more takes the default.
  return Screen::Height() * kWidestPortrait > Screen::Width() ? portaitTransform : defaultTransform;
}

void zvPlacementAnimator::Show() { StartSlide(true); }

void zvPlacementAnimator::Hide(bool immediate) {
  if (!immediate) return StartSlide(false);
  BlendTo(hiddenTransform, defaultTransform, 1);
  inUse = inTransition = false;
}

void zvPlacementAnimator::StartSlide(bool shown) {
  inUse = shown;
  inTransition = true;
  _startTime = Clock::Now();
  // The first step is taken at once instead of waiting for the next Frame().
  Slide();
}

void zvPlacementAnimator::Frame() {
  if (inTransition) return Slide();
  const Ref<SceneObject> rest = inUse ? GetStartTransform() : hiddenTransform;
  Mover()->SetPose(rest->Position(), rest->Rotation());
}

void zvPlacementAnimator::Slide() {
  // With `animTime` at 0.8, 0.2 seconds gives 0.25. A time of zero or less finishes at once and
  // avoids the division.
  const float progress = animTime > 0 ? std::min((Clock::Now() - _startTime) / animTime, 1.0f) : 1;
  inTransition = progress < 1;
  const Ref<SceneObject> shown = GetStartTransform();
  // The curve is applied twice, here and in the blend, which makes the ease steeper.
  BlendTo(inUse ? shown : hiddenTransform, inUse ? hiddenTransform : shown, anim.Evaluate(progress));
}

void zvPlacementAnimator::BlendTo(const Ref<SceneObject>& target, const Ref<SceneObject>& from, float amount) {
  const float eased = anim.Evaluate(amount);
  Mover()->SetPose(from->Position() + (target->Position() - from->Position()) * eased,
                   Slerp(from->Rotation(), target->Rotation(), Clamp01(eased)));
}

}  // namespace game
