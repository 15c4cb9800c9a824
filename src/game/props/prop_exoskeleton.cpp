/*
 * Keeps a set of placement transforms, finds the one for a hold style and puts an active transform
 * on it. Each UpdateExoskeleton call runs one step of attack, aim or hold, in that order of
 * preference, and an attack lasts until its animation stops. The active transform exists only once
 * Started has run, so the steps test for it. Stored data and the rig are matched by list index, in
 * both directions. A separate component answers, for a prop, which info applies in a style.
 */
#include "game/props/prop_exoskeleton.h"

#include "game/body/pose/body_position.h"

namespace game {

ZV_DESCRIBE(zvExoskeletonTarget, "zvProps") { ZV_FIELDS(exoHoldStyle, localPosition, localRotation); }
ZV_DESCRIBE(zvExoskeletonData, "zvProps") { ZV_FIELDS(targets); }
ZV_DESCRIBE(zvPropExoskeletonInfo, "zvProps") {
  ZV_FIELDS(fixPosition, useBodyPosition, bodyPosition, overrideExoskeletonData);
}
ZV_DESCRIBE(zvPropRelativeExoskeletonPosition, "zvProps") {
  ZV_FIELDS(holdInfo, useAimInfo, aimInfo, useAttackInfo, attackInfo);
}
ZV_DESCRIBE(zvPropExoskeletonPosition, "zvProps") { ZV_FIELDS(name, holdStyle, target); }
ZV_DESCRIBE(zvPropExoskeletonInput, "zvProps") { ZV_FIELDS(attack, aim, move); }
ZV_DESCRIBE(zvExoskeletonAnimation, "zvProps") {
  ZV_FIELDS(name, duration, interpMode, eventTime, startTarget, endTarget);
}
ZV_DESCRIBE(zvPropExoskeleton, "zvProps") {
  ZV_FIELDS(allowEditing, defaultExoskeletonData, positions, aimTransform, aimPoseTransform, attackDuration, bodyTrack,
            attackAnimation);
  ZV_OPERATIONS(UpdateExoskeleton, SetDefault, SetExoSkeletonToDefaultData);
}

// Without a rig or positions the stored targets stay as they were. A position without a transform
// still adds an entry, with the default pose, so that index i here keeps meaning positions[i] when
// SetDataToExoskeleton reads it back.
void zvExoskeletonData::UpdateValues(const Ref<zvPropExoskeleton>& exoskeleton) {
  if (!exoskeleton || exoskeleton->positions.IsEmpty()) return;
  List<zvExoskeletonTarget> taken;
  for (const zvPropExoskeletonPosition& position : exoskeleton->positions) {
    zvExoskeletonTarget target{.exoHoldStyle = position.holdStyle};
    if (position.target) {
      target.localPosition = position.target->LocalPosition();
      target.localRotation = position.target->LocalRotation();
    }
    taken.Add(target);
  }
  targets = std::move(taken);
}

// Which info answers for a style.

const zvPropExoskeletonInfo& zvPropRelativeExoskeletonPosition::GetExoskeletonInfo(zvPropHoldStyle style) const {
  // A style with no info of its own, such as SPRINT, ends at the hold info, and so does AIM while
  // useAimInfo is off. The result refers to a member, so it lasts no longer than this component.
  if (style == zvPropHoldStyle::AIM && useAimInfo) return aimInfo;
  if (style == zvPropHoldStyle::ATTACK && useAttackInfo) return attackInfo;
  return holdInfo;
}

Ref<zvExoskeletonData> zvPropRelativeExoskeletonPosition::GetOverrideExoskeletonData(zvPropHoldStyle style) const {
  return GetExoskeletonInfo(style).overrideExoskeletonData;
}

Ref<SceneObject> zvPropRelativeExoskeletonPosition::GetRelativeTransform(zvPropHoldStyle style) const {
  return GetExoskeletonInfo(style).fixPosition;
}

bool zvPropRelativeExoskeletonPosition::UseBodyPosition(zvPropHoldStyle style) const {
  return GetExoskeletonInfo(style).useBodyPosition;
}

Ref<zvBodyPosition> zvPropRelativeExoskeletonPosition::GetBodyPosition(zvExoHoldStyle /*exoStyle*/) const {
  return holdInfo.bodyPosition;
}

Ref<zvBodyPosition> zvPropRelativeExoskeletonPosition::GetBodyPosition(zvPropHoldStyle style) const {
  return GetExoskeletonInfo(style).bodyPosition;
}

void zvPropRelativeExoskeletonPosition::Started() {
  // Only the hold info gets a fallback: the prop's own object, with the body position switched
  // off. A fixPosition that is already set leaves both settings alone.
  if (holdInfo.fixPosition) return;
  holdInfo.fixPosition = Owner();
  holdInfo.useBodyPosition = false;
}

// The attack motion.

void zvExoskeletonAnimation::Play() {
  // A second call during a run changes nothing, so the motion does not jump back and its event
  // cannot fire twice.
  if (_isAnimating) return;
  startTime = Clock::Now();
  _isAnimating = true;
  eventPassed = false;
}

bool zvExoskeletonAnimation::UpdateAnimation(const Ref<SceneObject>& target) {
  if (!_isAnimating) return false;
  currentTime = Clock::Now() - startTime;
  // A duration of zero or less counts as finished at once, which also avoids the division.
  const float t = duration > 0 ? std::min(currentTime / duration, 1.0f) : 1;
  const float e = zvTween::Float(t, interpMode);
  if (target && startTarget && endTarget) {
    // A back easing rises above 1 before it settles. The position is clamped and stops at the end
    // target, while the rotation swings past it and returns.
    target->SetLocalPose(Lerp(startTarget->LocalPosition(), endTarget->LocalPosition(), Clamp01(e)),
                         SlerpUnclamped(startTarget->LocalRotation(), endTarget->LocalRotation(), e));
  }
  bool passed = false;
  // With a duration of 0.4 and an eventTime of 0.7, the first update later than 0.28 seconds
  // returns true. Since t is capped at 1, an eventTime of 1 gives no event. One long step can pass
  // the event and end the motion in the same call.
  if (t > eventTime && !eventPassed) passed = eventPassed = true;
  if (t >= 1) _isAnimating = false;
  return passed;
}

// The exoskeleton.

void zvPropExoskeleton::Started() {
  activeTransform = SceneObject::Create("activeTransform");
  activeTransform->SetParent(Owner(), Keep::LocalPose);
  startAttackTime = Clock::Now();
  ReleaseInput();
  // GetPlacementByStyle falls back on this value, so it is seeded before the first update.
  if (!positions.IsEmpty()) currentPlacementPosition = positions.First();
}

Ref<SceneObject> zvPropExoskeleton::GetPlacementTransform(zvExoHoldStyle style) const {
  const int index = positions.IndexWhere([style](const auto& position) { return position.holdStyle == style; });
  return index >= 0 ? positions[index].target : nullptr;
}

zvPropExoskeletonPosition zvPropExoskeleton::GetPlacementByStyle(zvExoHoldStyle style) const {
  const int index = positions.IndexWhere([style](const auto& position) { return position.holdStyle == style; });
  if (index >= 0) return positions[index];
  LogInfo("PLACEMENT STYLE NOT FOUND zvPropExoSkeleton");
  return currentPlacementPosition;
}

// An attack request is used up even while an attack runs, so a press in mid-attack is dropped and
// not queued. The aim flag is left as the driver set it.
void zvPropExoskeleton::UpdateExoskeleton() {
  if (input.attack) {
    if (!isAttacking) {
      isAttacking = true;
      startAttackTime = Clock::Now();
      if (attackAnimation) attackAnimation->Play();
    }
    input.attack = false;
  }
  if (isAttacking) {
    UpdateAttack();
  } else if (input.aim) {
    UpdateAim();
  } else {
    UpdateHold();
  }
}

// With `move` false only the current style changes. When the style has no placement, the current
// one is taken again.
void zvPropExoskeleton::TakePlacement(zvExoHoldStyle style, bool move) {
  currentPlacementPosition = GetPlacementByStyle(style);
  if (move && activeTransform && currentPlacementPosition.target) {
    activeTransform->SetPose(currentPlacementPosition.target->Position(), currentPlacementPosition.target->Rotation());
  }
}

void zvPropExoskeleton::UpdateHold() { TakePlacement(zvExoHoldStyle::HOLD, true); }

void zvPropExoskeleton::UpdateAim() {
  TakePlacement(zvExoHoldStyle::AIM, true);
  if (!activeTransform || !aimTransform) return;
  Vec3 up;
  // Two points in nearly the same place give no direction to normalise, so `up` then keeps its
  // default.
  if (aimPoseTransform && Distance(aimPoseTransform->Position(), activeTransform->Position()) > kSamePlace) {
    up = Normalized(aimPoseTransform->Position() - activeTransform->Position());
  }
  activeTransform->LookAt(aimTransform->Position(), up);
}

void zvPropExoskeleton::UpdateAttack() {
  // The pose is left alone here because the animation writes it. Moving to the ATTACK placement in
  // each step would fight with that.
  TakePlacement(zvExoHoldStyle::ATTACK, false);
  if (attackAnimation) attackAnimation->UpdateAnimation(activeTransform);
  // The flag falls in the step in which the motion ends, so the next call already goes to aim or
  // hold. Without an animation an attack lasts one step.
  if (!attackAnimation || !attackAnimation->isAnimating()) isAttacking = false;
}

// Stops at the shorter list: three stored targets on a rig with two positions leave the third
// unused. The style is overwritten as well as the pose, so later lookups by style follow the data.
void zvPropExoskeleton::SetDataToExoskeleton(const Ref<zvExoskeletonData>& data) {
  if (!data) return;
  for (int i = 0; i < data->targets.Count() && i < positions.Count(); ++i) {
    const zvExoskeletonTarget& stored = data->targets[i];
    positions[i].holdStyle = stored.exoHoldStyle;
    if (positions[i].target) positions[i].target->SetLocalPose(stored.localPosition, stored.localRotation);
  }
}

// Works the opposite way to SetDataToExoskeleton: the data is overwritten from this rig.
void zvPropExoskeleton::UpdateValues(const Ref<zvExoskeletonData>& data) {
  if (data) data->UpdateValues(this);
}

}  // namespace game
