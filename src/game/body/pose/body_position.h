#pragma once

#include "engine/animation/biped_ik.h"
#include "engine/animation/human_bone.h"
#include "game/body/pose/foot_steps.h"
#include "game/body/pose/pose_data.h"
#include "game/core/tween.h"
#include "game/environment/effects/impact_manager.h"
#include "game/prelude.h"

namespace engine {
class LookAtIK;
}

namespace game {

/// One of the thirteen targets of a body position: an effector, or the bend goal of an elbow or knee.
class zvBodyPositionLimb : public Component {
  ZV_TYPE(zvBodyPositionLimb, Component);

 public:
  Event<> OnPreUpdateLimbIK;
  zvBodyPoseDataType dataType = zvBodyPoseDataType::BODY;
  bool isBendGoal = false;
  float targetPositionalWeight = 1;  ///< The bend constraint's weight, for a bend goal.
  float targetRotationalWeight = 1;
  bool fadeOut = false;
  float maxDistance = -1;  ///< 0 or less for no limit.
  Ref<SceneObject> hierarchyParent;
  bool hasChecked = false;

  static bool IsBendGoalType(zvBodyPoseDataType type);
  static LimbKind ChainOf(zvBodyPoseDataType type);
  EffectorKind GetEffectorType() const;
  bool CheckIsBendGoal(bool forceNewCheck);
  void ApplyToIk(BipedIK& ik) { ApplyToIk(ik, 1); }
  void ApplyToIk(BipedIK& ik, float strength);
  void UnlockIK(BipedIK& ik);
  /// Whether it lies within `maxDistance` of the bone that it drives.
  bool InRange(BipedIK& ik);
};

/// A posable skeleton of IK targets, which holds a character in a pose.
class zvBodyPosition : public Component {
  ZV_TYPE(zvBodyPosition, Component);

 public:
  bool alwaysUpdateIK = false;
  bool allowEditing = false;
  Ref<zvBodyPoseData> defaultPoseData;
  List<Ref<zvBodyPositionLimb>> limbs;
  Ref<SceneObject> rootNode;  ///< Poses are stored relative to it; this object unless given.
  bool mimicsEnabled = false;
  List<Ref<zvMimic>> mimics;
  Ref<zvBodyPositionLimb> body;
  Ref<zvBodyPositionLimb> leftHand;
  Ref<zvBodyPositionLimb> rightHand;
  Ref<zvBodyPositionLimb> leftShoulder;
  Ref<zvBodyPositionLimb> rightShoulder;
  Ref<zvBodyPositionLimb> leftLeg;
  Ref<zvBodyPositionLimb> rightLeg;
  Ref<zvBodyPositionLimb> leftFoot;
  Ref<zvBodyPositionLimb> rightFoot;
  Ref<zvBodyPositionLimb> leftElbow;
  Ref<zvBodyPositionLimb> rightElbow;
  Ref<zvBodyPositionLimb> leftKnee;
  Ref<zvBodyPositionLimb> rightKnee;
  Ref<BipedIK> editorIk;
  Ref<BipedIK> ik;

  static Ref<zvBodyPosition> ScanUpwardForBodyPosition(const Ref<SceneObject>& t);
  static zvBodyPoseTarget GetBodyDataLimb(const zvBodyPoseData* data, zvBodyPoseDataType type);

  void SetDataToPose(const zvBodyPoseData* data);
  void SetDefaultDataToPose() { SetDataToPose(defaultPoseData.Get()); }
  void SetPoseToData(zvBodyPoseData* data);
  void SetPoseToDefaultData() { SetPoseToData(defaultPoseData.Get()); }
  Vec3 GetLocalPosition(const Ref<SceneObject>& t);
  Quat GetLocalRotation(const Ref<SceneObject>& t);

  void UpdateIK(const Ref<BipedIK>& solver, bool forceUpdate);
  void UnlockIK(const Ref<BipedIK>& solver, bool forceUpdate);
  void SetLegsWeight(float weight);
  List<Ref<zvBodyPositionLimb>> GetLimbList() const { return limbs; }
  Ref<zvBodyPositionLimb> GetLimbByEffector(EffectorKind kind);
  bool ContainsLimb(zvBodyPoseDataType type) { return static_cast<bool>(GetLimb(type)); }
  Ref<zvBodyPositionLimb> GetLimb(zvBodyPoseDataType type);

  // For authoring.

  void AutoDetect() { limbs = GetAllInChildren<zvBodyPositionLimb>(Inactive::Include); }
  void AutoDetectMimics() { mimics = GetAllInChildren<zvMimic>(Inactive::Include); }
  void GenerateLimbs();
  Ref<zvBodyPositionLimb> MakeLimb(zvBodyPoseDataType type);
  void AssignLimbs();
  void ResolveBendGoals();
  void ApplyToVisual();

 private:
  Ref<SceneObject> Root() { return rootNode ? rootNode : Owner(); }
  Ref<zvBodyPositionLimb>& FieldOf(zvBodyPoseDataType type);
};

/// A marker for where an effector goes.
class zvEffectorPosition : public Component {
  ZV_TYPE(zvEffectorPosition, Component);

 public:
  zvBodyPoseDataType type = zvBodyPoseDataType::BODY;
};

/// The base of the posable hand, face, eye and mouth.
class zvConnectionPosition : public Component {
  ZV_TYPE(zvConnectionPosition, Component);
};

ZV_ENUM(zvBodyEventType, IMPACT = 1);

/// Something that a body animation does at a point of its progress.
struct zvBodyAnimationEvent {
  ZV_STRUCT(zvBodyAnimationEvent);

  zvBodyEventType eventType = zvBodyEventType::IMPACT;
  float eventTime = 0.7f;  ///< The eased progress at which it fires.
  bool hasLaunched = false;
  Ref<zvBodyPositionLimb> limb;  ///< Where it happens.

  void Reset() { hasLaunched = false; }
  bool LaunchEvent(float animPassed);
};

/// A blend of a body between two stored poses.
struct zvBodyPositionAnimation {
  ZV_STRUCT(zvBodyPositionAnimation);

  std::string name;
  float startTime = 0;
  float currentTime = 0;
  float duration = 0.4f;
  zvTweenMode interpMode = zvTweenMode::OutBackCubic;
  Ref<zvBodyPoseData> startPose;
  Ref<zvBodyPoseData> endPose;
  float legWeight = 0;
  bool _isAnimating = false;
  List<zvBodyAnimationEvent> events;

  bool isAnimating() const { return _isAnimating; }
  void Play(zvBodyPosition& body);
  /// The events that fired.
  List<zvBodyAnimationEvent> UpdateAnimation(zvBodyPosition& body);
};

/// Plays a strike on a body position.
class zvBodyPositionAnimator : public Component {
  ZV_TYPE(zvBodyPositionAnimator, Component);

 public:
  Ref<zvBodyPosition> body;
  Event<const zvBodyAnimationEvent&> OnBodyAnimationEvent;
  zvBodyPositionAnimation strikeAnimation;

  bool IsAnimating() const { return strikeAnimation.isAnimating(); }
  void Strike();
  void UpdateAnimator();
  void onTriggerEvent() { LogInfo("an event was called"); }
};

struct zvBodyAnimatorInput {
  ZV_STRUCT(zvBodyAnimatorInput);

  bool attack = false;
};

/// Turns the events of a body animation into punches.
class zvBodyAnimationEventManager : public Component {
  ZV_TYPE(zvBodyAnimationEventManager, Component);

 public:
  Event<> OnPreLaunchImpact;
  Ref<zvBodyPositionAnimator> bodyAnimator;
  zvBodyAnimatorInput input;
  zvImpact punchImpact;
  bool inited = false;

  void Init();
  List<Ref<zvBodyPositionLimb>> GetOverrideLimbs() const;
  bool IsAnimating() const { return bodyAnimator && bodyAnimator->IsAnimating(); }
  void UpdateAnimation();
  void UpdateInteraction();
  virtual void LaunchImpact(const Vec3& position);
  void OnBodyAnimationEvent(const zvBodyAnimationEvent& e);

 protected:
  void Started() override { Init(); }
};

/// Drives one effector or bend goal from its own object.
class zvIKEffectorAnimator : public Component {
  ZV_TYPE(zvIKEffectorAnimator, Component);

 public:
  Event<> OnUpdatePose;
  HumanBone muscleTarget = HumanBone::Hips;
  EffectorKind effectorType = EffectorKind::Body;
  bool poseDataSet = false;
  Ref<SceneObject> bendGoalTransform;
  float bendStrength = 0.02f;
  bool isBendGoal = false;
  Ref<BipedIK> ik;
  int limbId = 0;
  Ref<SceneObject> trackedTransform;
  Vec3 targetPosition;
  Quat targetRotation = kIdentity;
  bool useTracking = false;
  float inUseTime = 0;

  zvBodyPoseDataType poseDataType();
  void SetPoseDataType(zvBodyPoseDataType type) {
    _poseDataType = type;
    poseDataSet = true;
  }
  zvBodyPoseDataType CalculatePoseDataType() const;
  Ref<SceneObject> pTransform() { return Owner(); }
  bool inUse() const { return _inUse; }
  float weight() const { return _weight; }
  void SetWeight(float value) { _weight = value; }

  void UpdateAnimator();
  virtual void UpdateBendGoalPosition();
  virtual void ApplyIK();
  virtual void ReleaseIK();
  virtual void Track(const Vec3& position, const Quat& rotation, float lerp);
  virtual void TrackLocal(const Vec3& position, const Quat& rotation, float lerp);
  virtual void TrackTarget(const Ref<SceneObject>& t);
  virtual void ReleaseTracking();

 private:
  zvBodyPoseDataType _poseDataType = zvBodyPoseDataType::BODY;
  bool _inUse = false;
  float _weight = 1;
};

/// One target of an IK frame.
class zvIKEffectorTarget : public Component {
  ZV_TYPE(zvIKEffectorTarget, Component);

 public:
  EffectorKind effectorType = EffectorKind::Body;
  Ref<class zvIKFrame> frame;
  bool drawGizmos = true;

  virtual void ApplyIK(BipedIK& solver, float weight);
  virtual void ReleaseIK(BipedIK& solver);
};

/// A set of effector targets that fades onto a rig over half a second.
class zvIKFrame : public Component {
  ZV_TYPE(zvIKFrame, Component);

 public:
  static constexpr float kFadeSeconds = 0.5f;

  Ref<zvIKEffectorTarget> leftHand;
  Ref<zvIKEffectorTarget> rightHand;
  Ref<zvIKEffectorTarget> leftShoulder;
  Ref<zvIKEffectorTarget> rightShoulder;
  Ref<zvIKEffectorTarget> body;
  Ref<zvIKEffectorTarget> rightLeg;
  Ref<zvIKEffectorTarget> leftLeg;
  Ref<zvIKEffectorTarget> rightFoot;
  Ref<zvIKEffectorTarget> leftFoot;
  bool keepDebug = false;
  bool allowDefaultExit = true;
  float fixTime = 0;
  Ref<LookAtIK> lookIK;
  List<Ref<zvIKEffectorTarget>> effectorTargets;
  float applyTime = 0;

  bool occupied() const { return _occupied; }
  void SetOccupied(bool value) { _occupied = value; }
  Ref<BipedIK> visualIK();
  void FixIKToFrame(const Ref<BipedIK>& solver);
  void ReleaseIK(const Ref<BipedIK>& solver);
  void GatherEffectorTargets();
  /// Solves the preview rig once.
  void SolveEditor();
  void RemoveEditorVisual();

 protected:
  void Started() override {
    if (!keepDebug) RemoveEditorVisual();
  }

 private:
  Routine Fade(Ref<BipedIK> solver);

  Ref<BipedIK> _visualIK;
  bool _occupied = false;
  bool _gathered = false;
};

}  // namespace game
