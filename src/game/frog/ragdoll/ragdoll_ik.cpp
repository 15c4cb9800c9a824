/*
 * Steps the solvers by hand, with UpdateIK choosing from the ragdoll's state and flags how much of
 * a pass runs. CheckOverRide has to come before ResolveHandsIK, which reads the override flags and
 * hand targets it sets, and the full body solve comes last because it uses the effectors they
 * filled. MapToFrogPlacement and UnlockIK work outside that pass: they write or release effectors
 * from the placement's placers and solve at once. Smoothed values such as headBlend and the touch
 * weights live on the controller from frame to frame.
 */
#include <algorithm>
#include <cmath>

#include "engine/animation/aim_ik.h"
#include "engine/animation/biped_ik.h"
#include "engine/animation/look_at_ik.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/character/character_bumper.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/limb_placer.h"
#include "game/frog/ragdoll/hand_scanner.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/props/carried/frog_item_placement.h"

// The inverse kinematics of the ragdoll: late in each frame, after the clips and before the limbs follow the bones, the
// head looks at its target, the hands reach for what the hand sensors found or for the grips of a carried item, and a
// seated frog is pinned to its placement's limb placers. The four solvers are switched off and stepped from here.

namespace game::zvCharacterV2 {

namespace {

constexpr float kMostLookAngle = 60;  ///< Degrees off the head's forward beyond which the head keeps its pose.
constexpr float kHeadBlendRate = 10;  ///< Of the gap to the goal weight, per second.
constexpr float kHandRate = 5;        ///< Of the gap to the touch weight, per second.
constexpr float kAimRate = 5;         ///< Of the gap to the aim target, per second.
constexpr float kHandReach = 1.5f;    ///< Metres, across the ground, from the character to a hand's target.
constexpr float kShoulderShare = 0.6f;
constexpr float kArmStretch = 0.9f;      ///< Of the frog's scale: an arm offset this long or longer is overstretched.
constexpr float kArmStretchAngle = 120;  ///< Degrees off the character's forward.
constexpr float kArmRayShare = 1.75f * 1.5f;
constexpr float kBumperLowest = -0.25f;
constexpr float kBumperHighest = 0.2f;
constexpr float kLeastBumperEffect = 0.01f;

/// How much of the gap a smoothing at `rate` per second closes in this frame.
float Share(float rate) { return Clamp01(rate * Clock::Delta()); }

// Any goal other than the first three falls to the right leg, so a new one needs its own case.
LimbKind LimbOf(zvIKBendGoal goal) {
  switch (goal) {
    case zvIKBendGoal::LEFTELBOW: return LimbKind::LeftArm;
    case zvIKBendGoal::RIGHTELBOW: return LimbKind::RightArm;
    case zvIKBendGoal::LEFTKNEE: return LimbKind::LeftLeg;
    default: return LimbKind::RightLeg;
  }
}

}  // namespace

// The pass.

void zvRagdollController::UpdateIK() {
  if (!useIK) return;
  // MapToFrogPlacement does its own solve, so only the head is handled here and the effectors keep
  // what the placement gave them.
  if (ragdollState == RAGDOLL_STATE::PLACEMENT) {
    ResolveLookAtIK();
    return;
  }
  const bool isPlayer = frogData && !frogData->isNPC;
  // The steps that aim head and hands are skipped, but a player's body is still solved with
  // whatever the effectors hold.
  if (ignoreGameIK) {
    if (isPlayer) UpdateFullBodyIK();
    return;
  }
  const Ref<zvCharacterInteraction> interaction = character ? character->GetCharacterInteraction() : nullptr;
  if (interaction && interaction->IsHolding()) {
    const Ref<RigidBody> carried = interaction->GetCarriedObject();
    if (const Ref<zvCarryItem> item = carried ? carried->Owner()->Get<zvCarryItem>() : nullptr) {
      // Comes before CheckOverRide, which reads the poses of the grips, so whatever the item
      // changes there counts in this same pass.
      item->UpdateCarriedItem();
    }
  }
  CheckOverRide();
  // Missing frog data does not stop the head from looking; only a frog marked as pixelFrog does.
  if (!(frogData && frogData->pixelFrog)) ResolveLookAtIK();
  // An NPC's hands are resolved only while it holds something, and without frog data this step is
  // skipped.
  if (isPlayer || (frogData && frogData->IsHoldingSomething())) ResolveHandsIK();
  UpdateFullBodyIK();
}

void zvRagdollController::ResolveLookAtIK() {
  if (armsInUse || !lookAtIK || !lookAtTarget) return;
  const Vec3 target = lookAtTarget->Position();
  const Ref<SceneObject> head = headLimb ? headLimb->Owner() : nullptr;
  // Without a head the angle counts as 0, so the target passes the limit below and gets the
  // highest goal weight.
  const float angle = head ? Angle(head->Forward(), target - head->Position()) : 0;
  // Leaves before the solve, so headBlend keeps its value and the blend goes on from there once
  // the target is back in range.
  if (angle > kMostLookAngle) return;

  const Ref<zvCharacterInteraction> interaction = character ? character->GetCharacterInteraction() : nullptr;
  // Stays empty when there is neither a frog map nor an interaction; the solver then runs with the
  // weights it already has.
  std::optional<float> goal;
  if (hasFrogMap) {
    // Runs from 1.2 straight ahead down to about 0.64 at 60 degrees, so a mapped frog keeps much
    // of its look at the edge.
    goal = std::max(0.0f, 1.2f - angle / 108);
    lookAtIK->bodyWeight = 0.1f;
    lookAtIK->headWeight = 0.8f;
  } else if (interaction && interaction->IsHolding()) {
    // Holding an item, the goal falls from 1.01 to about 0.34 at 60 degrees.
    goal = std::max(0.0f, 1.01f - angle / 90);
    lookAtIK->bodyWeight = 0.4f;
    lookAtIK->headWeight = 0.95f;
  } else if (interaction) {
    // Falls to 0.01 at 60 degrees, so the look has all but faded where the limit above cuts it
    // off.
    goal = std::max(0.0f, 1.01f - angle / 60);
    lookAtIK->bodyWeight = 0.5f;
    lookAtIK->headWeight = 0.9f;
  }
  if (goal) {
    // Eases toward the goal: from 0 to a goal of 1 with frames of 0.02 seconds, the blend goes
    // 0.2, then 0.36.
    headBlend += (*goal - headBlend) * Share(kHeadBlendRate);
    lookAtIK->weight = headBlend;
  }
  lookAtIK->target = nullptr;
  lookAtIK->position = target;
  lookAtIK->Solve();
}

void zvRagdollController::CheckOverRide() {
  // Cleared before any return, so a grip from an earlier frame can't hold a hand after the item is
  // gone.
  overrideLeft = overrideRight = false;
  const Ref<zvCharacterInteraction> interaction = character ? character->GetCharacterInteraction() : nullptr;
  if (!useIK || !ik || IsRagdoll() || (frogData && frogData->IsLocked()) || !interaction) return;
  Effector& leftShoulder = ik->GetEffector(EffectorKind::LeftShoulder);
  Effector& rightShoulder = ik->GetEffector(EffectorKind::RightShoulder);
  if (!interaction->IsHolding() || !interaction->ItemPlacementEnabled()) {
    // Effector weights last until they are written again, so shoulders that a grip had pulled must
    // be released here.
    UnlockEffector(&leftShoulder);
    UnlockEffector(&rightShoulder);
    return;
  }
  const Ref<zvFrogItemPlacement> placement = interaction->OverrideItemPlacement();
  if (!placement) return;
  const Vec3 here = character->Owner()->Position();
  for (const Ref<zvFrogLimbPlacer>& placer : placement->GetLimbs()) {
    if (!placer) continue;
    const Vec3 position = placer->GetPosition();
    // Height is left out: a grip 1 metre to the side and 2 metres up is still near, as only the 1
    // metre counts.
    const bool near = GetHorizontalDistance(position, here) < kHandReach;
    if (placer->effectorType == EffectorKind::LeftHand && near) {
      overrideLeft = true;
      leftTargetPosition = position;
      leftTargetRotation = placer->GetRotation();
    } else if (placer->effectorType == EffectorKind::RightHand && near) {
      overrideRight = true;
      rightTargetPosition = position;
      rightTargetRotation = placer->GetRotation();
    }
    aimFactor += (aimFactorTarget - aimFactor) * Share(kAimRate);
    const float shoulder = kShoulderShare * aimFactor;
    for (const auto& [kind, overridden, effector] :
         {std::tuple{EffectorKind::RightShoulder, overrideRight, &rightShoulder},
          std::tuple{EffectorKind::LeftShoulder, overrideLeft, &leftShoulder}}) {
      if (placer->effectorType == kind && overridden) {
        effector->target = nullptr;
        effector->position = position;
        effector->rotation = placer->GetRotation();
        effector->positionWeight = effector->rotationWeight = shoulder;
      } else {
        effector->positionWeight = effector->rotationWeight = 0;
      }
    }
  }
}

void zvRagdollController::ResolveHandsIK() {
  if (!ik) return;
  Effector& leftHand = ik->GetEffector(EffectorKind::LeftHand);
  Effector& rightHand = ik->GetEffector(EffectorKind::RightHand);
  if (!handScanner) {
    leftHand.followsTrunk = rightHand.followsTrunk = 1;
    jumpContact = false;
    return;
  }
  // Ties one hand's effector, flags and stored values together so that one loop serves both. The
  // members are references, so writes through a const Side still reach the controller's fields and
  // last into the next frame.
  struct Side {
    Effector& effector;
    bool overridden;
    Vec3& position;
    Quat& rotation;
    float& touchWeight;
    const Ref<SceneObject>& handTarget;
    bool right;
  };
  const Vec3 here = character ? character->Owner()->Position() : Owner()->Position();
  for (const Side& side : {Side{rightHand, overrideRight, rightTargetPosition, rightTargetRotation, rHandTouchWeight,
                                lastRHandTargetPosition, true},
                           Side{leftHand, overrideLeft, leftTargetPosition, leftTargetRotation, lHandTouchWeight,
                                lastLHandTargetPosition, false}}) {
    Effector& effector = side.effector;
    effector.target = nullptr;
    // A gripping hand goes to its target at full weight at once. Its scanner is not updated and
    // its touch weight stays as it was, ready for when the grip ends.
    if (side.overridden) {
      effector.position = side.position;
      effector.rotation = side.rotation;
      effector.positionWeight = effector.rotationWeight = 1;
      continue;
    }
    // The scanner runs before the hand target and touch state are read, so both are from this
    // frame.
    if (side.right) {
      handScanner->UpdateRightHandScanner();
    } else {
      handScanner->UpdateLeftHandScanner();
    }
    effector.followsTrunk = 0;
    // Without a target object the last stored position and rotation stay in use, which lets the
    // hand fade out from where it was.
    if (side.handTarget) {
      side.position = side.handTarget->Position();
      side.rotation = side.handTarget->Rotation();
    }
    const bool touches = side.right ? handScanner->RightHandHasTouch() : handScanner->LeftHandHasTouch();
    float& weight = side.touchWeight;
    // Out of reach the weight drops to 0 with no easing and the touch is let go, so the arm isn't
    // drawn after a point the frog has left behind.
    if (GetHorizontalDistance(side.position, here) > kHandReach) {
      weight = 0;
      if (touches) {
        if (side.right) {
          handScanner->ReleaseRightHand();
        } else {
          handScanner->ReleaseLeftHand();
        }
      }
    } else {
      weight += ((touches ? 1.0f : 0.0f) - weight) * Share(kHandRate);
      // Until the frog stands fully, the weight is held at 0, and it builds up from there
      // afterwards.
      if (standWeight < 1) weight = 0;
      const bool changed = side.right ? handScanner->RightHandChanged() : handScanner->LeftHandChanged();
      // A new touch puts the effector straight on its target; otherwise it would slide there from
      // the old one.
      if (changed) {
        effector.position = side.position;
        effector.rotation = side.rotation;
      } else {
        // Squaring keeps a weak touch gentle: a weight of 0.5 closes a quarter of the gap in a
        // frame, a weight of 1 all of it.
        const float pull = std::min(1.0f, weight * weight);
        effector.position += (side.position - effector.position) * pull;
        effector.rotation = Lerp(effector.rotation, side.rotation, weight * weight);
      }
    }
    effector.positionWeight = effector.rotationWeight = weight;
  }

  // Rebuilt in each call, while lastWallContact and wallNormal keep the latest contact after the
  // wall is left.
  jumpContact = false;
  if (handScanner->IsContactingWall()) {
    lastWallContact = Clock::Now();
    wallNormal = handScanner->wallNormal;
    jumpContact = true;
  }
}

// Placements.

void zvRagdollController::MapToFrogPlacement() {
  if (!ik) return;
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (!limb) continue;
    // Done before the placement is checked, so the limbs are held still and free of gravity even
    // when there is no placement or its IK is off.
    limb->SetKinematic(true);
    limb->UseGravity(false);
  }
  if (!frogFrame || frogFrame->deactivateIK) return;
  // Reset only past the check above, so a placement with its IK off leaves the earlier camera
  // position in force.
  hasIKPosition = false;
  for (const Ref<zvFrogLimbPlacer>& placer : frogFrame->GetLimbs()) {
    if (!placer) continue;
    // A camera target only supplies a position and drives no effector, even if it is also marked
    // in use. With several, the last one counts.
    if (placer->isCameraTarget) {
      hasIKPosition = true;
      cameraIKPosition = placer->GetPosition();
    } else if (placer->inUse) {
      MapEffectorByType(placer->effectorType, placer->Owner(), 1);
    }
  }
  ik->Solve();
}

// Reads the placers from frogFrame, so it must run while that still points to the placement being
// left. Effectors of unused placers are released too.
void zvRagdollController::UnlockIK() {
  if (!ik || !frogFrame) return;
  for (const Ref<zvFrogLimbPlacer>& placer : frogFrame->GetLimbs()) {
    if (placer) UnlockFullBodyEffector(placer->effectorType);
  }
  hasFrogMap = false;
  ik->Solve();
}

// Effectors, bend goals and the other solvers.

void zvRagdollController::MapEffectorByType(EffectorKind kind, const Ref<SceneObject>& transform, float weight) {
  if (ik) MapEffector(&ik->GetEffector(kind), transform, weight, weight);
}

void zvRagdollController::MapEffector(Effector* effector, const Ref<SceneObject>& transform, float positionWeight,
                                      float rotationWeight) {
  if (!effector || !transform) {
    LogError("MapEffector FAILED null...");
    return;
  }
  // The pose is copied, so the effector does not follow the transform afterwards; a moving one has
  // to be mapped again.
  effector->target = nullptr;
  effector->position = transform->Position();
  effector->rotation = transform->Rotation();
  effector->positionWeight = positionWeight;
  effector->rotationWeight = rotationWeight;
}

void zvRagdollController::UnlockFullBodyEffector(EffectorKind kind) {
  if (ik) UnlockEffector(&ik->GetEffector(kind));
}

// Only the weights go to 0; the position and rotation stay, and easing in ResolveHandsIK starts
// from them.
void zvRagdollController::UnlockEffector(Effector* effector) {
  if (effector) effector->positionWeight = effector->rotationWeight = 0;
}

void zvRagdollController::MapBendGoalByType(zvIKBendGoal goal, const Ref<SceneObject>& transform, float weight) {
  if (ik) MapBendGoal(&ik->GetBendGoal(LimbOf(goal)), transform, weight, weight);
}

void zvRagdollController::ReleaseBendGoal(zvIKBendGoal goal) {
  if (!ik) return;
  BendGoal& bend = ik->GetBendGoal(LimbOf(goal));
  bend.target = nullptr;
  bend.weight = 0;
}

void zvRagdollController::MapBendGoal(BendGoal* bend, const Ref<SceneObject>& transform, float positionStrength,
                                      float /*rotationStrength*/) {
  if (!bend) return;
  // Unlike an effector, a bend goal keeps the transform itself, so ReleaseBendGoal clears the
  // reference as well as the weight.
  bend->target = transform;
  bend->weight = positionStrength;
}

// Sets the solver up without solving. headBlend is not touched, so the next ResolveLookAtIK that
// finds a goal replaces this weight of 1 with its own blend.
void zvRagdollController::LookAt(const Vec3& position, bool /*focus*/) {
  if (!lookAtIK) return;
  lookAtIK->target = nullptr;
  lookAtIK->position = position;
  lookAtIK->weight = 1;
}

void zvRagdollController::UpdateFullBodyIK() {
  // Steps the solver only while its component is switched off; an enabled one is left alone.
  if (ik && !ik->IsEnabled()) ik->Solve();
}

// Has no angle limit and no easing, unlike the head's look: the solver aims straight at the target
// with the weight it has.
void zvRagdollController::ResolveAimIK() {
  if (!aimIK || !lookAtTarget) return;
  aimIK->target = nullptr;
  aimIK->position = lookAtTarget->Position();
  aimIK->Solve();
}

void zvRagdollController::ResolveBumperIK(const Ref<zvCharacterBumper>& bumper) {
  if (!bumper || !ik) return;
  const float effect = bumper->EffectFactor();
  if (effect <= kLeastBumperEffect) return;
  const Vec3 offset = bumper->GetOffset();
  const Ref<zvCharacterInteraction> interaction = character ? character->GetCharacterInteraction() : nullptr;
  const float carried = interaction ? interaction->GetBumperOffset() : 0;
  // The size of the carried offset lowers the rise whatever its sign: 0.1 with a carried offset of
  // -0.15 gives -0.05. A bump of 0.5 with nothing carried is held to 0.2.
  const float rise = std::clamp(offset.y - std::abs(carried), kBumperLowest, kBumperHighest);
  const Vec3 forward = character ? character->Owner()->Forward() : Owner()->Forward();
  // Adds to the offset already there, so a second call before the offsets are reset would count
  // the bump twice. The body takes only the vertical part; the shoulders also lean sideways and
  // along the forward direction.
  ik->GetEffector(EffectorKind::Body).positionOffset += Vec3(0, effect * rise, 0);
  const Vec3 lean = effect * Vec3(offset.x + carried * frogScale * forward.x, rise + carried * frogScale * forward.y,
                                  offset.z + carried * frogScale * forward.z);
  ik->GetEffector(EffectorKind::LeftShoulder).positionOffset += lean;
  ik->GetEffector(EffectorKind::RightShoulder).positionOffset += lean;
}

// Reach.

float zvRagdollController::GetHorizontalDistance(const Vec3& a, const Vec3& b) {
  return Distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z));
}

// True means the arm can take the offset: shorter than 0.9 of the frog's scale and less than 120
// degrees off forward, seen from above. At a scale of 2, a length of 1.8 already fails.
bool zvRagdollController::CheckArmStretchAngle(const Vec3& offset) const {
  if (Length(offset) >= kArmStretch * frogScale) return false;
  const Vec3 forward = character ? character->Owner()->Forward() : Owner()->Forward();
  const Vec3 flatOffset(offset.x, 0, offset.z);
  const Vec3 flatForward(forward.x, 0, forward.z);
  // An offset straight up or down has no heading to measure, so it passes on its length alone.
  if (Length(flatOffset) <= kTinyLength || Length(flatForward) <= kTinyLength) return true;
  return Angle(flatOffset, flatForward) < kArmStretchAngle;
}

// Casts a thin ray and keeps the hit in armHit for the caller to read after a true result. The old
// hit is dropped first, so a miss leaves it empty.
bool zvRagdollController::GetSpherecastArm(const Vec3& position, const Vec3& direction) {
  armHit.reset();
  armHit = CastRay(position, direction, frogScale * frogScale * kArmRayShare, touchLayers);
  return armHit.has_value();
}

}  // namespace game::zvCharacterV2
