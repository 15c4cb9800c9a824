/*
 * Finds the skeleton that a solver bends, adding one if the search through the parents fails, and
 * restores its bones each frame if wanted.
 */
#include "engine/animation/ik_solver.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(IKSolver, "engine") {
  ZV_FIELDS_IN(kShares, weight);
  ZV_FIELDS(restoresBones);
  ZV_OPERATIONS(Solve, RestoreBones);
}

void IKSolver::Frame() {
  if (restoresBones) RestoreBones();
}

Skeleton& IKSolver::GetSkeleton() {
  if (!_skeleton) _skeleton = GetInParents<Skeleton>();
  if (!_skeleton) _skeleton = GetOrAdd<Skeleton>();
  return *_skeleton;
}

}  // namespace engine
