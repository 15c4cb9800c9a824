#pragma once

#include "engine/animation/ik_solver.h"

namespace engine {

/// Bends a chain of bones until something that hangs on it, such as a gun, points at a place.
class AimIK : public IKSolver {
  ZV_TYPE(AimIK, IKSolver);

 public:
  Ref<SceneObject> target;       ///< When set, each solve copies its position into the one below.
  Vec3 position;                 ///< In the world.
  Ref<SceneObject> pointer;      ///< What is aimed. Without one, the last bone.
  Vec3 axis = kForward;          ///< The way that it points, in its own space.
  List<Ref<SceneObject>> bones;  ///< Parents first. Without any, the spine and the chest.

  void Solve() override;

 private:
  List<Ref<SceneObject>> Chain();
};

}  // namespace engine
