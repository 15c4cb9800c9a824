/*
 * Switches a frog's limb bodies between hanging limp, following the animated skeleton and sitting
 * on a placement. StartFrog finds the frog data, character, solvers and limbs that the other
 * methods work from, so it has to run first. State changes take effect in two steps: a call sets
 * ragdollState, the blend's start time and the limbs' physics flags, and LateFrame then poses the
 * limbs through SolveRagdoll. Within a solve the IK bends the animated bones before the limbs copy
 * them. Limbs and solvers may be missing, so they are checked before use.
 */
#include "game/frog/ragdoll/ragdoll_controller.h"

#include "engine/animation/aim_ik.h"
#include "engine/animation/animator.h"
#include "engine/animation/ground_fitter.h"
#include "engine/animation/look_at_ik.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/scenes/markers.h"
#include "game/frog/character/character_animation_frog.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/ragdoll/hand_scanner.h"
#include "game/frog/ragdoll/invert_scale.h"
#include "game/frog/ragdoll/ragdoll_limb_unit.h"
#include "game/legacy/distance_tracker.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/weapons/damage/physics_breakable_object.h"

namespace game::zvCharacterV2 {

namespace {

constexpr std::string_view kRagdollLayer = "Ragdoll";
constexpr std::string_view kDeactivatedLayer = "RagdollDeactivated";
constexpr std::string_view kAvatarLayer = "Avatar";
constexpr std::string_view kPhoneMesh = "vPhone1_LOD_MESH";  ///< Stays on its own layer when the frog goes limp.
constexpr float kKillDelay = 0.6f;                           ///< Seconds before a dying frog's limbs come loose.

// Does nothing for an empty object or when the layer name has no number, so the object then keeps
// its layer.
void SetLayerOf(const Ref<SceneObject>& object, std::string_view layer) {
  const int number = LayerByName(layer);
  if (object && number >= 0) object->SetLayer(number);
}

}  // namespace

ZV_DESCRIBE(zvRagdollController, "zvCharacterV2") {
  ZV_FIELDS(allowRagdoll, useIK, touchLayers, frogData, limbPhysicsMaterial, lookAtTarget, animationParent, rootLimb,
            headLimb, legLimbs, leftArmLimbs, rightArmLimbs, lastLHandTargetPosition, lastRHandTargetPosition,
            minFartInterval, fartTransform, eyeCenter, ragdollSkin, avatarSkin, standWeightSpeed, useFartSpawner);
  ZV_OPERATIONS(EnterRagdoll, ExitRagdoll, ForceExitRagdoll, KillMe, ForceKinematic, ForceLimbUpdate, SnapLegs,
                FreeLegs, SetRagdollCollisionStatus, SetSimple, SetComplex, ResolveLayers, SetScale, ForceFart,
                CoughFart, DelayCollision, SetMinMass, SetNormalMass);
  // After the animation has followed the body, so that the limbs take this frame's pose.
  describe.Order(100);
}

// Queries.

bool zvRagdollController::IsSubmerged() const { return rootLimb && rootLimb->IsSubmerged(); }

// The start time is not cleared when the frog stands up, so the result keeps growing until
// EnterRagdoll sets it again. Check IsRagdoll as well to learn whether the frog is limp now.
float zvRagdollController::GetRagdollTime() const { return Clock::Now() - ragdollStartTime; }

Ref<RigidBody> zvRagdollController::GetParentBody() const {
  return rootLimb ? rootLimb->Get<RigidBody>() : Get<RigidBody>();
}

Ref<SceneObject> zvRagdollController::GetTargetTransform() const { return rootLimb ? rootLimb->Owner() : Owner(); }

Ref<Animator> zvRagdollController::GetAnimator() const {
  return characterAnimation ? characterAnimation->GetAnimator() : nullptr;
}

// Without frog data the frog counts as a player's, which decides the limb tag and the trackers.
bool zvRagdollController::IsNPC() const { return frogData && frogData->isNPC; }

int zvRagdollController::PlayerNumber() const { return frogData ? frogData->playerNum() : 0; }

// Life and state.

void zvRagdollController::StartFrog() {
  childrenToSolve.Clear();
  if (!frogData) frogData = zvFrogData::ScanUpwardForFrogData(Owner());
  ResolveLayers();
  const Ref<Renderer> ragdollRenderer = ragdollSkin ? ragdollSkin->Get<Renderer>() : nullptr;
  // The condition tested here is ragdollRenderer; avatarRenderer is merely declared and gets its
  // own check below. The avatar takes over the ragdoll's materials, not the other way round.
  if (const Ref<Renderer> avatarRenderer = avatarSkin ? avatarSkin->Get<Renderer>() : nullptr; ragdollRenderer) {
    if (avatarRenderer) avatarRenderer->SetSharedMaterials(ragdollRenderer->SharedMaterials());
  }
  character = frogData ? frogData->character() : nullptr;
  handScanner = character ? character->GetHandScanner() : nullptr;
  if (limbPhysicsMaterial) {
    for (const Ref<Collider>& collider : GetAllInChildren<Collider>(Inactive::Include)) {
      collider->material = limbPhysicsMaterial;
    }
  }
  if (animationParent) {
    ik = animationParent->Get<BipedIK>();
    grounder = animationParent->Get<GroundFitter>();
    lookAtIK = animationParent->Get<LookAtIK>();
    aimIK = animationParent->Get<AimIK>();
    characterAnimation = animationParent->Get<zvCharacterAnimationFrog>();
  }
  // The solvers run only when this controller steps them.
  if (ik) {
    ik->SetEnabled(false);
    if (lookAtIK) lookAtIK->SetEnabled(false);
    if (aimIK) aimIK->SetEnabled(false);
  }
  standTime = Clock::Now();
  // Has to come before the sound player is handed out and the limbs are hidden, because both walk
  // limbUnits, which is empty until now.
  SetUpLimbs();
  SetSoundPlayer(character ? character->GetSoundPlayer() : nullptr);
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (limb) limb->HideLimb();
  }
  if (frogData && frogData->use2DControls) {
    for (const Ref<zvRagdollLimbUnit>& limb : {rootLimb, headLimb}) {
      const Ref<RigidBody> body = limb ? limb->GetBody() : nullptr;
      // The Z flag is added to the flags already set, so a body frozen in other ways stays so.
      if (body) body->SetFrozen(body->Frozen() | Freeze::PositionZ);
    }
  }
  if (character && rootLimb) character->SetCollisionWithFrogStatus(rootLimb->GetBody(), false);
  if (rootLimb && !IsNPC()) rootLimb->Owner()->GetOrAdd<zvDistanceTracker>()->SetRagdollController(this);
}

void zvRagdollController::SetUpLimbs() {
  // The limbs are gathered once. A second StartFrog keeps the list, and limbs added under the
  // controller later do not join it.
  if (!limbUnits.IsEmpty()) return;
  const std::string tag = IsNPC() ? "NPCLimb" : "PlayerLimb";
  for (const Ref<zvRagdollLimbUnit>& limb : GetAllInChildren<zvRagdollLimbUnit>(Inactive::Include)) {
    limb->SetRagdollController(this);
    limb->Owner()->SetTag(tag);
    limbUnits.Add(limb);
  }
  if (!IsNPC() && headLimb) headLimb->Owner()->GetOrAdd<zvHeadTracker>();
}

void zvRagdollController::SetSoundPlayer(const Ref<zvFrogSoundPlayer>& player) {
  soundPlayer = player;
  hasSounds = static_cast<bool>(player);
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (limb) limb->SetSoundPlayer(player);
  }
}

void zvRagdollController::UpdateState(const zvRagdollFrogInput& input) {
  inputState = input;
  // A request to stand is dropped while the root limb is under water; it has to be made again once
  // the frog is out.
  if (IsRagdoll() && input.exitRagdoll && !IsSubmerged()) ExitRagdoll();
  if (input.jump) {
    RequestJetPac();
    RequestFlyPack();
  }
  if (input.jumpDown) {
    RequestFart();
    RequestAddBalloon();
  }
}

// Does nothing when the frog is already limp, so the start time and steering of the current fall
// are kept.
void zvRagdollController::EnterRagdoll() {
  if (!allowRagdoll || IsRagdoll()) return;
  // Full weight makes ResolveLimbs put the limbs right on the animated bones, even in the middle
  // of a stand blend. This has to happen before the bodies are let go below, so that the fall
  // starts from the animated pose.
  standWeight = 1;
  ResolveLimbs();
  ragdollStartTime = Clock::Now();
  steerAbility = kStartSteerAbility;
  if (handScanner) handScanner->EnterRagdoll();
  MoveLayer(kDeactivatedLayer, kRagdollLayer, kPhoneMesh);
  LogDebug("GO TO RAGDOLL");
  ragdollState = RAGDOLL_STATE::RAGDOLL;
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (!limb) continue;
    limb->UseGravity(true);
    limb->SetKinematic(false);
    // A frog handed back to simple mode while it animated has its limbs' collisions off; limp, it needs them.
    limb->SetLimbCollisions(true);
  }
  // By now ragdollState is RAGDOLL, so if the character calls back into EnterRagdoll, it returns
  // at the first check.
  if (character) character->EnterRagdoll();
}

void zvRagdollController::ExitRagdoll() {
  if (!character || !character->CanStand()) return;
  // An NPC with a breakable object anywhere beneath it, even an inactive one, stays limp.
  // ForceExitRagdoll skips this check and the one above.
  if (IsNPC() && GetInChildren<zvPhysicsV2::zvBreakableObject>(Inactive::Include)) return;
  Start(ForceExitRagdollProcess());
}

void zvRagdollController::ForceExitRagdoll() { Start(ForceExitRagdollProcess()); }

Routine zvRagdollController::ForceExitRagdollProcess() {
  if (frogData && frogData->IsHoldingGrapple()) {
    if (ragdollState != RAGDOLL_STATE::ANIMATING) {
      if (character) character->PreExitRagdoll();
      // The state changes before the wait, so a solve that falls within the wait already treats
      // the frog as animating.
      ragdollState = RAGDOLL_STATE::ANIMATING;
      co_await AfterPhysicsStep();
    } else {
      co_await NextFrame();
    }
  }
  standTime = Clock::Now();
  standWeight = 0;
  MoveLayer(kRagdollLayer, kDeactivatedLayer);
  ReverseLimbs();
  if (handScanner) handScanner->ExitRagdoll();
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (!limb) continue;
    // The mark is the pose that the stand blend starts from. With standWeight at 0, the limbs
    // begin where the fall left them and move to the animation from there.
    limb->MarkLimb();
    limb->SetKinematic(true);
    limb->UseGravity(false);
    limb->UnFixBody();
  }
  LogDebug("FORCE EXIT RAGDOLL");
  ragdollState = RAGDOLL_STATE::ANIMATING;
  if (character) character->ExitRagdoll();
}

// A second call does nothing. Setting isDead also stops SolveRagdoll, so the limbs are no longer
// posed from the animation. The killing goes on even if allowRagdoll kept the frog from going
// limp.
void zvRagdollController::KillFrog(bool immediate) {
  if (isDead) return;
  EnterRagdoll();
  isDead = true;
  Start(ProcessKillFrog(immediate));
}

Routine zvRagdollController::ProcessKillFrog(bool immediate) {
  if (const auto skin = GetInChildren<SkinnedMeshRenderer>()) skin->SetEnabled(false);
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (limb) limb->ShowLimb();
  }
  // The limbs are checked again after the wait, since one may have gone in the meantime.
  if (!immediate) co_await Seconds(kKillDelay);
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (limb) limb->KillLimb();
  }
}

// Passes the hit to the frog data and does not call KillFrog itself.
void zvRagdollController::KillMe(int killPower) {
  if (frogData) frogData->TakeHit(killPower);
}

// Marks the limbs before the blend restarts, so that they move to the placement from their present
// pose. With immediate set, the next solve puts them there at once.
void zvRagdollController::LockFrogToTarget(const Ref<zvFrogPlacement>& placement, bool immediate) {
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (limb) limb->MarkLimb();
  }
  ResetStandTime(immediate);
  SetToFrogPlacement(placement);
}

void zvRagdollController::SetToFrogPlacement(const Ref<zvFrogPlacement>& placement) {
  ragdollState = RAGDOLL_STATE::PLACEMENT;
  hasFrogMap = true;
  frogFrame = placement;
  LogDebug("Set to placement {}", placement ? placement->Owner()->Name() : "");
}

void zvRagdollController::ReleaseHold(const ExitStyle& style) {
  hasFrogMap = false;
  switch (style.exitPlacementStyle) {
    case ExitPlacementStyle::LIMP: EnterRagdoll(); break;
    case ExitPlacementStyle::STAND: Start(ForceExitRagdollProcess()); break;
    // Clears just the held flag: ragdollState stays PLACEMENT until another call changes it.
    case ExitPlacementStyle::LAUNCH: break;
  }
}

void zvRagdollController::ResetStandTime() { standTime = Clock::Now(); }

void zvRagdollController::ResetStandTime(bool immediate) {
  standTime = Clock::Now();
  if (!immediate) return;
  // Long enough ago that the blend is over at the next solve.
  standTime -= 2 * standWeightSpeed;
  // Without this, a placement that has not changed would be skipped at full weight and the limbs
  // would stay where they were.
  forceUpdateLimbs = true;
}

// Leaves ragdollState alone, so a limp frog still counts as limp although its bodies no longer
// fall.
void zvRagdollController::ForceKinematic() {
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (!limb) continue;
    limb->SetKinematic(true);
    limb->UseGravity(false);
  }
}

void zvRagdollController::ResolveLimbs() {
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (!limb) continue;
    if (standWeight < 1) {
      limb->Resolve(standWeight);
    } else {
      limb->Resolve();
    }
  }
  forceUpdateLimbs = false;
}

void zvRagdollController::ReverseLimbs() {
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (limb) limb->Reverse();
  }
}

void zvRagdollController::ForceLimbUpdate() {
  if (ragdollState != RAGDOLL_STATE::ANIMATING) return;
  // Holds for this call alone, as the next solve works the weight out from standTime again. A frog
  // 0.2 seconds into a 0.8 second blend would be back at 0.25.
  standWeight = 1;
  ResolveLimbs();
  SetRagdollCollisionStatus(true);
}

void zvRagdollController::SnapLegs() {
  if (IsRagdoll()) return;
  for (const Ref<zvRagdollLimbUnit>& limb : legLimbs) {
    if (limb) limb->SetKinematic(true);
  }
}

void zvRagdollController::FreeLegs() {
  for (const Ref<zvRagdollLimbUnit>& limb : legLimbs) {
    if (limb) limb->SetKinematic(false);
  }
}

void zvRagdollController::SetRagdollCollisionStatus(bool status) {
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (limb) limb->SetLimbCollisions(status);
  }
}

// Works on pairs of solid, enabled colliders that belong to different bodies; the other object's
// collider must have a body at all. A pair with a disabled collider keeps whatever setting it had.
void zvRagdollController::SetCollisionWithRagdollStatus(const Ref<RigidBody>& body, bool status) {
  if (!body) return;
  const List<Ref<Collider>> others = body->Owner()->GetAllInChildren<Collider>(Inactive::Include);
  for (const Ref<Collider>& mine : GetAllInChildren<Collider>(Inactive::Include)) {
    if (mine->IsTrigger()) continue;
    for (const Ref<Collider>& other : others) {
      if (other->IsTrigger() || !other->AttachedBody()) continue;
      if (!mine->IsEnabled() || !other->IsEnabled() || mine->AttachedBody() == other->AttachedBody()) continue;
      // The flag is turned round: status false means that the pair is ignored.
      IgnoreCollision(mine, other, !status);
    }
  }
}

void zvRagdollController::SetSimple() {
  switch (ragdollState) {
    case RAGDOLL_STATE::RAGDOLL: SetRagdollCollisionStatus(true); break;
    case RAGDOLL_STATE::ANIMATING:
    case RAGDOLL_STATE::PLACEMENT: SetRagdollCollisionStatus(false); break;
    case RAGDOLL_STATE::TRANSITION: break;
  }
}

void zvRagdollController::SetComplex() {
  SetRagdollCollisionStatus(true);
  ResolveLayers();
}

void zvRagdollController::ResolveLayers() {
  SetLayerOf(ragdollSkin, kRagdollLayer);
  SetLayerOf(avatarSkin, kAvatarLayer);
}

void zvRagdollController::SetScale(float scale) {
  frogScale = scale;
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (limb) limb->SetScale(scale);
  }
  if (rootLimb) rootLimb->Owner()->SetLocalScale(Vec3(scale));
  // With a scale of 2 these objects get a local scale of 0.5, so one directly under the scaled
  // root limb keeps its size.
  for (const Ref<zvInvertScale>& invert : GetAllInChildren<zvInvertScale>(Inactive::Include)) {
    invert->InvertScale(scale);
  }
}

// Takes the last solve's bends off the bones, which would otherwise stay on those that the
// animator does not write.
void zvRagdollController::FixTransforms() {
  for (IKSolver* solver : {static_cast<IKSolver*>(ik.Get()), static_cast<IKSolver*>(lookAtIK.Get()),
                           static_cast<IKSolver*>(aimIK.Get())}) {
    if (solver && solver->restoresBones) solver->RestoreBones();
  }
}

void zvRagdollController::OnUpdate() {
  const Ref<Animator> animator = GetAnimator();
  // Restoring follows the animator's own clock, here or in PhysicsStep. An animator on physics
  // steps may write no new pose in a frame, and restoring in that frame would lose the solved one.
  if (animator && animator->updateMode == Animator::UpdateMode::Frame) FixTransforms();
}

void zvRagdollController::Frame() { OnUpdate(); }

void zvRagdollController::PhysicsStep() {
  const Ref<Animator> animator = GetAnimator();
  if (animator && animator->updateMode == Animator::UpdateMode::PhysicsStep) FixTransforms();
}

void zvRagdollController::LateFrame() {
  if (manualSolve) {
    LogDebug("USING MANUAL SOLVE ??");
  } else {
    SolveRagdoll();
  }
  // A child whose frog was rebuilt in this frame is on its way out, though it reads as there until the frame ends.
  for (const Ref<zvRagdollController>& child : childrenToSolve) {
    // Children come after this controller, so they are posed against its limbs of the same frame.
    // One without manualSolve solves itself in its own LateFrame and would otherwise be solved
    // twice.
    if (child && !child->IsDoomed() && child->manualSolve) child->SolveRagdoll();
  }
}

void zvRagdollController::SolveRagdoll() {
  if (isCarried || isDead) return;
  // standWeightSpeed is a duration, so a larger value blends more slowly, and it has to stay above
  // zero. With 0.8, a blend begun 0.2 seconds ago gives 0.25.
  standWeight = Clamp01((Clock::Now() - standTime) / standWeightSpeed);
  switch (ragdollState) {
    case RAGDOLL_STATE::ANIMATING:
      UpdateIK();
      ResolveLimbs();
      break;
    case RAGDOLL_STATE::PLACEMENT: {
      ResolveLayers();
      const bool changed = frogFrame && frogFrame->HasChanged();
      // A settled frog on an unchanged placement costs no IK and no limb work. A placement with
      // deactivateIK still has its limbs resolved, from the bones as the animation left them.
      if (changed || standWeight < 1) {
        if (!(frogFrame && frogFrame->deactivateIK)) {
          MapToFrogPlacement();
          UpdateIK();
        }
        ResolveLimbs();
      } else if (forceUpdateLimbs) {
        ResolveLimbs();
      }
      break;
    }
    case RAGDOLL_STATE::RAGDOLL: {
      for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
        // Renews the marks in each solve while limp, so a blend started by a call that does not
        // mark the limbs itself begins from the latest pose.
        if (limb) limb->MarkLimb();
      }
      const Ref<zvCharacterInteraction> interaction = character ? character->GetCharacterInteraction() : nullptr;
      const Ref<RigidBody> carried =
          interaction && interaction->IsHolding() ? interaction->GetCarriedObject() : nullptr;
      if (const Ref<zvCarryItem> item = carried ? carried->Owner()->Get<zvCarryItem>() : nullptr) {
        item->UpdateCarriedItem();
      }
      break;
    }
    case RAGDOLL_STATE::TRANSITION: break;
  }
}

// Objects on layers other than from are left alone. The mesh held back on going limp stays on the
// deactivated layer, so the way back needs no exception for it.
void zvRagdollController::MoveLayer(std::string_view from, std::string_view to, std::string_view except) {
  const int fromLayer = LayerByName(from);
  const int toLayer = LayerByName(to);
  if (fromLayer < 0 || toLayer < 0) return;
  for (const Ref<SceneObject>& object : Owner()->Tree()) {
    if (object->Layer() == fromLayer && (except.empty() || object->Name() != except)) object->SetLayer(toLayer);
  }
}

}  // namespace game::zvCharacterV2
