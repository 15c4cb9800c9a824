/*
 * Runs a character's IK on demand: Init switches the solver components off, callers map goals onto
 * effectors and bend goals, and UpdateFullBodyIK and UpdateLookAtIk do the solving. Mapping and
 * releasing only change targets and weights, so bones follow at a later solve; the two body
 * position methods solve at once. Surface detectors and carried props map through the same
 * controller and share its effectors, so the last mapping before a solve wins.
 */
#include "game/body/pose/rig_ik_controller.h"

#include "engine/animation/aim_ik.h"
#include "engine/animation/animator.h"
#include "engine/animation/ground_fitter.h"
#include "engine/animation/look_at_ik.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/body/pose/body_position.h"
#include "game/body/pose/foot_steps.h"
#include "game/core/objects/object.h"
#include "game/wraps/rigs/character_rig.h"

namespace game {

ZV_DESCRIBE(zvRigIKPropTarget, "zvPose") {}
ZV_DESCRIBE(zvRigIKPlacer, "zvPose") {
  ZV_FIELDS(effector, weight, target, offset, sourceDetection, sourceOrientation, castRadius, castDistance,
            thumbDirection, rotationA, rotationB, displace, localThumb, localFingers, localPalm, useBendGoal,
            bendTarget, bendStrength, upFact, backFact, sideFact, bendDist);
}
ZV_DESCRIBE(zvRigIKBehaviour, "zvPose") {}
ZV_DESCRIBE(zvRigIKSurfaceDetector, "zvPose") { ZV_FIELDS(touchLayers, placers); }
ZV_DESCRIBE(zvRigIKPropFramework, "zvPose") { ZV_FIELDS(placers); }
ZV_DESCRIBE(zvRigIKController, "zvPose") {
  ZV_FIELDS(lookAtTransform, allowLookAt, bodyLookWeight, headLookWeight, eyeLookWeight);
  ZV_OPERATIONS(Init, ReleaseAll, DeactivateIK);
}

namespace {

// Shorter vectors count as having no direction, because normalizing them would divide by nearly
// zero.
constexpr float kTiny = 1e-5f;

template <class T>
Ref<T> FindOnce(Ref<T>& cached, const Component& on) {
  // Only a successful lookup is kept. While the component is missing each call searches again, so
  // one added later is still found.
  if (!cached) cached = on.Get<T>();
  return cached;
}

void SwitchOff(Component* component) {
  if (component) component->SetEnabled(false);
}

void FixTransformsOf(IKSolver* solver) {
  if (solver && solver->restoresBones) solver->RestoreBones();
}

}  // namespace

// Behaviours

Ref<zvRigIKController> zvRigIKBehaviour::iKController() { return FindOnce(_ikController, *this); }

void zvRigIKSurfaceDetector::UpdateSurfaceDetectors(const List<int>& ignoreObjs) {
  // Reset ahead of the early return, so that a detector without a solver, controller or placers
  // does not go on reporting an old surface.
  hasSurface = false;
  const Ref<zvRigIKController> controller = iKController();
  if (!ik() || !controller || placers.IsEmpty()) return;
  for (zvRigIKPlacer& placer : placers) {
    if (Place(*controller, placer, ignoreObjs)) {
      hasSurface = true;
      continue;
    }
    // Without this release the limb would stay pulled towards the last surface it touched. Mapping
    // a null bend target at strength 0 frees the elbow or knee in the same way.
    controller->ReleaseEffectorByType(placer.effector);
    if (placer.useBendGoal) controller->MapBendConstraintByEffectorType(placer.effector, nullptr, 0);
  }
}

// Casts a sphere from sourceOrientation towards sourceDetection, lays the target on the surface it
// finds and maps the effector at full weight. False means that nothing was mapped, whether through
// a missing reference or for want of a usable hit, and the caller then releases the effector.
bool zvRigIKSurfaceDetector::Place(zvRigIKController& controller, zvRigIKPlacer& placer, const List<int>& ignoreObjs) {
  if (!placer.sourceOrientation || !placer.sourceDetection || !placer.target) return false;
  const Vec3 origin = placer.sourceOrientation->Position();
  const Vec3 toward = placer.sourceDetection->Position() - origin;
  const Vec3 reach = Length(toward) > kTiny ? Normalized(toward) : Vec3(0);

  const RayHit* accepted = nullptr;
  const List<RayHit> hits = CastSphereAll(origin, placer.castRadius, reach, placer.castDistance, touchLayers);
  for (const RayHit& hit : hits) {
    if (!ignoreObjs.IsEmpty()) {
      // Ids are compared on the zvObject found from the collider's owner. A collider for which
      // none is found is never ignored.
      const Ref<zvObject> owner = zvObject::ScanUpwardForzvObject(hit.collider->Owner());
      if (owner && ignoreObjs.Contains(owner->id)) continue;
    }
    if (hit.distance > placer.castDistance || hit.distance == 0 || LengthSquared(hit.point) < 1) continue;
    // The first acceptable hit in list order is taken. The pointer refers into hits, so that list
    // has to outlive its uses below.
    accepted = &hit;
    break;
  }
  if (!accepted) return false;

  const Vec3 n = accepted->normal;
  const float th = placer.thumbDirection;
  // With a unit normal and a thumbDirection of 1 or -1, side lies in the surface across the reach
  // and changes direction with the sign. In along the sign cancels out, which leaves the reach
  // flattened onto the surface.
  const Vec3 side = th * Cross(reach, n);
  const Vec3 along = Cross(side, -th * n);
  // Facing a wall squarely, n.y is 0 and the dot product is -1, so twist is 0.25 + 0.75 = 1 and
  // rotationA applies in full. On a level floor with a horizontal forward both terms are 0, and
  // the hand is not twisted.
  const float twist = 0.25f * -Dot(n, placer.sourceOrientation->Forward()) + 0.75f * std::cos(Radians(n.y * 90));
  // Turning about the normal keeps both directions within the surface.
  const Quat turn = AngleAxis(placer.rotationA * twist, -n);
  const Vec3 twistedReach = turn * along;
  const Vec3 twistedSide = turn * side;
  // offset moves the hand off the surface along the normal, and displace moves it along the
  // surface.
  const Vec3 hand = accepted->point + placer.offset * n + placer.displace * twistedReach;
  placer.target->SetPosition(hand);
  // LookRotation faces the target into the surface with its up along the twisted reach. The left
  // factor acts last and tilts the result about that reach by rotationB.
  placer.target->SetRotation(AngleAxis(placer.rotationB, twistedReach) * LookRotation(-n, twistedReach));
  controller.MapEffectorByType(placer.effector, placer.target, 1);

  if (placer.useBendGoal && placer.bendTarget) {
    // The push into the surface grows as the source's up lines up with the normal: an upFact of
    // 0.5 gives 0.5 on a floor and 0 on an upright wall, for an upright source. The absolute value
    // makes a ceiling count like a floor.
    const float up = std::abs(placer.upFact * Dot(placer.sourceOrientation->Up(), n));
    const Vec3 bend = placer.backFact * twistedReach + placer.sideFact * twistedSide + up * -n;
    // Only the direction of bend matters, since it is normalized; bendDist alone sets how far the
    // goal lies from the hand.
    placer.bendTarget->SetPosition(hand + placer.bendDist * (Length(bend) > kTiny ? Normalized(bend) : Vec3(0)));
    controller.MapBendConstraintByEffectorType(placer.effector, placer.bendTarget, placer.bendStrength);
  }
  return true;
}

void zvRigIKSurfaceDetector::ReleaseDetectors() {
  const Ref<zvRigIKController> controller = iKController();
  if (!ik() || !controller) return;
  for (zvRigIKPlacer& placer : placers) {
    controller->ReleaseEffectorByType(placer.effector);
    if (placer.useBendGoal) controller->MapBendConstraintByEffectorType(placer.effector, nullptr, 0);
  }
}

void zvRigIKPropFramework::ReleasePropTargets() {
  const Ref<zvRigIKController> controller = iKController();
  if (!controller) return;
  for (const zvRigIKPropTarget& placer : placers) controller->ReleaseEffectorByType(placer.effector);
}

// Components

Ref<Animator> zvRigIKController::animator() { return FindOnce(_animator, *this); }
Ref<BipedIK> zvRigIKController::ik() { return FindOnce(_ik, *this); }
Ref<LookAtIK> zvRigIKController::lookAtIK() { return FindOnce(_lookAtIK, *this); }
Ref<AimIK> zvRigIKController::aimIK() { return FindOnce(_aimIK, *this); }
Ref<zvCharacterRig> zvRigIKController::rig() { return FindOnce(_rig, *this); }
Ref<zvRigIKSurfaceDetector> zvRigIKController::surfaceDetector() { return FindOnce(_surfaceDetector, *this); }
Ref<zvRigFootSteps> zvRigIKController::footSteps() { return FindOnce(_footSteps, *this); }

Ref<GroundFitter> zvRigIKController::grounder() {
  // Searches the children as well, inactive ones included, unlike the lookups through FindOnce.
  if (!_grounder) _grounder = GetInChildren<GroundFitter>(Inactive::Include);
  return _grounder;
}

bool zvRigIKController::surfaceDetected() const { return hasSurfaceDetection() && _surfaceDetector->hasSurface; }

// Set-up and timing

void zvRigIKController::Init() {
  if (std::exchange(inited, true)) return;
  // The solvers are switched off so that they run when this controller calls Solve, not by
  // themselves as well.
  SwitchOff(ik().Get());
  SwitchOff(lookAtIK().Get());
  SwitchOff(aimIK().Get());
  if (grounder()) {
    grounder()->SetEnabled(false);
    // Gives the footsteps the grounder found here, so that both work with the same one.
    if (footSteps()) footSteps()->grounder = grounder();
  }
  if (surfaceDetector()) surfaceDetector()->SetIK(ik());
}

// Bones are restored on the clock the animator runs by: here in Frame mode, in OnFixedUpdate in
// PhysicsStep mode. Without an animator neither method restores anything.
void zvRigIKController::OnUpdate() {
  if (animator() && animator()->updateMode == Animator::UpdateMode::Frame) FixTransforms();
}

void zvRigIKController::OnFixedUpdate() {
  if (animator() && animator()->updateMode == Animator::UpdateMode::PhysicsStep) FixTransforms();
}

// Reads the cached members without looking anything up, so a solver takes part only after its
// accessor has found it, as happens in Init.
void zvRigIKController::FixTransforms() {
  FixTransformsOf(_ik.Get());
  FixTransformsOf(_lookAtIK.Get());
  FixTransformsOf(_aimIK.Get());
}

// Solving

void zvRigIKController::UpdateFullBodyIK() {
  // A solver component that has been enabled again is left to itself and not solved here.
  if (hasIK() && !_ik->IsEnabled()) _ik->Solve();
}

void zvRigIKController::UpdateLookAtIk() {
  if (allowLookAt && hasLookAtIK()) _lookAtIK->Solve();
}

void zvRigIKController::SetWeight(float newWeight) {
  if (hasIK()) _ik->weight = newWeight;
}

// Look-at

void zvRigIKController::UpdateLookAtWeights(float bodyWeight, float headWeight, float eyeWeight) {
  // These values wait until the LookAt overload without weights passes them on.
  // UpdateMovementFactor writes the same three, so the later call counts.
  targetLookAtBodyWeight = bodyWeight;
  targetLookAtHeadWeight = headWeight;
  targetLookAtEyeWeight = eyeWeight;
}

void zvRigIKController::UpdateMovementFactor(float movementFactor) {
  // Movement fades out the turning of body and head but not of the eyes. A bodyLookWeight of 0.8
  // at a factor of 0.25 gives 0.6, and at a factor of 1 it gives 0.
  targetLookAtBodyWeight = bodyLookWeight * (1 - movementFactor);
  targetLookAtHeadWeight = headLookWeight * (1 - movementFactor);
  targetLookAtEyeWeight = eyeLookWeight;
}

void zvRigIKController::LookAt(const Vec3& watchPosition, bool hasFocus) {
  LookAt(watchPosition, targetLookAtBodyWeight, targetLookAtHeadWeight, targetLookAtEyeWeight, hasFocus);
}

void zvRigIKController::LookAt(const Vec3& watchPosition, float bWeight, float hWeight, float eWeight,
                               bool /*hasFocus*/) {
  // Sets the goal without solving; UpdateLookAtIk does that if allowLookAt permits. The component
  // is switched off at the end so that it does not also solve by itself.
  const Ref<LookAtIK> look = lookAtIK();
  if (!look) return;
  look->bodyWeight = bWeight;
  look->headWeight = hWeight;
  look->eyesWeight = eWeight;
  weight = 1;
  look->weight = 1;
  look->position = watchPosition;
  look->SetEnabled(false);
}

// Effectors

void zvRigIKController::MapEffector(Effector* effector, const Vec3& position, const Quat& rotation, float posStrength,
                                    float rotStrength) {
  if (!effector) return LogError("MapEffector FAILED null...");
  effector->position = position;
  effector->rotation = rotation;
  effector->positionWeight = posStrength;
  effector->rotationWeight = rotStrength;
}

void zvRigIKController::MapEffector(Effector* effector, const Ref<SceneObject>& t, float posStrength,
                                    float rotStrength) {
  // Copies the pose the object has now, so a moving target must be mapped again to be followed. A
  // null object leaves the effector's earlier goal and weights in force.
  if (t) MapEffector(effector, t->Position(), t->Rotation(), posStrength, rotStrength);
}

void zvRigIKController::MapEffectorByType(EffectorKind kind, const Ref<SceneObject>& t, float effectorWeight) {
  if (hasIK()) MapEffector(&_ik->GetEffector(kind), t, effectorWeight, effectorWeight);
}

void zvRigIKController::MapEffectorByType(EffectorKind kind, const Vec3& position, const Quat& rotation,
                                          float effectorWeight) {
  if (hasIK()) MapEffector(&_ik->GetEffector(kind), position, rotation, effectorWeight, effectorWeight);
}

// The last position and rotation stay in the effector, but at zero weight they no longer pull.
void zvRigIKController::ReleaseEffector(Effector& effector) {
  effector.target = nullptr;
  effector.positionWeight = 0;
  effector.rotationWeight = 0;
}

void zvRigIKController::ReleaseEffectorByType(EffectorKind kind) {
  if (hasIK()) ReleaseEffector(_ik->GetEffector(kind));
}

// Bend goals

LimbKind zvRigIKController::ChainOf(zvIKBendGoal bendGoal) {
  switch (bendGoal) {
    case zvIKBendGoal::LEFTELBOW: return LimbKind::LeftArm;
    case zvIKBendGoal::RIGHTELBOW: return LimbKind::RightArm;
    case zvIKBendGoal::LEFTKNEE: return LimbKind::LeftLeg;
    // Takes in RIGHTKNEE, the one goal without a case of its own.
    default: return LimbKind::RightLeg;
  }
}

void zvRigIKController::MapBendGoal(BendGoal& bendGoal, const Ref<SceneObject>& t, float posStrength,
                                    float /*rotStrength*/) {
  // Keeps the object itself, where MapEffector copies a pose, and takes a null object as well,
  // which clears the goal.
  bendGoal.target = t;
  bendGoal.weight = posStrength;
}

void zvRigIKController::MapBendGoalByType(zvIKBendGoal bendGoal, const Ref<SceneObject>& t, float goalWeight) {
  if (hasIK()) MapBendGoal(_ik->GetBendGoal(ChainOf(bendGoal)), t, goalWeight, goalWeight);
}

void zvRigIKController::ReleaseBendGoalByType(zvIKBendGoal bendGoal) {
  if (hasIK()) ReleaseBendGoal(_ik->GetBendGoal(ChainOf(bendGoal)));
}

void zvRigIKController::MapBendConstraintByEffectorType(EffectorKind kind, const Ref<SceneObject>& t, float strength) {
  using enum EffectorKind;
  // Shoulder and hand lead to the same arm, thigh and foot to the same leg, so the later of two
  // such calls decides the bend. Kinds outside the table, such as Body, are ignored.
  static const OrderedMap<EffectorKind, LimbKind> kChains{
      {LeftShoulder, LimbKind::LeftArm}, {LeftHand, LimbKind::LeftArm},  {RightShoulder, LimbKind::RightArm},
      {RightHand, LimbKind::RightArm},   {LeftThigh, LimbKind::LeftLeg}, {LeftFoot, LimbKind::LeftLeg},
      {RightThigh, LimbKind::RightLeg},  {RightFoot, LimbKind::RightLeg}};
  const LimbKind* chain = kChains.Find(kind);
  if (!chain || !ik()) return;
  MapBendGoal(_ik->GetBendGoal(*chain), t, strength, strength);
}

// Carried props

void zvRigIKController::SetPropTargets(List<zvIKTarget>& targets, List<zvIKBendGoalTarget>& bendGoalTargets) {
  // Stores the addresses of the caller's lists, not copies. Both lists must stay alive for as long
  // as ReleasePropTargets, and through it DeactivateIK, can be called on them.
  propTargets = &targets;
  propBendGoalTargets = &bendGoalTargets;
  for (const zvIKTarget& target : targets) MapEffectorByType(target.effector, target.target, target.weight);
  for (const zvIKBendGoalTarget& target : bendGoalTargets)
    MapBendGoalByType(target.bendGoal, target.target, target.weight);
}

void zvRigIKController::ReleasePropTargets() {
  if (!propTargets || !propBendGoalTargets) return;
  // Effectors are released before their list is cleared, since the list is the record of which
  // ones the prop held. The lists belong to the caller, who finds them empty afterwards; a second
  // call then has nothing to do.
  for (const zvIKTarget& target : *propTargets) ReleaseEffectorByType(target.effector);
  propTargets->Clear();
  for (const zvIKBendGoalTarget& target : *propBendGoalTargets) ReleaseBendGoalByType(target.bendGoal);
  propBendGoalTargets->Clear();
}

// Body positions

void zvRigIKController::SetToBodyPosition(const Ref<zvBodyPosition>& bodyPosition) {
  if (!hasIK() || !bodyPosition) return;
  bodyPosition->UpdateIK(_ik, false);
  _ik->Solve();
}

void zvRigIKController::ReleaseBodyPosition(const Ref<zvBodyPosition>& bodyPosition) {
  if (!hasIK() || !bodyPosition) return;
  bodyPosition->UnlockIK(_ik, false);
  // Solves again after the unlocking, so that the bones show the release without waiting for the
  // next update.
  _ik->Solve();
}

// The whole rig

void zvRigIKController::UpdateSurfaceDetectors(const List<int>& ignoreObjs) {
  if (hasSurfaceDetection()) _surfaceDetector->UpdateSurfaceDetectors(ignoreObjs);
}

// Releases what the detectors and the prop hold and stops the grounder. Effectors mapped directly
// by other callers keep their weights; ReleaseAll covers those.
void zvRigIKController::DeactivateIK() {
  if (hasGrounding()) _grounder->SetEnabled(false);
  if (hasSurfaceDetection()) _surfaceDetector->ReleaseDetectors();
  ReleasePropTargets();
}

void zvRigIKController::ReleaseAll() {
  using enum EffectorKind;
  // Goes by kind and not by who mapped the effector. The prop lists are neither read nor cleared,
  // so their targets can be mapped again later.
  for (const EffectorKind kind :
       {LeftHand, RightHand, LeftShoulder, RightShoulder, Body, LeftThigh, RightThigh, LeftFoot, RightFoot}) {
    ReleaseEffectorByType(kind);
  }
  using enum zvIKBendGoal;
  for (const zvIKBendGoal goal : {LEFTELBOW, RIGHTELBOW, LEFTKNEE, RIGHTKNEE}) ReleaseBendGoalByType(goal);
}

}  // namespace game
