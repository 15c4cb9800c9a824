/*
 * Pulls a skeleton with two arms and two legs toward its effectors, working from the trunk
 * outward. Solve notes where the animation has put the hands and feet, then moves the hips,
 * shoulders and spine, and bends the limbs last, because each move of the trunk carries them
 * along. Limbs aim for a blend of the noted place and their effector. The helpers count on the
 * bones that HasAllBones has checked. Position offsets last for one solve and are cleared even
 * when there was nothing to do.
 */
#include "engine/animation/biped_ik.h"

#include <algorithm>

#include "engine/animation/ground_fitter.h"
#include "engine/animation/two_bone_limb.h"
#include "engine/object/describe.h"

namespace engine {
namespace {

using enum EffectorKind;

/// By `EffectorKind`.
constexpr std::array kEffectorBones = {HumanBone::Hips,      HumanBone::LeftUpperArm, HumanBone::RightUpperArm,
                                       HumanBone::LeftThigh, HumanBone::RightThigh,   HumanBone::LeftHand,
                                       HumanBone::RightHand, HumanBone::LeftFoot,     HumanBone::RightFoot};

// The bones of a limb from the trunk outward. A row's `kind` must match its place in the table,
// because PartsOf looks rows up by index while the loops pass `kind` on.
struct LimbParts {
  LimbKind kind;
  EffectorKind start;
  HumanBone hinge;
  EffectorKind end;
};

/// By `LimbKind`.
constexpr std::array<LimbParts, 4> kLimbs = {{
    {LimbKind::LeftArm, LeftShoulder, HumanBone::LeftForearm, LeftHand},
    {LimbKind::RightArm, RightShoulder, HumanBone::RightForearm, RightHand},
    {LimbKind::LeftLeg, LeftThigh, HumanBone::LeftShin, LeftFoot},
    {LimbKind::RightLeg, RightThigh, HumanBone::RightShin, RightFoot},
}};

const LimbParts& PartsOf(LimbKind limb) { return kLimbs.at(static_cast<size_t>(limb)); }
bool IsArm(LimbKind limb) { return limb == LimbKind::LeftArm || limb == LimbKind::RightArm; }

TwoBoneLimb BonesOf(BipedIK& solver, Skeleton& skeleton, LimbKind limb) {
  const LimbParts& parts = PartsOf(limb);
  return {solver.BoneOf(parts.start), skeleton.Bone(parts.hinge), solver.BoneOf(parts.end)};
}

Vec3 Between(const SceneObject& a, const SceneObject& b) { return (a.Position() + b.Position()) / 2.0f; }

}  // namespace

ZV_DESCRIBE(Effector, "engine") {
  ZV_FIELDS(target, position, rotation, followsTrunk);
  ZV_FIELDS_IN(kShares, positionWeight, rotationWeight);
}
ZV_DESCRIBE(BendGoal, "engine") {
  ZV_FIELDS(target);
  ZV_FIELDS_IN(kShares, weight);
}
ZV_DESCRIBE(BipedIK, "engine") {
  ZV_FIELDS(lean, _effectors, _bendGoals);
  describe.Order(-20);
}

BipedIK::BipedIK() {
  for (const Enumerator& kind : EnumeratorsOf(Body)) _effectors.Set(static_cast<EffectorKind>(kind.value), {});
  for (const LimbParts& limb : kLimbs) {
    _bendGoals.Set(limb.kind, {});
    // Hands start out carried along by the trunk, while feet stay where the animation put them.
    GetEffector(limb.end).followsTrunk = IsArm(limb.kind) ? 1 : 0;
  }
}

Ref<SceneObject> BipedIK::BoneOf(EffectorKind kind) {
  return GetSkeleton().Bone(kEffectorBones.at(static_cast<size_t>(kind)));
}

Ref<SceneObject> BipedIK::FirstBoneOf(LimbKind limb) { return BoneOf(PartsOf(limb).start); }

// Whatever the first bone hangs from, which need not be the chest or the hips. The first bone must
// exist, so Solve asks only after HasAllBones.
Ref<SceneObject> BipedIK::TrunkOf(LimbKind limb) { return FirstBoneOf(limb)->Parent(); }

bool BipedIK::HasWork() const {
  const auto pulls = [](const auto& entry) {
    const Effector& effector = entry.second;
    // An offset counts as work even where both weights are 0, because GoalOf adds it whatever the
    // pin.
    return effector.positionWeight > 0 || effector.rotationWeight > 0 || effector.positionOffset != kZero;
  };
  const auto bends = [](const auto& entry) { return entry.second.weight > 0; };
  return weight > 0 && (std::ranges::any_of(_effectors, pulls) || std::ranges::any_of(_bendGoals, bends));
}

bool BipedIK::HasAllBones() {
  const auto isWhole = [&](const LimbParts& limb) { return BonesOf(*this, GetSkeleton(), limb.kind).IsWhole(); };
  // The chest and the head are not asked for, so the code that uses them has to do without when
  // they are missing.
  return BoneOf(Body) && GetSkeleton().Bone(HumanBone::Spine) && std::ranges::all_of(kLimbs, isWhole);
}

Vec3 BipedIK::GoalOf(EffectorKind kind, Vec3 unpinned) {
  const Effector& effector = GetEffector(kind);
  // The pin blends toward the effector, and the offset comes on top, scaled by the solver's weight
  // alone. From a height of 1 toward 2 with a pin of 0.25, and an offset of 0.1 at a weight of
  // 0.5, the goal is 1.25 + 0.05 = 1.3.
  const Vec3 goal = Lerp(unpinned, effector.position, PinOf(kind)) + effector.positionOffset * Clamp01(weight);
  return IsFinite(goal) ? goal : unpinned;
}

void BipedIK::Solve() {
  // The exchange returns the old flag, so the search runs in the first solve only, whether or not
  // it finds a fitter.
  if (!std::exchange(_searchedForFitter, true)) _fitter = GetInChildren<GroundFitter>();
  if (_fitter && _fitter->IsLive()) _fitter->SolveOnceThisFrame();

  if (HasWork() && HasAllBones()) {
    for (auto& [kind, effector] : _effectors) {
      if (!effector.target) continue;
      effector.position = effector.target->Position();
      effector.rotation = effector.target->Rotation();
    }
    std::array<AnimatedEnd, kLimbs.size()> animated;
    for (size_t index = 0; index < kLimbs.size(); ++index) {
      const SceneObject& end = *BoneOf(kLimbs[index].end);
      // Taken before the trunk moves, both in the world and relative to the trunk, so that
      // SolveLimb can choose between staying in place and being carried along.
      animated[index] = {end.Position(), end.Rotation(), TrunkOf(kLimbs[index].kind)->PointToLocal(end.Position())};
    }
    SolveHips();
    SolveShoulders();
    LeanAfterHands();
    for (size_t index = 0; index < kLimbs.size(); ++index) SolveLimb(kLimbs[index].kind, animated[index]);
  }
  for (auto& [kind, effector] : _effectors) effector.positionOffset = kZero;
}

void BipedIK::SolveHips() {
  Skeleton& skeleton = GetSkeleton();
  SceneObject& hips = *BoneOf(Body);
  if (TurnOf(Body) > 0) skeleton.TurnBone(hips, Slerp(hips.Rotation(), GetEffector(Body).rotation, TurnOf(Body)));
  if (IsUsed(Body)) skeleton.MoveBone(hips, GoalOf(Body, hips.Position()));
  if (!IsUsed(LeftThigh) && !IsUsed(RightThigh)) return;

  const SceneObject& left = *BoneOf(LeftThigh);
  const SceneObject& right = *BoneOf(RightThigh);
  const Vec3 leftGoal = GoalOf(LeftThigh, left.Position());
  const Vec3 rightGoal = GoalOf(RightThigh, right.Position());
  // Lines the thighs up with their goals. Both goals were taken before this turn, so a thigh that
  // is not used aims for where it was.
  skeleton.TurnBone(hips, FromToRotation(right.Position() - left.Position(), rightGoal - leftGoal) * hips.Rotation());
  // Equal means both here, since neither has returned above. One thigh alone gets the whole say: 1
  // for the right, 0 for the left.
  const float rightShare = IsUsed(LeftThigh) == IsUsed(RightThigh) ? 0.5f : IsUsed(RightThigh);
  const Vec3 miss = Lerp(leftGoal - left.Position(), rightGoal - right.Position(), rightShare);
  // The miss is measured after the turn. Hips that are pinned fully give way by half of it, so
  // they and the thighs share the error; free hips take all of it.
  skeleton.MoveBone(hips, hips.Position() + miss * (1 - PinOf(Body) / 2));
}

void BipedIK::SolveShoulders() {
  if (!IsUsed(LeftShoulder) && !IsUsed(RightShoulder)) return;
  Skeleton& skeleton = GetSkeleton();
  const SceneObject& left = *BoneOf(LeftShoulder);
  const SceneObject& right = *BoneOf(RightShoulder);
  const Vec3 leftGoal = GoalOf(LeftShoulder, left.Position());
  const Vec3 rightGoal = GoalOf(RightShoulder, right.Position());

  // The spine first brings the middle between the shoulders toward the middle of their goals. The
  // turn that follows lines the shoulders up, at the chest if there is one.
  BendSpine(Between(left, right), (leftGoal + rightGoal) / 2.0f - Between(left, right));
  const Ref<SceneObject> chest = skeleton.Bone(HumanBone::Chest);
  SceneObject& top = chest ? *chest : *skeleton.Bone(HumanBone::Spine);
  skeleton.TurnBone(top, FromToRotation(right.Position() - left.Position(), rightGoal - leftGoal) * top.Rotation());

  // The hips make up what the spine cannot, as far as they are free to.
  const float rightShare = IsUsed(LeftShoulder) == IsUsed(RightShoulder) ? 0.5f : IsUsed(RightShoulder);
  const Vec3 miss = Lerp(leftGoal - left.Position(), rightGoal - right.Position(), rightShare);
  // The strongest pin below decides: a thigh pinned at 0.75 lets the hips make up a quarter of the
  // miss, and a full pin none.
  const float held = std::max({PinOf(Body), PinOf(LeftThigh), PinOf(RightThigh)});
  skeleton.MoveBone(*BoneOf(Body), BoneOf(Body)->Position() + miss * (1 - held));
}

void BipedIK::LeanAfterHands() {
  // A shoulder moves on an arc, so it takes a few tries to gain the distance.
  constexpr int kPasses = 4;
  const float held = std::max(PinOf(LeftShoulder), PinOf(RightShoulder));
  // Splits the allowed lean over the passes. A lean of 0.2 at a scale of 1 with free shoulders
  // gives each arm up to 0.05 a pass, and fully pinned shoulders give nothing.
  const float longestStep = lean * Owner()->WorldScale().y * (1 - held) / kPasses;
  const Ref<SceneObject> head = GetSkeleton().Bone(HumanBone::Head);
  // Bending the spine would swing the head along, so its rotation is kept here and put back after
  // the last pass.
  const Quat gaze = head ? head->Rotation() : kIdentity;

  bool leaned = false;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (const LimbKind arm : {LimbKind::LeftArm, LimbKind::RightArm}) {
      const EffectorKind hand = PartsOf(arm).end;
      if (PinOf(hand) <= 0) continue;
      const TwoBoneLimb limb = BonesOf(*this, GetSkeleton(), arm);
      const Vec3 toGoal = GoalOf(hand, limb.end->Position()) - limb.upper->Position();
      // Only the distance beyond the arm's length calls for leaning. A goal 0.8 away from a
      // shoulder with an arm of 0.6 lacks 0.2, which the longest step may cut to 0.05; a goal
      // within reach gives a negative step and is skipped.
      const float step = std::min(Length(toGoal) - limb.Length(), longestStep);
      if (step <= 0) continue;
      BendSpine(limb.upper->Position(), Normalized(toGoal) * step);
      leaned = true;
    }
    // When the first pass moves nothing, the later ones would find the same, and the head needs no
    // turning back.
    if (!leaned) return;
  }
  if (head) GetSkeleton().TurnBone(*head, gaze);
}

void BipedIK::BendSpine(Vec3 point, Vec3 shift) {
  SceneObject& spine = *GetSkeleton().Bone(HumanBone::Spine);
  const Vec3 lever = point - spine.Position();
  // The spine only turns, so the point keeps its distance from it and gets the direction of the
  // shifted place, not the place itself. A point 0.5 above the spine, shifted 0.5 sideways, turns
  // by 45 degrees and ends about 0.35 up and 0.35 across. A shift along the lever has no effect.
  // Callers therefore measure again afterwards.
  GetSkeleton().TurnBone(spine, FromToRotation(lever, lever + shift) * spine.Rotation());
}

void BipedIK::SolveLimb(LimbKind limb, const AnimatedEnd& animated) {
  const TwoBoneLimb bones = BonesOf(*this, GetSkeleton(), limb);
  const EffectorKind kind = PartsOf(limb).end;
  const Effector& effector = GetEffector(kind);
  const BendGoal& bendGoal = GetBendGoal(limb);
  const SceneObject& trunk = *TrunkOf(limb);

  // Arms are given the trunk's back as their direction and legs its front, so elbows and knees
  // fold opposite ways.
  TwoBoneLimb::Bend bend{.whenStraight = IsArm(limb) ? -trunk.Forward() : trunk.Forward()};
  if (bendGoal.target) bend = {bend.whenStraight, bendGoal.target->Position(), bendGoal.weight * Clamp01(weight)};
  // If the trunk has sunk by 0.2, a hand that follows it fully starts from 0.2 lower, and a foot
  // that does not follow starts from where the animation had it.
  const Vec3 unpinned = Lerp(animated.position, trunk.PointToWorld(animated.positionOnTrunk), effector.followsTrunk);
  bones.Reach(GetSkeleton(), GoalOf(kind, unpinned), bend);

  // Read after the reach, which turns the bones above the end. At 0 the end keeps its animated
  // rotation, at 1 the one that the limb has carried it to; the effector's own rotation is blended
  // over that.
  const Quat loose = Slerp(animated.rotation, bones.end->Rotation(), effector.followsTrunk);
  GetSkeleton().TurnBone(*bones.end, Slerp(loose, effector.rotation, TurnOf(kind)));
}

}  // namespace engine
