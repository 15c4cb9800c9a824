#pragma once

#include "game/body/pose/ik_target.h"
#include "game/prelude.h"

namespace engine {
class AimIK;
class LookAtIK;
}  // namespace engine

namespace game {

class zvBodyPosition;
class zvCharacterRig;
class zvRigFootSteps;
class zvRigIKController;
class zvRigIKSurfaceDetector;

/// A goal that a carried prop hands to the rig.
struct zvRigIKPropTarget : zvIKTarget {
  ZV_STRUCT(zvRigIKPropTarget);
};

/// One hand that the surface detector lays on whatever is in reach.
struct zvRigIKPlacer : zvIKTarget {
  ZV_STRUCT(zvRigIKPlacer);

  float offset = 0.1f;  ///< Off the surface along its normal.
  Ref<SceneObject> sourceDetection;
  Ref<SceneObject> sourceOrientation;  ///< Where the cast starts; its axes orient the hand.
  float castRadius = 0.1f;
  float castDistance = 1;
  float thumbDirection = 1;
  float rotationA = 90;  ///< Degrees of twist about the surface normal.
  float rotationB = 0;   ///< Degrees of roll about the reach.
  float displace = 0.1f;
  Vec3 localThumb;
  Vec3 localFingers;
  Vec3 localPalm;
  bool useBendGoal = false;
  Ref<SceneObject> bendTarget;
  float bendStrength = 1;
  float upFact = 0.2f;
  float backFact = 1;
  float sideFact = 0.2f;
  float bendDist = 0.2f;
};

/// The base of what helps the rig IK controller on its object.
class zvRigIKBehaviour : public Component {
  ZV_TYPE(zvRigIKBehaviour, Component);

 public:
  Ref<zvRigIKController> iKController();
  Ref<BipedIK> ik() const { return _ik; }
  void SetIK(const Ref<BipedIK>& solver) { _ik = solver; }

 private:
  Ref<zvRigIKController> _ikController;
  Ref<BipedIK> _ik;
};

/// Lays the hands on surfaces within reach.
class zvRigIKSurfaceDetector : public zvRigIKBehaviour {
  ZV_TYPE(zvRigIKSurfaceDetector, zvRigIKBehaviour);

 public:
  LayerMask touchLayers;
  List<zvRigIKPlacer> placers;
  bool hasSurface = false;  ///< The last pass placed at least one hand.

  /// `ignoreObjs` are world-object ids whose surfaces do not count.
  void UpdateSurfaceDetectors(const List<int>& ignoreObjs);
  void ReleaseDetectors();

 private:
  bool Place(zvRigIKController& controller, zvRigIKPlacer& placer, const List<int>& ignoreObjs);
};

/// The hand goals of a rig's own prop framework.
class zvRigIKPropFramework : public zvRigIKBehaviour {
  ZV_TYPE(zvRigIKPropFramework, zvRigIKBehaviour);

 public:
  List<zvRigIKPropTarget> placers;

  void ReleasePropTargets();
};

/// Drives the IK solvers of a rig by hand: the avatar controllers say each frame what follows what, and when to solve.
class zvRigIKController : public Component {
  ZV_TYPE(zvRigIKController, Component);

 public:
  Ref<SceneObject> lookAtTransform;
  bool allowLookAt = true;
  bool inited = false;
  float weight = 0;  ///< The look-at weight last applied.
  float bodyLookWeight = 0.6f;
  float headLookWeight = 0.5f;
  float eyeLookWeight = 0.75f;
  float targetLookAtBodyWeight = 0;
  float targetLookAtHeadWeight = 0;
  float targetLookAtEyeWeight = 0;
  /// The caller's own lists, as last given.
  List<zvIKTarget>* propTargets = nullptr;
  List<zvIKBendGoalTarget>* propBendGoalTargets = nullptr;

  // Found once; the `has` tests look only at what was found so far.

  Ref<Animator> animator();
  Ref<BipedIK> ik();
  Ref<LookAtIK> lookAtIK();
  Ref<AimIK> aimIK();
  Ref<GroundFitter> grounder();
  Ref<zvCharacterRig> rig();
  Ref<zvRigIKSurfaceDetector> surfaceDetector();
  Ref<zvRigFootSteps> footSteps();
  void SetAnimator(const Ref<Animator>& value) { _animator = value; }
  void SetIK(const Ref<BipedIK>& value) { _ik = value; }
  void SetLookAtIK(const Ref<LookAtIK>& value) { _lookAtIK = value; }
  void SetAimIK(const Ref<AimIK>& value) { _aimIK = value; }
  void SetGrounder(const Ref<GroundFitter>& value) { _grounder = value; }
  void SetRig(const Ref<zvCharacterRig>& value) { _rig = value; }
  void SetSurfaceDetector(const Ref<zvRigIKSurfaceDetector>& value) { _surfaceDetector = value; }
  void SetFootSteps(const Ref<zvRigFootSteps>& value) { _footSteps = value; }
  bool hasIK() const { return static_cast<bool>(_ik); }
  bool hasLookAtIK() const { return static_cast<bool>(_lookAtIK); }
  bool hasAimIk() const { return static_cast<bool>(_aimIK); }
  bool hasGrounding() const { return static_cast<bool>(_grounder); }
  bool hasSurfaceDetection() const { return static_cast<bool>(_surfaceDetector); }
  bool hasFootSteps() const { return static_cast<bool>(_footSteps); }
  bool surfaceDetected() const;

  // Set-up and timing

  /// Switches the solvers off, so that they run only when asked. Once.
  void Init();
  void OnUpdate();
  void OnFixedUpdate();
  void FixTransforms();

  // Solving

  void UpdateFullBodyIK();
  void UpdateLookAtIk();
  void SetWeight(float newWeight);

  // Look-at

  void UpdateLookAtWeights(float bodyWeight, float headWeight, float eyeWeight);
  /// Fades the body and the head out of the look as movement rises from 0 to 1.
  void UpdateMovementFactor(float movementFactor);
  void LookAt(const Vec3& watchPosition, bool hasFocus);
  void LookAt(const Vec3& watchPosition, float bWeight, float hWeight, float eWeight, bool hasFocus);

  // Effectors; a snapshot of the pose, which callers repeat to follow a moving target.

  void MapEffector(Effector* effector, const Vec3& position, const Quat& rotation, float posStrength,
                   float rotStrength);
  void MapEffector(Effector* effector, const Ref<SceneObject>& t, float posStrength, float rotStrength);
  void MapEffectorByType(EffectorKind kind, const Ref<SceneObject>& t, float effectorWeight);
  void MapEffectorByType(EffectorKind kind, const Vec3& position, const Quat& rotation, float effectorWeight);
  static void ReleaseEffector(Effector& effector);
  void ReleaseEffectorByType(EffectorKind kind);

  // Bend goals

  static void MapBendGoal(BendGoal& bendGoal, const Ref<SceneObject>& t, float posStrength, float rotStrength);
  static void ReleaseBendGoal(BendGoal& bendGoal) { bendGoal.weight = 0; }
  void MapBendGoalByType(zvIKBendGoal bendGoal, const Ref<SceneObject>& t, float goalWeight);
  void ReleaseBendGoalByType(zvIKBendGoal bendGoal);
  /// For the kinds of a limb; the body kind does nothing.
  void MapBendConstraintByEffectorType(EffectorKind kind, const Ref<SceneObject>& t, float strength);
  static LimbKind ChainOf(zvIKBendGoal bendGoal);

  // Carried props

  void SetPropTargets(List<zvIKTarget>& targets, List<zvIKBendGoalTarget>& bendGoalTargets);
  /// Empties the lists that were given.
  void ReleasePropTargets();

  // Body positions

  void SetToBodyPosition(const Ref<zvBodyPosition>& bodyPosition);
  void ReleaseBodyPosition(const Ref<zvBodyPosition>& bodyPosition);

  // The whole rig

  void UpdateSurfaceDetectors(const List<int>& ignoreObjs);
  void DeactivateIK();
  void ReleaseAll();

 private:
  Ref<Animator> _animator;
  Ref<BipedIK> _ik;
  Ref<LookAtIK> _lookAtIK;
  Ref<AimIK> _aimIK;
  Ref<GroundFitter> _grounder;
  Ref<zvCharacterRig> _rig;
  Ref<zvRigIKSurfaceDetector> _surfaceDetector;
  Ref<zvRigFootSteps> _footSteps;
};

}  // namespace game
