/*
 * Turns a chain of bones, parents first, so that an axis of the aimed object comes to point at a
 * goal. The goal is blended by weight once per solve, and each turn is then measured afresh from
 * the skeleton as the turns before it left it.
 */
#include "engine/animation/aim_ik.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(AimIK, "engine") {
  ZV_FIELDS(target, position, pointer, axis, bones);
  describe.Order(-50);
}

List<Ref<SceneObject>> AimIK::Chain() {
  List<Ref<SceneObject>> chain = bones;
  if (chain.IsEmpty()) chain = {GetSkeleton().Bone(HumanBone::Spine), GetSkeleton().Bone(HumanBone::Chest)};
  chain.RemoveWhere([](const Ref<SceneObject>& bone) { return !bone; });
  return chain;
}

void AimIK::Solve() {
  // Each turn also moves the pointer, which the next pass makes up for.
  constexpr int kPasses = 4;

  if (target) position = target->Position();
  const List<Ref<SceneObject>> chain = Chain();
  if (weight <= 0 || chain.IsEmpty() || !IsFinite(position)) return;
  const SceneObject& aimed = pointer ? *pointer : *chain.Last();
  const Vec3 toTarget = position - aimed.Position();
  const Vec3 pointing = Normalized(aimed.DirectionToWorld(axis)) * Length(toTarget);
  const Vec3 goal = aimed.Position() + Slerp(pointing, toTarget, weight);

  for (int pass = 0; pass < kPasses; ++pass) {
    for (int index = 0; index < chain.Count(); ++index) {
      const Quat turn = FromToRotation(aimed.DirectionToWorld(axis), goal - aimed.Position());
      // A share of what is still left, so the last bone takes all of it: two bones take 1/2, then
      // 1/1.
      const float share = 1.0f / static_cast<float>(chain.Count() - index);
      GetSkeleton().TurnBone(*chain[index], Slerp(kIdentity, turn, share) * chain[index]->Rotation());
    }
  }
}

}  // namespace engine
