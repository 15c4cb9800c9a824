/*
 * Bends a limb of two bones so that its end reaches a goal, by a closed formula rather than in
 * repeated steps. Reach works out the hinge's new place from the bone lengths and the side it
 * bends to, then turns the upper bone and after it the lower one through the skeleton, which can
 * take this back. Length and Reach need all three bones, so IsWhole must hold first.
 */
#include "engine/animation/two_bone_limb.h"

#include "engine/object/scene_object.h"

namespace engine {
namespace {

/// The direction in which the hinge sticks out from the line between the limb's ends.
Vec3 BendOf(Vec3 toHinge, Vec3 toEnd, Vec3 whenStraight) {
  constexpr float kLeastBend = 0.01f;
  const Vec3 aside = ProjectOnPlane(toHinge, toEnd);
  // Below 1 percent of the upper bone's length the limb counts as straight, as so small an offset
  // gives no steady direction.
  if (Length(aside) > kLeastBend * Length(toHinge)) return Normalized(aside);
  const Vec3 hinted = Normalized(ProjectOnPlane(whenStraight, toEnd));
  return hinted != kZero ? hinted : Perpendicular(toEnd);
}

}  // namespace

TwoBoneLimb TwoBoneLimb::EndingAt(const Ref<SceneObject>& end) {
  const Ref<SceneObject> lower = end ? end->Parent() : nullptr;
  return {lower ? lower->Parent() : nullptr, lower, end};
}

float TwoBoneLimb::Length() const {
  return Distance(upper->Position(), lower->Position()) + Distance(lower->Position(), end->Position());
}

void TwoBoneLimb::Reach(Skeleton& skeleton, Vec3 goal, const Bend& bend) const {
  const Vec3 start = upper->Position();
  const Vec3 toHinge = lower->Position() - start;
  const Vec3 toEnd = end->Position() - start;
  const float first = engine::Length(toHinge);
  const float second = Distance(toHinge, toEnd);
  if (first < kTinyLength || second < kTinyLength || !IsFinite(goal)) return;

  const Vec3 along = Normalized(goal - start) != kZero ? Normalized(goal - start) : Normalized(toEnd);
  const Vec3 oldBend = BendOf(toHinge, toEnd, bend.whenStraight);
  Vec3 newBend = FromToRotation(toEnd, along) * oldBend;
  if (bend.goalWeight > 0) {
    const float swivel = SignedAngle(newBend, ProjectOnPlane(bend.goal - start, along), along);
    newBend = AngleAxis(swivel * Clamp01(bend.goalWeight), along) * newBend;
  }

  // The law of cosines places the hinge.
  const float span = Clamp(Distance(start, goal), std::abs(first - second) + kTinyLength, first + second);
  // Bones of 0.3 and 0.4 with a goal 0.5 away put the hinge 0.18 along the line and 0.24 to the
  // side. A goal 1 away is cut to a span of 0.7, which is the straight limb.
  const float forward = (first * first - second * second + span * span) / (2 * span);
  const Vec3 newHinge = along * forward + newBend * std::sqrt(std::max(0.0f, first * first - forward * forward));

  // The upper bone carries the hinge's axis along, so that the lower one only ever turns about it.
  const Quat from = LookRotation(toHinge, Cross(toEnd, oldBend));
  const Quat to = LookRotation(newHinge, Cross(along, newBend));
  skeleton.TurnBone(*upper, to * Inverse(from) * upper->Rotation());
  // Read again, as turning the upper bone has moved it. The end is then aimed at the point within
  // reach, which may fall short of the goal.
  const Vec3 hinge = lower->Position();
  skeleton.TurnBone(*lower, FromToRotation(end->Position() - hinge, start + along * span - hinge) * lower->Rotation());
}

}  // namespace engine
