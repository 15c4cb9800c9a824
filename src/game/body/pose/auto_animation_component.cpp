/*
 * Runs small looping and one-shot movements: a behaviour ticks at its frame rate and raises
 * OnUpdateAnimation, and components on the same object answer by bobbing, turning or wobbling a
 * target. A component looks up its behaviour when enabled, subscribes to it and starts it. The
 * loops are computed from the tick's time, not from the last pose, so a late or dropped tick
 * causes no drift. A punch keeps a second stopwatch for its duration and raises
 * OnCompleteAnimation when that runs out or is cut short.
 */
#include "game/body/pose/auto_animation_component.h"

#include <numbers>

namespace game {

ZV_DESCRIBE(zvAutoAnimationData, "zvAnimation") { ZV_FIELDS(time); }
ZV_DESCRIBE(zvAnimationBehaviour, "zvAnimation") {
  ZV_FIELDS(OnUpdateAnimation, fps);
  ZV_OPERATIONS(StartAnimation);
}
ZV_DESCRIBE(zvAutoAnimation, "zvAnimation") { ZV_FIELDS(useRandomUpdateInterval, randomVariation); }
ZV_DESCRIBE(zvPunchAnimation, "zvAnimation") {
  ZV_FIELDS(OnCompleteAnimation, duration, startOnEnable, startOnLoad);
  ZV_OPERATIONS(StartPunchAnimation, EndPunchAnimation);
}
ZV_DESCRIBE(zvAutoAnimationComponent, "zvAnimation") {}
ZV_DESCRIBE(zvAutoAnimationTemplate, "zvAnimation") {}
ZV_DESCRIBE(zvLocalAxisYoYo, "zvAnimation") { ZV_FIELDS(minDistance, maxDistance, yoyopm, axis, targetTransform); }
ZV_DESCRIBE(zvPunchScale, "zvAnimation") { ZV_FIELDS(scaleFactor, axis, targetTransform); }
ZV_DESCRIBE(zvSpinner, "zvAnimation") { ZV_FIELDS(targetTransform, rpm, direction); }
ZV_DESCRIBE(zvSpinnerZ, "zvAnimation") {}

namespace {

/// `t` wrapped into one period, clamped against rounding.
float Wrap(float t, float period) { return Clamp(t - period * std::floor(t / period), 0.0f, period); }

}  // namespace

// Ticking

void zvAnimationBehaviour::StartAnimation() {
  // Several components may start the same behaviour, so a running one is left alone.
  if (isAnimating) return;
  animData.time = 0;
  // 20 fps gives 0.05 seconds; a change of fps while running takes effect at the next start.
  updateInterval = initialUpdateInterval = 1 / fps;
  isAnimating = true;
}

void zvAnimationBehaviour::Animate() {
  if (animationTime().Seconds() - animData.time > updateInterval) UpdateAnimation();
}

void zvAnimationBehaviour::UpdateAnimation() {
  // Stores the real time, not the time the tick was due, so ticks missed in a slow frame are
  // dropped rather than caught up.
  animData.time = animationTime().Seconds();
  OnUpdateAnimation(animData);
}

void zvAutoAnimation::StartAnimation() {
  if (isAnimating) return;
  Base::StartAnimation();
  if (useRandomUpdateInterval) randomEffect = RandomRange(0.0f, randomVariation);
}

void zvPunchAnimation::StartPunchAnimation() {
  // Cleared so that StartAnimation does not return early: a punch can begin again midway, and the
  // one it cuts off raises no completion.
  isAnimating = false;
  durationTime().Restart();
  StartAnimation();
}

void zvPunchAnimation::EndPunchAnimation() {
  if (isAnimating) Complete();
}

void zvPunchAnimation::Animate() {
  if (!isAnimating) return;
  if (durationTime().Seconds() > duration) return Complete();
  Base::Animate();
}

void zvPunchAnimation::Complete() {
  // Cleared before the event, so that a listener may start the next punch from its handler.
  isAnimating = false;
  OnCompleteAnimation(animData);
}

// Listeners

void zvAutoAnimationComponent::StartAnimation() {
  autoAnimation = Get<zvAnimationBehaviour>();
  // Leaves listening false, so the next enable tries again.
  if (!autoAnimation) return LogError("no animation behaviour for {}", Owner()->Name());
  autoAnimation->OnUpdateAnimation.AddOnce(this, &zvAutoAnimationComponent::UpdateAnimation);
  autoAnimation->StartAnimation();
  listening = true;
}

void zvAutoAnimationComponent::EndAnimation() {
  // The behaviour itself keeps ticking, since other components may be listening to it.
  if (autoAnimation) autoAnimation->OnUpdateAnimation.Remove(this, &zvAutoAnimationComponent::UpdateAnimation);
  listening = false;
}

void zvLocalAxisYoYo::UpdateAnimation(const zvAutoAnimationData& data) {
  if (!targetTransform || yoyopm <= 0) return;
  const float period = 60 / yoyopm;
  const float u = Wrap(data.time, period);
  const float half = (maxDistance - minDistance) / 2;
  Vec3 position = targetTransform->LocalPosition();
  // With the defaults the period is 10 seconds and half is 0.625: the target starts at 2.125,
  // reaches 2.75 at 2.5 seconds and 1.5 at 7.5.
  position[static_cast<int>(axis)] = minDistance + half + half * std::sin(u / period * 2 * std::numbers::pi_v<float>);
  targetTransform->SetLocalPosition(position);
}

void zvPunchScale::Created() {
  if (!targetTransform) targetTransform = Owner();
  // Taken before any wobble, because every punch is measured from this scale and returns to it.
  homeScale = targetTransform->LocalScale();
}

Ref<zvPunchAnimation> zvPunchScale::punchAnimation() const {
  return autoAnimation && &autoAnimation->GetType() == &zvPunchAnimation::StaticType()
             ? autoAnimation.As<zvPunchAnimation>()
             : nullptr;
}

void zvPunchScale::StartAnimation() {
  Base::StartAnimation();
  const Ref<zvPunchAnimation> punch = punchAnimation();
  // EndAnimation drops the tick listener but not this one, so it is added on the first start only.
  if (!punch || std::exchange(completeListen, true)) return;
  punch->OnCompleteAnimation.Add(this, &zvPunchScale::CompleteAnimation);
}

void zvPunchScale::UpdateAnimation(const zvAutoAnimationData& /*data*/) {
  const Ref<zvPunchAnimation> punch = punchAnimation();
  if (!punch || !targetTransform) return;
  const float p = punch->passed();
  // A sine with a period of 0.3 of the duration, under a decaying envelope. At p = 0.075 it is
  // 0.59, which a scaleFactor of 1.5 turns into 0.89 above the home scale.
  const float a = p == 0 || p == 1 ? 0 : std::pow(2.0f, -10 * p) * std::sin(p * 2 * std::numbers::pi_v<float> / 0.3f);
  Vec3 scale = targetTransform->LocalScale();
  const int along = static_cast<int>(axis);
  scale[along] = homeScale[along] + a * scaleFactor;
  targetTransform->SetLocalScale(scale);
}

void zvPunchScale::CompleteAnimation() {
  if (targetTransform) targetTransform->SetLocalScale(homeScale);
}

void zvSpinner::StartAnimation() {
  if (!targetTransform) targetTransform = Owner();
  Base::StartAnimation();
  // Its own chance, seeded by where it stands in the world, so that a spinner placed in a scene shifts no other.
  startOffset = Random(std::hash<std::string>{}(Owner()->Label())).Range(0.0f, 10.0f);
}

float zvSpinner::Angle(float time) {
  loopSeconds = 60 / rpm;
  // At 6 rpm a loop lasts 10 seconds, so time 2 with offset 3 gives 180 degrees. Callers rule out
  // an rpm of zero or less before the division.
  const float angle = 360 * Wrap(time + startOffset, loopSeconds) / loopSeconds;
  return direction == zvSpinDirection::ANTICLOCKWISE ? -angle : angle;
}

void zvSpinner::UpdateAnimation(const zvAutoAnimationData& data) {
  if (!targetTransform || rpm <= 0) return;
  Vec3 euler = targetTransform->LocalEuler();
  euler.y = Angle(data.time);
  targetTransform->SetLocalEuler(euler);
}

void zvSpinnerZ::UpdateAnimation(const zvAutoAnimationData& data) {
  if (!targetTransform || rpm <= 0) return;
  Vec3 euler = targetTransform->LocalEuler();
  euler.z = Angle(data.time);
  targetTransform->SetLocalEuler(euler);
}

}  // namespace game
