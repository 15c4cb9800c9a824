#pragma once

#include "engine/animation/ik_solver.h"

namespace engine {

class GroundFitter;

/// The parts of a body that can be pinned. Data stores these numbers.
ZV_ENUM(EffectorKind, Body, LeftShoulder, RightShoulder, LeftThigh, RightThigh, LeftHand, RightHand, LeftFoot,
        RightFoot);

ZV_ENUM(LimbKind, LeftArm, RightArm, LeftLeg, RightLeg);

/// Where one part of the body should be, in the world. It holds until it is changed.
struct Effector {
  ZV_STRUCT(Effector);

  Ref<SceneObject> target;  ///< When set, each solve copies its pose into the two below.
  Vec3 position;
  Quat rotation = kIdentity;
  float positionWeight = 0;
  float rotationWeight = 0;  ///< Shoulders and thighs have no use for it.
  Vec3 positionOffset;       ///< Added whatever the weights; each solve uses it up.
  /// For a hand or foot that is not pinned: 1 goes along with the trunk, 0 stays where the clip put it.
  float followsTrunk = 0;
};

/// What an elbow or knee points at.
struct BendGoal {
  ZV_STRUCT(BendGoal);

  Ref<SceneObject> target;
  float weight = 0;
};

/// Poses a whole upright body: hips and spine give way to the trunk's effectors, then each limb reaches for its own.
///
/// An enabled `GroundFitter` on the same skeleton has its turn first.
class BipedIK : public IKSolver {
  ZV_TYPE(BipedIK, IKSolver);

 public:
  BipedIK();

  float lean = 0.3f;  ///< How many metres the shoulders may lean after hands that cannot reach.

  Effector& GetEffector(EffectorKind kind) { return _effectors.At(kind); }
  BendGoal& GetBendGoal(LimbKind limb) { return _bendGoals.At(limb); }
  /// The bone that an effector moves: the hips for the body, the upper arm for a shoulder.
  Ref<SceneObject> BoneOf(EffectorKind kind);
  /// The upper arm or the thigh.
  Ref<SceneObject> FirstBoneOf(LimbKind limb);

  void Solve() override;

 private:
  /// A hand or foot as the clip had it.
  struct AnimatedEnd {
    Vec3 position;
    Quat rotation;
    Vec3 positionOnTrunk;
  };

  bool HasWork() const;
  bool HasAllBones();
  Ref<SceneObject> TrunkOf(LimbKind limb);
  Vec3 GoalOf(EffectorKind kind, Vec3 unpinned);
  float PinOf(EffectorKind kind) { return Clamp01(GetEffector(kind).positionWeight) * Clamp01(weight); }
  float TurnOf(EffectorKind kind) { return Clamp01(GetEffector(kind).rotationWeight) * Clamp01(weight); }
  bool IsUsed(EffectorKind kind) { return PinOf(kind) > 0 || GetEffector(kind).positionOffset != kZero; }

  void SolveHips();
  void SolveShoulders();
  void LeanAfterHands();
  /// Turns the spine so that a point on the trunk goes as far along `shift` as it can.
  void BendSpine(Vec3 point, Vec3 shift);
  void SolveLimb(LimbKind limb, const AnimatedEnd& animated);

  // Complete from the start, so that a reference to an entry lasts.
  OrderedMap<EffectorKind, Effector> _effectors;
  OrderedMap<LimbKind, BendGoal> _bendGoals;
  Ref<GroundFitter> _fitter;
  bool _searchedForFitter = false;
};

}  // namespace engine
