/*
 * Bends a skeleton towards a point from the hips outwards: spine and chest, then neck and head,
 * then the eyes. Solve picks the point and gives each bone a share of the way; Turn does the
 * bending, within limits measured from a base bone. Each turn also moves the bones below it, so
 * the line of sight is measured again on the way.
 */
#include "engine/animation/look_at_ik.h"

#include "engine/object/describe.h"

namespace engine {
namespace {

constexpr Vec2 kBodyLimits{25, 45};
constexpr Vec2 kHeadLimits{45, 70};
constexpr Vec2 kEyeLimits{20, 28};

/// Degrees down and to the right.
Vec2 PitchAndYaw(Vec3 direction) {
  return {Degrees(std::atan2(-direction.y, std::hypot(direction.x, direction.z))),
          Degrees(std::atan2(direction.x, direction.z))};
}

}  // namespace

ZV_DESCRIBE(LookAtIK, "engine") {
  ZV_FIELDS(target, position);
  ZV_FIELDS_IN(kShares, bodyWeight, headWeight, eyesWeight);
  // Before the limbs are solved, as turning the spine moves the hands.
  describe.Order(-40);
}

void LookAtIK::Solve() {
  using enum HumanBone;
  if (target) position = target->Position();
  const Ref<SceneObject> head = GetSkeleton().Bone(Head);
  if (weight <= 0 || !head || !IsFinite(position)) return;
  const Ref<SceneObject> leftEye = GetSkeleton().Bone(LeftEye);
  const Ref<SceneObject> rightEye = GetSkeleton().Bone(RightEye);
  const auto gaze = [&] {
    return position - (leftEye && rightEye ? (leftEye->Position() + rightEye->Position()) / 2.0f : head->Position());
  };

  // It gives up on what is right behind, rather than snapping from one shoulder to the other.
  constexpr float kGivingUpFrom = 130;
  // Full strength holds up to 130 degrees to either side and is gone at 180; a point at 155 gets
  // half.
  const float behind = std::abs(PitchAndYaw(Owner()->DirectionToLocal(position - head->Position())).y);
  const float strength = Clamp01(weight) * SmoothStep(1, 0, InverseLerp(kGivingUpFrom, 180, behind));

  const Vec3 direction = gaze();
  Turn(Spine, Hips, direction, strength * bodyWeight / 2, kBodyLimits);
  // The spine has turned by now, so this is a share of what remains. For 0.5 in all, the spine
  // takes 0.25 and the chest 0.5 / 1.5, a third of the remaining 0.75, which makes 0.5 together.
  Turn(Chest, Hips, direction, strength * bodyWeight / (2 - Clamp01(strength * bodyWeight)), kBodyLimits);
  Turn(Neck, Chest, gaze(), strength * headWeight / 3, kHeadLimits);
  Turn(Head, Chest, gaze(), strength * headWeight, kHeadLimits);
  Turn(LeftEye, Head, gaze(), strength * eyesWeight, kEyeLimits);
  Turn(RightEye, Head, gaze(), strength * eyesWeight, kEyeLimits);
}

void LookAtIK::Turn(HumanBone bone, HumanBone base, Vec3 direction, float share, Vec2 limits) {
  const Ref<SceneObject> turned = GetSkeleton().Bone(bone);
  if (!turned || share <= 0 || Normalized(direction) == kZero) return;
  const Ref<SceneObject> baseBone = GetSkeleton().Bone(base);
  const Quat frame = (baseBone ? baseBone : turned->Parent())->Rotation();

  // Pitch and yaw apart, so that the head does not tilt.
  const Vec2 now = PitchAndYaw(Inverse(frame) * turned->Forward());
  // The limit cuts the goal before the share applies: an eye that faces ahead, with a target at 40
  // degrees of yaw, a limit of 28 and a share of 0.5, ends at 14.
  const Vec2 wanted = Lerp(now, glm::clamp(PitchAndYaw(Inverse(frame) * direction), -limits, limits), share);
  const Quat turn = FromEuler(wanted.x, wanted.y, 0) * Inverse(FromEuler(now.x, now.y, 0));
  GetSkeleton().TurnBone(*turned, frame * turn * Inverse(frame) * turned->Rotation());
}

}  // namespace engine
