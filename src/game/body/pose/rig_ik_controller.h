#pragma once

#include "game/body/pose/ik_target.h"
#include "game/prelude.h"

namespace game {

/// Drives the IK solvers of a rig.
// TODO(body): only declared.
class zvRigIKController : public Component {
  ZV_TYPE(zvRigIKController, Component);

 public:
  void Init() {}
  Ref<BipedIK> ik() { return nullptr; }
  Ref<GroundFitter> grounder() { return nullptr; }
  bool hasIK() const { return false; }
  bool hasGrounding() const { return false; }
  void SetWeight(float /*weight*/) {}
  void UpdateFullBodyIK() {}
  void UpdateLookAtIk() {}
  void UpdateLookAtWeights(float /*bodyWeight*/, float /*headWeight*/, float /*eyeWeight*/) {}
  void LookAt(const Vec3& /*watchPosition*/, bool /*hasFocus*/) {}
  void MapEffectorByType(EffectorKind /*kind*/, const Ref<SceneObject>& /*target*/, float /*weight*/) {}
  void MapEffectorByType(EffectorKind /*kind*/, const Vec3& /*position*/, const Quat& /*rotation*/, float /*weight*/) {}
  void MapBendGoalByType(zvIKBendGoal /*bendGoal*/, const Ref<SceneObject>& /*target*/, float /*weight*/) {}
  void ReleaseEffectorByType(EffectorKind /*kind*/) {}
  void ReleaseBendGoalByType(zvIKBendGoal /*bendGoal*/) {}
  void ReleasePropTargets() {}
  void DeactivateIK() {}
  bool surfaceDetected() const { return false; }
  void UpdateSurfaceDetectors(const List<int>& /*ignoredObjectIds*/) {}
  void SetPropTargets(const List<zvIKTarget>& /*targets*/, const List<zvIKBendGoalTarget>& /*bendGoals*/) {}
  /// Fixes the solved bones when the animator runs in the physics step.
  void OnFixedUpdate() {}
  /// Fixes them when it runs each frame.
  void OnUpdate() {}
};

}  // namespace game
