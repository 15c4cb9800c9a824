/*
 * Poses an avatar by placing limb objects and handing them to a biped IK solver as weighted
 * effectors or, for elbows and knees, as bend goals. Poses are stored relative to the root and can
 * be read from the limbs, written back to them or blended over time by a strike animation, whose
 * timed events launch impacts. Separate effector animators and IK frames set the same solver's
 * effectors directly, the frames fading their weight in. Most calls only set targets and weights;
 * the body moves when the solver next solves, which some calls can force at once.
 */
#include "game/body/pose/body_position.h"

#include "engine/animation/look_at_ik.h"
#include "game/body/pose/foot_steps.h"

namespace game {

ZV_DESCRIBE(zvBodyPositionLimb, "zvPose") {
  ZV_FIELDS(OnPreUpdateLimbIK, dataType, targetPositionalWeight, targetRotationalWeight, fadeOut, maxDistance);
}
ZV_DESCRIBE(zvBodyPosition, "zvPose") {
  ZV_FIELDS(alwaysUpdateIK, allowEditing, defaultPoseData, limbs, rootNode, mimicsEnabled, mimics, body, leftHand,
            rightHand, leftShoulder, rightShoulder, leftLeg, rightLeg, leftFoot, rightFoot, leftElbow, rightElbow,
            leftKnee, rightKnee, editorIk, ik);
  ZV_OPERATIONS(SetDefaultDataToPose, SetPoseToDefaultData, AutoDetect, AutoDetectMimics, GenerateLimbs, AssignLimbs,
                ResolveBendGoals, ApplyToVisual);
}
ZV_DESCRIBE(zvEffectorPosition, "zvPose") { ZV_FIELDS(type); }
ZV_DESCRIBE(zvConnectionPosition, "zvPose") {}
ZV_DESCRIBE(zvBodyAnimationEvent, "zvPose") { ZV_FIELDS(eventType, eventTime, limb); }
ZV_DESCRIBE(zvBodyPositionAnimation, "zvPose") {
  ZV_FIELDS(name, duration, interpMode, startPose, endPose, legWeight, events);
}
ZV_DESCRIBE(zvBodyPositionAnimator, "zvPose") {
  ZV_FIELDS(body, OnBodyAnimationEvent, strikeAnimation);
  ZV_OPERATIONS(Strike, onTriggerEvent);
}
ZV_DESCRIBE(zvBodyAnimatorInput, "zvPose") { ZV_FIELDS(attack); }
ZV_DESCRIBE(zvBodyAnimationEventManager, "zvPose") { ZV_FIELDS(OnPreLaunchImpact, bodyAnimator, punchImpact); }
ZV_DESCRIBE(zvIKEffectorAnimator, "zvPose") {
  ZV_FIELDS(OnUpdatePose, muscleTarget, effectorType, bendGoalTransform, bendStrength, isBendGoal, ik, limbId,
            targetPosition, targetRotation);
}
ZV_DESCRIBE(zvIKEffectorTarget, "zvPose") { ZV_FIELDS(effectorType, frame, drawGizmos); }
ZV_DESCRIBE(zvIKFrame, "zvPose") {
  ZV_FIELDS(leftHand, rightHand, leftShoulder, rightShoulder, body, rightLeg, leftLeg, rightFoot, leftFoot, keepDebug,
            allowDefaultExit, fixTime, lookIK);
}

namespace {

using enum zvBodyPoseDataType;

constexpr float kBendGoalReach = 0.3f;  ///< How far an authored bend goal stands out from its limb.

// The weights go to zero along with the target, so that the solver is not pulled towards the last
// position stored in the effector.
void ReleaseEffector(Effector& effector) {
  effector.target = nullptr;
  effector.positionWeight = 0;
  effector.rotationWeight = 0;
}

}  // namespace

// Limbs

bool zvBodyPositionLimb::IsBendGoalType(zvBodyPoseDataType type) {
  return type == LEFTELBOW || type == RIGHTELBOW || type == LEFTKNEE || type == RIGHTKNEE;
}

// Meant for the four bend goal types: whatever is not one of the first three falls to the right
// leg.
LimbKind zvBodyPositionLimb::ChainOf(zvBodyPoseDataType type) {
  switch (type) {
    case LEFTELBOW: return LimbKind::LeftArm;
    case RIGHTELBOW: return LimbKind::RightArm;
    case LEFTKNEE: return LimbKind::LeftLeg;
    default: return LimbKind::RightLeg;
  }
}

// Types outside the table, bend goals among them, come out as Body. That is why callers here test
// for a bend goal before they ask for an effector.
EffectorKind zvBodyPositionLimb::GetEffectorType() const {
  using enum EffectorKind;
  static const OrderedMap<zvBodyPoseDataType, EffectorKind> kKinds{
      {LEFTSHOULDER, LeftShoulder}, {RIGHTSHOULDER, RightShoulder}, {LEFTHAND, LeftHand}, {RIGHTHAND, RightHand},
      {LEFTTHIGH, LeftThigh},       {RIGHTTHIGH, RightThigh},       {LEFTFOOT, LeftFoot}, {RIGHTFOOT, RightFoot}};
  return kKinds.Get(dataType, Body);
}

bool zvBodyPositionLimb::CheckIsBendGoal(bool forceNewCheck) {
  // The cached answer goes stale when dataType changes, so the callers here that act on the solver
  // force a new check.
  if (hasChecked && !forceNewCheck) return isBendGoal;
  isBendGoal = IsBendGoalType(dataType);
  hasChecked = true;
  return isBendGoal;
}

void zvBodyPositionLimb::ApplyToIk(BipedIK& ik, float strength) {
  if (CheckIsBendGoal(true)) {
    BendGoal& goal = ik.GetBendGoal(ChainOf(dataType));
    goal.target = Owner();
    // A bend goal has one weight, so the rotational weight plays no part. With a positional weight
    // of 0.8 and a strength of 0.5 it is 0.4.
    goal.weight = targetPositionalWeight * strength;
    return;
  }
  Effector& effector = ik.GetEffector(GetEffectorType());
  effector.target = Owner();
  // The pose is copied as well as the target, so the effector holds where the limb stands at this
  // moment.
  effector.position = Owner()->Position();
  effector.rotation = Owner()->Rotation();
  effector.positionWeight = targetPositionalWeight * strength;
  effector.rotationWeight = targetRotationalWeight * strength;
}

// Undoes ApplyToIk. It has to take the same branch, so dataType must not change between the two
// calls, or the old goal or effector stays held.
void zvBodyPositionLimb::UnlockIK(BipedIK& ik) {
  if (CheckIsBendGoal(true)) {
    BendGoal& goal = ik.GetBendGoal(ChainOf(dataType));
    goal.target = nullptr;
    goal.weight = 0;
    return;
  }
  ReleaseEffector(ik.GetEffector(GetEffectorType()));
}

bool zvBodyPositionLimb::InRange(BipedIK& ik) {
  // Zero or less means no limit.
  if (maxDistance <= 0) return true;
  const Ref<SceneObject> bone =
      CheckIsBendGoal(true) ? ik.FirstBoneOf(ChainOf(dataType)) : ik.BoneOf(GetEffectorType());
  // Measured from the limb object to the bone it drives, the first of the chain for a bend goal.
  // Without a bone the limb is out of range.
  return bone && Distance(Owner()->Position(), bone->Position()) <= maxDistance;
}

// Body positions

Ref<zvBodyPosition> zvBodyPosition::ScanUpwardForBodyPosition(const Ref<SceneObject>& t) {
  // Begins at the parent, so a body position on the object itself is not found.
  for (Ref<SceneObject> node = t ? t->Parent() : nullptr; node; node = node->Parent()) {
    if (const Ref<zvBodyPosition> found = node->Get<zvBodyPosition>()) return found;
  }
  return nullptr;
}

zvBodyPoseTarget zvBodyPosition::GetBodyDataLimb(const zvBodyPoseData* data, zvBodyPoseDataType type) {
  if (!data) {
    LogInfo("Problem with bodyu data ");
    return {};
  }
  for (const zvBodyPoseTarget& target : data->limbs) {
    if (target.dataType == type) return target;
  }
  // A type that the data lacks yields a default target, which callers cannot tell from a stored
  // one.
  return {};
}

void zvBodyPosition::SetDataToPose(const zvBodyPoseData* data) {
  if (!data) return LogInfo("zvBodyPosition SetDataToPose data is NULL");
  const Ref<SceneObject> root = Root();
  for (const Ref<zvBodyPositionLimb>& limb : limbs) {
    if (!limb) continue;
    const zvBodyPoseTarget target = GetBodyDataLimb(data, limb->dataType);
    // Remembered before the limb is moved under the root. Each limb must be listed once: a second
    // visit would record the root as its parent.
    limb->hierarchyParent = limb->Owner()->Parent();
    limb->Owner()->SetParent(root);
    // Stored poses are relative to the root, so they can be set as local ones only while the limb
    // hangs directly below it.
    limb->Owner()->SetLocalPose(target.localPosition, target.localRotation);
  }
  // A second pass, after all limbs are placed: a limb put back below another too early would be
  // carried along when that one was moved.
  for (const Ref<zvBodyPositionLimb>& limb : limbs) {
    if (limb) limb->Owner()->SetParent(limb->hierarchyParent);
  }
}

void zvBodyPosition::SetPoseToData(zvBodyPoseData* data) {
  if (!data) return LogInfo("zvBodyPosition SetPoseToData data is NULL");
  List<zvBodyPoseTarget> stored;
  for (const Ref<zvBodyPositionLimb>& limb : limbs) {
    if (!limb) {
      // An empty slot still stores an entry, so that the stored list keeps the order and length of
      // limbs.
      stored.Add({});
      continue;
    }
    stored.Add({limb->dataType, GetLocalPosition(limb->Owner()), GetLocalRotation(limb->Owner())});
  }
  data->SetLimbs(std::move(stored));
}

Vec3 zvBodyPosition::GetLocalPosition(const Ref<SceneObject>& t) {
  // Relative to the root, not to the parent, to match what SetDataToPose expects.
  return t ? Root()->PointToLocal(t->Position()) : Vec3(0);
}

Quat zvBodyPosition::GetLocalRotation(const Ref<SceneObject>& t) {
  // Taking the root's turn off the world rotation: with the root at 90 degrees about up and the
  // limb at 120, 30 is stored.
  return t ? Inverse(Root()->Rotation()) * t->Rotation() : kIdentity;
}

void zvBodyPosition::UpdateIK(const Ref<BipedIK>& solver, bool forceUpdate) {
  if (!solver) return;
  // Mimics go before the limbs, because ApplyToIk copies the limb poses as they are when it is
  // called.
  if (mimicsEnabled) {
    for (const Ref<zvMimic>& mimic : mimics) {
      if (mimic) mimic->ApplyMimic();
    }
  }
  for (const Ref<zvBodyPositionLimb>& limb : limbs) {
    if (limb) limb->ApplyToIk(*solver, 1);
  }
  // Without the force the new targets wait for the solver's next solve.
  if (forceUpdate) solver->Solve();
}

void zvBodyPosition::UnlockIK(const Ref<BipedIK>& solver, bool forceUpdate) {
  if (!solver) return;
  for (const Ref<zvBodyPositionLimb>& limb : limbs) {
    if (limb) limb->UnlockIK(*solver);
  }
  if (forceUpdate) solver->Solve();
}

// Covers thighs, feet and knees. The weights stay on the limbs until they are set again, and reach
// the solver through the next UpdateIK.
void zvBodyPosition::SetLegsWeight(float weight) {
  for (const Ref<zvBodyPositionLimb>& limb : limbs) {
    if (!limb) continue;
    const zvBodyPoseDataType type = limb->dataType;
    if (type == LEFTTHIGH || type == RIGHTTHIGH || type == LEFTFOOT || type == RIGHTFOOT || type == LEFTKNEE ||
        type == RIGHTKNEE) {
      limb->targetPositionalWeight = weight;
      limb->targetRotationalWeight = weight;
    }
  }
}

Ref<zvBodyPositionLimb> zvBodyPosition::GetLimbByEffector(EffectorKind kind) {
  // Detects on every call, where GetLimb does so only while the list is empty.
  AutoDetect();
  for (const Ref<zvBodyPositionLimb>& limb : limbs) {
    if (limb && limb->GetEffectorType() == kind) {
      LogInfo("return Effector {}", EnumName(kind));
      return limb;
    }
  }
  return nullptr;
}

Ref<zvBodyPositionLimb> zvBodyPosition::GetLimb(zvBodyPoseDataType type) {
  if (limbs.IsEmpty()) AutoDetect();
  for (const Ref<zvBodyPositionLimb>& limb : limbs) {
    if (limb && limb->dataType == type) return limb;
  }
  return nullptr;
}

// Returns the field itself, so that callers can assign to it. The thigh types live in leftLeg and
// rightLeg, and a type without a case of its own shares body.
Ref<zvBodyPositionLimb>& zvBodyPosition::FieldOf(zvBodyPoseDataType type) {
  switch (type) {
    case LEFTHAND: return leftHand;
    case RIGHTHAND: return rightHand;
    case LEFTSHOULDER: return leftShoulder;
    case RIGHTSHOULDER: return rightShoulder;
    case LEFTTHIGH: return leftLeg;
    case RIGHTTHIGH: return rightLeg;
    case LEFTFOOT: return leftFoot;
    case RIGHTFOOT: return rightFoot;
    case LEFTELBOW: return leftElbow;
    case RIGHTELBOW: return rightElbow;
    case LEFTKNEE: return leftKnee;
    case RIGHTKNEE: return rightKnee;
    default: return body;
  }
}

void zvBodyPosition::GenerateLimbs() {
  // Goes first so that MakeLimb can find the limbs that already exist and reuse them instead of
  // creating more.
  AutoDetect();
  for (const zvBodyPoseDataType type : {BODY, LEFTHAND, RIGHTHAND, LEFTSHOULDER, RIGHTSHOULDER, LEFTTHIGH, RIGHTTHIGH,
                                        LEFTFOOT, RIGHTFOOT, LEFTELBOW, RIGHTELBOW, LEFTKNEE, RIGHTKNEE}) {
    FieldOf(type) = MakeLimb(type);
  }
}

Ref<zvBodyPositionLimb> zvBodyPosition::MakeLimb(zvBodyPoseDataType type) {
  Ref<zvBodyPositionLimb> limb;
  for (const Ref<zvBodyPositionLimb>& known : limbs) {
    if (known && known->dataType == type) {
      limb = known;
      break;
    }
  }
  if (!limb) {
    limb = SceneObject::Create(fmt::format("{}Limb", EnumName(type)), Owner())->Add<zvBodyPositionLimb>();
    limb->dataType = type;
  }
  // Forced, because dataType may have been set after the component first looked.
  limb->CheckIsBendGoal(true);
  return limb;
}

void zvBodyPosition::AssignLimbs() {
  for (const Ref<zvBodyPositionLimb>& limb : limbs) {
    // If two limbs share a type, the later one takes the field. Fields whose type has no limb are
    // left alone.
    if (limb) FieldOf(limb->dataType) = limb;
  }
}

void zvBodyPosition::ResolveBendGoals() {
  const auto place = [](const Ref<zvBodyPositionLimb>& goal, const Ref<zvBodyPositionLimb>& from) {
    if (!goal || !from) return;
    goal->Owner()->SetPose(from->Owner()->Position(), from->Owner()->Rotation());
    // Right() is read after the rotation was copied, so the goal moves along the limb's own side.
    // From a limb at x = 1 whose right points along x, the goal lands at 0.7.
    goal->Owner()->SetPosition(goal->Owner()->Position() - goal->Owner()->Right() * kBendGoalReach);
  };
  // Elbows are placed from the hands, but knees from the thighs, which is what leftLeg and
  // rightLeg hold.
  place(leftElbow, leftHand);
  place(rightElbow, rightHand);
  place(leftKnee, leftLeg);
  place(rightKnee, rightLeg);
}

void zvBodyPosition::ApplyToVisual() {
  if (!editorIk) editorIk = GetInChildren<BipedIK>(Inactive::Include);
  // Solves at once, so that the result shows without waiting for a frame.
  if (editorIk) UpdateIK(editorIk, true);
}

// Animation

bool zvBodyAnimationEvent::LaunchEvent(float animPassed) {
  // Compared with eased progress, not seconds: an event at 0.5 fires in the first update whose
  // eased value is above 0.5, and not again until Reset.
  if (hasLaunched || animPassed <= eventTime) return false;
  hasLaunched = true;
  return true;
}

void zvBodyPositionAnimation::Play(zvBodyPosition& body) {
  // A second play during a run is ignored, so the pose does not jump back to its start.
  if (_isAnimating) return;
  startTime = Clock::Now();
  _isAnimating = true;
  body.SetLegsWeight(legWeight);
  // Without this, events that fired in the last run would stay silent in this one.
  for (zvBodyAnimationEvent& event : events) event.Reset();
}

List<zvBodyAnimationEvent> zvBodyPositionAnimation::UpdateAnimation(zvBodyPosition& body) {
  List<zvBodyAnimationEvent> fired;
  if (!_isAnimating) return fired;
  currentTime = Clock::Now() - startTime;
  // A duration of zero or less goes straight to the end pose on the first update.
  const float progress = duration > 0 ? std::min(currentTime / duration, 1.0f) : 1;
  const float eased = zvTween::Float(progress, interpMode);
  // Limbs stay between the two poses even where the curve leaves 0 to 1, while events are compared
  // with the unclamped value. A blend of 0.25 puts a limb going from height 1 to 2 at 1.25.
  const float blend = Clamp01(eased);
  for (const Ref<zvBodyPositionLimb>& limb : body.limbs) {
    if (!limb) continue;
    const zvBodyPoseTarget a = zvBodyPosition::GetBodyDataLimb(startPose.Get(), limb->dataType);
    const zvBodyPoseTarget b = zvBodyPosition::GetBodyDataLimb(endPose.Get(), limb->dataType);
    // A straight blend of two rotations is not of unit length, hence the normalising.
    limb->Owner()->SetLocalPose(a.localPosition + blend * (b.localPosition - a.localPosition),
                                Normalized(Lerp(a.localRotation, b.localRotation, blend)));
  }
  // Events are collected after the limbs have moved, so an impact is launched from the limb's new
  // position.
  for (zvBodyAnimationEvent& event : events) {
    if (event.LaunchEvent(eased)) fired.Add(event);
  }
  // Cleared after the last pose is written, so the end pose is reached before the animation stops.
  if (progress >= 1) _isAnimating = false;
  return fired;
}

void zvBodyPositionAnimator::Strike() {
  if (body) strikeAnimation.Play(*body);
}

void zvBodyPositionAnimator::UpdateAnimator() {
  if (!strikeAnimation.isAnimating() || !body) return;
  // Listeners are called once the update has finished, so one that hears an event of the last
  // update can strike again.
  for (const zvBodyAnimationEvent& event : strikeAnimation.UpdateAnimation(*body)) OnBodyAnimationEvent(event);
}

void zvBodyAnimationEventManager::Init() {
  // The flag is raised even without an animator, so bodyAnimator must be set before the first
  // call.
  if (std::exchange(inited, true) || !bodyAnimator) return;
  bodyAnimator->OnBodyAnimationEvent.Add(this, &zvBodyAnimationEventManager::OnBodyAnimationEvent);
}

List<Ref<zvBodyPositionLimb>> zvBodyAnimationEventManager::GetOverrideLimbs() const {
  return bodyAnimator && bodyAnimator->body ? bodyAnimator->body->GetLimbList() : List<Ref<zvBodyPositionLimb>>{};
}

void zvBodyAnimationEventManager::UpdateAnimation() {
  if (bodyAnimator) bodyAnimator->UpdateAnimator();
}

void zvBodyAnimationEventManager::UpdateInteraction() {
  // Holding attack strikes again as soon as one strike ends, since Play ignores calls during a
  // run.
  if (input.attack && bodyAnimator) bodyAnimator->Strike();
}

void zvBodyAnimationEventManager::OnBodyAnimationEvent(const zvBodyAnimationEvent& e) {
  LogInfo("BODY ANIMATION EVENTY {}", EnumName(e.eventType));
  // Other event types, and impacts without a limb, are only logged here.
  if (e.eventType == zvBodyEventType::IMPACT && e.limb) LaunchImpact(e.limb->Owner()->Position());
}

void zvBodyAnimationEventManager::LaunchImpact(const Vec3& position) {
  punchImpact.pos = position;
  punchImpact.dir = Owner()->Forward();
  // Raised when position and direction are set but before the force is applied, so a listener can
  // still adjust punchImpact.
  OnPreLaunchImpact();
  zvImpactManager::ImpactForce(punchImpact);
}

// Effector animators

zvBodyPoseDataType zvIKEffectorAnimator::poseDataType() {
  // Worked out on first need. Once poseDataSet is true, later changes to effectorType or
  // isBendGoal are not picked up.
  if (!poseDataSet) SetPoseDataType(CalculatePoseDataType());
  return _poseDataType;
}

// As a bend goal, a shoulder and a hand both stand for the elbow of their arm, and a thigh for the
// knee. Feet and body ignore isBendGoal.
zvBodyPoseDataType zvIKEffectorAnimator::CalculatePoseDataType() const {
  using enum EffectorKind;
  switch (effectorType) {
    case LeftShoulder: return isBendGoal ? LEFTELBOW : LEFTSHOULDER;
    case RightShoulder: return isBendGoal ? RIGHTELBOW : RIGHTSHOULDER;
    case LeftThigh: return isBendGoal ? LEFTKNEE : LEFTTHIGH;
    case RightThigh: return isBendGoal ? RIGHTKNEE : RIGHTTHIGH;
    case LeftHand: return isBendGoal ? LEFTELBOW : LEFTHAND;
    case RightHand: return isBendGoal ? RIGHTELBOW : RIGHTHAND;
    case LeftFoot: return LEFTFOOT;
    case RightFoot: return RIGHTFOOT;
    default: return BODY;
  }
}

void zvIKEffectorAnimator::UpdateAnimator() {
  ApplyIK();
  OnUpdatePose();
}

// Hands over the transform and the weights, with no copy of the pose as the limbs make.
void zvIKEffectorAnimator::ApplyIK() {
  if (!ik) return;
  if (isBendGoal) {
    BendGoal& goal = ik->GetBendGoal(zvBodyPositionLimb::ChainOf(poseDataType()));
    goal.target = pTransform();
    goal.weight = _weight;
    return;
  }
  Effector& effector = ik->GetEffector(effectorType);
  effector.target = pTransform();
  effector.positionWeight = _weight;
  effector.rotationWeight = _weight;
}

void zvIKEffectorAnimator::ReleaseIK() {
  if (ik) ReleaseEffector(ik->GetEffector(effectorType));
}

void zvIKEffectorAnimator::UpdateBendGoalPosition() {
  if (!isBendGoal) return;
  const Ref<SceneObject> bone = ik ? ik->BoneOf(effectorType) : nullptr;
  // Without a bone or an anchor the goal stays where it was.
  if (!bone || !bendGoalTransform) return LogInfo("update bed goal position failed");
  // bendStrength is a distance: 0.5 puts the goal half a unit from the anchor along the bone's
  // forward.
  pTransform()->SetPosition(bendGoalTransform->Position() + bone->Forward() * bendStrength);
}

void zvIKEffectorAnimator::Track(const Vec3& position, const Quat& rotation, float lerp) {
  const Ref<SceneObject> moved = pTransform();
  // Set exactly, with no blend, so that a full step leaves no rounding behind.
  if (lerp >= 1) return moved->SetPose(position, rotation);
  const float share = Clamp01(lerp);
  // Covers a share of what remains: with 0.25, a target 4 units away is 1 unit nearer after one
  // call and 1.75 after two.
  moved->SetPose(moved->Position() + share * (position - moved->Position()),
                 Normalized(Lerp(moved->Rotation(), rotation, share)));
}

// As Track, but within the parent's space, so a moving parent carries the object along between
// calls.
void zvIKEffectorAnimator::TrackLocal(const Vec3& position, const Quat& rotation, float lerp) {
  const Ref<SceneObject> moved = pTransform();
  if (lerp >= 1) return moved->SetLocalPose(position, rotation);
  const float share = Clamp01(lerp);
  moved->SetLocalPose(moved->LocalPosition() + share * (position - moved->LocalPosition()),
                      Normalized(Lerp(moved->LocalRotation(), rotation, share)));
}

// Only records what to follow; nothing moves here.
void zvIKEffectorAnimator::TrackTarget(const Ref<SceneObject>& t) {
  trackedTransform = t;
  _inUse = true;
  useTracking = true;
}

void zvIKEffectorAnimator::ReleaseTracking() {
  _inUse = false;
  // trackedTransform keeps its last object, so go by useTracking to tell whether it still counts.
  useTracking = false;
}

// IK frames

void zvIKEffectorTarget::ApplyIK(BipedIK& solver, float weight) {
  Effector& effector = solver.GetEffector(effectorType);
  effector.target = Owner();
  effector.positionWeight = weight;
  effector.rotationWeight = weight;
}

void zvIKEffectorTarget::ReleaseIK(BipedIK& solver) { ReleaseEffector(solver.GetEffector(effectorType)); }

Ref<BipedIK> zvIKFrame::visualIK() {
  // Searched again on each call until a solver is found, inactive children included.
  if (!_visualIK) _visualIK = GetInChildren<BipedIK>(Inactive::Include);
  return _visualIK;
}

void zvIKFrame::GatherEffectorTargets() {
  // Gathered once for the life of the frame, so targets added below it later are not seen.
  if (std::exchange(_gathered, true)) return;
  effectorTargets = GetAllInChildren<zvIKEffectorTarget>(Inactive::Include);
}

void zvIKFrame::FixIKToFrame(const Ref<BipedIK>& solver) {
  // Has to come before the fade, which walks the gathered list.
  GatherEffectorTargets();
  if (solver) Start(Fade(solver));
}

// Takes the reference by value: the routine outlives the call that started it, and the caller's
// own reference may be gone by the next step.
Routine zvIKFrame::Fade(Ref<BipedIK> solver) {
  applyTime = Clock::Now();
  while (solver) {
    const float elapsed = Clock::Now() - applyTime;
    // Halfway through kFadeSeconds the weight is 0.5. The last pass gives exactly 1, so the
    // targets end at full weight before the routine returns.
    const float share = elapsed >= kFadeSeconds ? 1 : elapsed / kFadeSeconds;
    for (const Ref<zvIKEffectorTarget>& target : effectorTargets) {
      if (target) target->ApplyIK(*solver, share);
    }
    if (share >= 1) co_return;
    co_await AfterPhysicsStep();
  }
}

void zvIKFrame::ReleaseIK(const Ref<BipedIK>& solver) {
  // A frame may be released without ever having been fixed, so the list may still need gathering.
  GatherEffectorTargets();
  if (!solver) return;
  for (const Ref<zvIKEffectorTarget>& target : effectorTargets) {
    if (target) target->ReleaseIK(*solver);
  }
}

void zvIKFrame::SolveEditor() {
  if (visualIK()) visualIK()->Solve();
  // The look solver goes last, so that it aims from the pose the body solver has just left.
  if (lookIK) lookIK->Solve();
}

void zvIKFrame::RemoveEditorVisual() {
  if (!visualIK()) return;
  visualIK()->SetEnabled(false);
  // The preview rig hangs below the frame; the frame itself stays.
  if (visualIK()->Owner() != Owner()) visualIK()->Owner()->SetActive(false);
}

}  // namespace game
