#pragma once

#include "engine/animation/ik_solver.h"

namespace engine {

/// Turns the spine, the head and the eyes towards a point, each as far as it comfortably goes.
class LookAtIK : public IKSolver {
  ZV_TYPE(LookAtIK, IKSolver);

 public:
  Ref<SceneObject> target;  ///< When set, each solve copies its position into the one below.
  Vec3 position;            ///< In the world.
  float bodyWeight = 0.5f;
  float headWeight = 0.5f;
  float eyesWeight = 1;

  void Solve() override;

 private:
  /// Turns a bone by `share` of the way, keeping within `limits` (pitch and yaw in degrees) of `base`.
  void Turn(HumanBone bone, HumanBone base, Vec3 direction, float share, Vec2 limits);
};

}  // namespace engine
