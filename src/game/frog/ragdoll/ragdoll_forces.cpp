// The ragdoll pushed and steered as one body, its farts, being carried, objects joined to its limbs and the child
// ragdolls that it solves.

#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/effects/fart_spawner.h"
#include "game/environment/sound/frog_sound_player.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/limb_placer.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/frog/ragdoll/ragdoll_limb_unit.h"
#include "game/save/profiles/save_data_manager.h"

namespace game::zvCharacterV2 {

namespace {

constexpr float kSteerBase = 6;  ///< Added to the steer ability as the factor of the steering force.
// Floor of the steer ability, so even a frog hit many times steers with a factor of 6.1.
constexpr float kLeastSteerAbility = 0.1f;
// Ability lost per unit of hit magnitude: from an ability of 1, a hit of 10 leaves 0.6 and one of
// 22.5 or more lands on the floor of 0.1.
constexpr float kSteerLossPerSpeed = 0.04f;
constexpr float kFartAfterLimp = 0.9f;  ///< Seconds limp before a jump may fart.
constexpr int kFartDraws = 10;
constexpr int kFartAbove = 7;         ///< A draw above it farts.
constexpr int kDoneForFartAbove = 6;  ///< The same for a frog that is done for.

/// How each outfit farts: what it throws out, if anything, and how it sounds.
enum class FartSound { Plain, Big, Blood };
// The text fields are views and own nothing, so entries must point at text that outlives them, as
// the string literals below do.
struct OutfitFart {
  std::string_view outfit;
  std::string_view kind;  ///< Empty for nothing.
  FartSound sound;
};
constexpr OutfitFart kOutfitFarts[] = {
    {"titan", "blood", FartSound::Blood}, {"penguin", "fish", FartSound::Plain}, {"plovik", "cash", FartSound::Big},
    {"satan", "", FartSound::Big},        {"snowman", "snow", FartSound::Plain},
};
constexpr OutfitFart kPlainFart{"", "", FartSound::Plain};

// The outfit must match a table entry exactly. One that isn't listed gets kPlainFart, so a new
// outfit needs a row only if it differs from that.
OutfitFart FartOf(std::string_view outfit) {
  for (const OutfitFart& fart : kOutfitFarts) {
    if (fart.outfit == outfit) return fart;
  }
  return kPlainFart;
}

void WakeIfSleeping(const Ref<RigidBody>& body) {
  if (body && body->IsSleeping()) body->WakeUp();
}

}  // namespace

// The whole force goes to each limb rather than a share of it, so the total push on the frog grows
// with the number of limbs: a force of 5 on ten limbs adds up to 50.
void zvRagdollController::AddForce(const Vec3& force) {
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (limb) limb->AddForce(force);
  }
}

void zvRagdollController::SetVelocity(const Vec3& velocity) {
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (limb) limb->SetVelocity(velocity);
  }
}

void zvRagdollController::StartAddingForce(float force, float duration, const Vec3& direction) {
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (limb) limb->StartAddingForce(force, duration, direction);
  }
}

void zvRagdollController::StartAddingImpactForce(float force, float duration, const Vec3& direction) {
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (limb) limb->StartAddingImpactForce(force, duration, direction);
  }
}

// Steers by pushing the head's body alone. The factor is the steer ability plus the base, so an
// ability of 1 multiplies the force by 7, and hits can take that no lower than 6.1.
void zvRagdollController::ApplyControlForce(const Vec3& force) {
  const Ref<RigidBody> head = headLimb ? headLimb->GetBody() : nullptr;
  if (!head) return;
  WakeIfSleeping(head);
  head->AddForce(force * (steerAbility + kSteerBase));
}

void zvRagdollController::beenHit(float magnitude, const Vec3& /*position*/) {
  steerAbility = std::max(kLeastSteerAbility, steerAbility - kSteerLossPerSpeed * magnitude);
}

// A fart needs three things in turn: long enough limp, long enough since the last request, and a
// lucky draw. ForceFart skips all three.
void zvRagdollController::RequestFart() {
  const float now = Clock::Now();
  if (now - ragdollStartTime <= kFartAfterLimp) return;
  if (now - lastFartTime > minFartInterval) {
    const bool doneFor = frogData && frogData->GetIsDoneFor();
    // The draw is a whole number, so lowering the bar from 7 to 6 for a frog that is done for lets
    // a draw of 7 through as well.
    if (RandomRange(0, kFartDraws) > (doneFor ? kDoneForFartAbove : kFartAbove)) {
      TryToFart();
      if (frogData) frogData->EscapeShark();
    }
    // Runs even when the draw fails, so a request that came after the interval still wakes the
    // body.
    WakeIfSleeping(GetParentBody());
  }
  // Stamped whether or not a fart came, so the interval runs between requests. With an interval of
  // 0.5 seconds, requests 0.3 seconds apart keep pushing it back and none reaches the draw.
  lastFartTime = now;
}

// Checks no timing, which is left to the callers. Objects are thrown out before the sound player
// is looked at, so a frog without one still spawns them.
void zvRagdollController::TryToFart() {
  FartSpawn();
  if (!soundPlayer) return;
  // Read from the save data at each fart, so a change of outfit shows at the next one without any
  // notice to this class.
  const std::string outfit = zvSaveDataManager::GetString(zvSaveDataManager::COSTUME, "outfit", PlayerNumber());
  switch (FartOf(outfit).sound) {
    case FartSound::Plain: soundPlayer->playFart(fartTransform, PlayerNumber()); break;
    case FartSound::Big: soundPlayer->playBigFart(fartTransform, PlayerNumber()); break;
    case FartSound::Blood: soundPlayer->playBloodFart(fartTransform, PlayerNumber()); break;
  }
}

void zvRagdollController::ForceFart() {
  TryToFart();
  WakeIfSleeping(GetParentBody());
  // Counts as a request, so a RequestFart that follows has to wait out minFartInterval.
  lastFartTime = Clock::Now();
}

// Sound only: nothing is spawned, no body is woken and lastFartTime stays as it was.
void zvRagdollController::CoughFart() {
  if (soundPlayer) soundPlayer->CoughFart(fartTransform, PlayerNumber());
}

void zvRagdollController::FartSpawn() {
  const std::string outfit = zvSaveDataManager::GetString(zvSaveDataManager::COSTUME, "outfit", PlayerNumber());
  // The view points into the table's literals and not into the local outfit string, so it stays
  // valid after FartOf returns its copy.
  const std::string_view kind = FartOf(outfit).kind;
  // The kind is tested first, so an outfit that throws nothing out never starts the search for a
  // spawner.
  if (!kind.empty() && HasFartSpawner()) fartSpawner->SpawnObject(kind);
}

// Finds the spawner on first need and keeps it. A failed search clears useFartSpawner, so the
// children are not searched again at later farts; a spawner added afterwards goes unnoticed until
// that flag is set again.
bool zvRagdollController::HasFartSpawner() {
  if (!useFartSpawner) return false;
  if (fartSpawner) return true;
  fartSpawner = GetInChildren<zvFartSpawner>(Inactive::Include);
  useFartSpawner = static_cast<bool>(fartSpawner);
  return useFartSpawner;
}

void zvRagdollController::RequestJetPac() {
  if (frogData) frogData->UpdateJetPack();
}

void zvRagdollController::RequestFlyPack() {
  if (frogData) frogData->UpdateFlyPack();
}

void zvRagdollController::RequestAddBalloon() {
  if (frogData) frogData->BalloonPackAddBalloon();
}

// Carried by another frog.

void zvRagdollController::PrepareForCarry(const Ref<zvCharacterRagdollFrog>& carrier) {
  isCarried = true;
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    const Ref<RigidBody> body = limb ? limb->GetBody() : nullptr;
    if (!body) continue;
    // Limbs turn kinematic even without a carrier; only the collision changes below depend on one.
    body->SetKinematic(true);
    if (!carrier) continue;
    // Both the carrier's own body and its ragdoll stop colliding with this limb. ReleaseFromCarry
    // turns the same pairs back on.
    carrier->SetCollisionWithFrogStatus(body, false);
    if (carrier->ragdollController) carrier->ragdollController->SetCollisionWithRagdollStatus(body, false);
  }
}

// Hands the limbs back to physics while isCarried stays set and the collisions with the carrier
// stay off, so it belongs between PrepareForCarry and ReleaseFromCarry.
void zvRagdollController::SetForCarry(const Ref<zvCharacterRagdollFrog>& /*carrier*/) {
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (limb) limb->SetKinematic(false);
  }
}

// Needs the same carrier that PrepareForCarry got, as collisions are restored only against the one
// passed in. With null the limbs go back to physics but the collision pairs stay as they are.
void zvRagdollController::ReleaseFromCarry(const Ref<zvCharacterRagdollFrog>& carrier) {
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    const Ref<RigidBody> body = limb ? limb->GetBody() : nullptr;
    if (!body) continue;
    body->SetKinematic(false);
    if (!carrier) continue;
    carrier->SetCollisionWithFrogStatus(body, true);
    if (carrier->ragdollController) carrier->ragdollController->SetCollisionWithRagdollStatus(body, true);
  }
  isCarried = false;
}

// Gathers bodies from the hierarchy and not from limbUnits, so bodies under this object that
// belong to no limb are returned too, inactive ones included.
List<Ref<RigidBody>> zvRagdollController::GetRigidbodysForThrow() const {
  return GetAllInChildren<RigidBody>(Inactive::Include);
}

// Lightens the legs only; SetNormalMass undoes it over the same list.
void zvRagdollController::SetMinMass() {
  for (const Ref<zvRagdollLimbUnit>& limb : legLimbs) {
    if (limb) limb->SetLightMass();
  }
}

void zvRagdollController::SetNormalMass() {
  for (const Ref<zvRagdollLimbUnit>& limb : legLimbs) {
    if (limb) limb->SetOrigionalMass();
  }
}

// Holds the limbs kinematic during the jump so that physics does not pull against it. All of them
// end up non-kinematic, even one that was kinematic before the call.
void zvRagdollController::MoveToPosition(const Vec3& position) {
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (limb) limb->SetKinematic(true);
  }
  if (rootLimb) rootLimb->Owner()->SetPosition(position);
  for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
    if (limb) limb->SetKinematic(false);
  }
}

// Objects on limbs.

namespace {

/// The bone above `bone` in an upright creature's skeleton; the hips stand above nothing.
HumanBone BoneAbove(HumanBone bone) {
  switch (bone) {
    case HumanBone::LeftThigh:
    case HumanBone::RightThigh:
    case HumanBone::Spine: return HumanBone::Hips;
    case HumanBone::LeftShin: return HumanBone::LeftThigh;
    case HumanBone::RightShin: return HumanBone::RightThigh;
    case HumanBone::LeftFoot: return HumanBone::LeftShin;
    case HumanBone::RightFoot: return HumanBone::RightShin;
    case HumanBone::Chest: return HumanBone::Spine;
    case HumanBone::Neck:
    case HumanBone::LeftShoulder:
    case HumanBone::RightShoulder: return HumanBone::Chest;
    case HumanBone::Head: return HumanBone::Neck;
    case HumanBone::LeftUpperArm: return HumanBone::LeftShoulder;
    case HumanBone::RightUpperArm: return HumanBone::RightShoulder;
    case HumanBone::LeftForearm: return HumanBone::LeftUpperArm;
    case HumanBone::RightForearm: return HumanBone::RightUpperArm;
    case HumanBone::LeftHand: return HumanBone::LeftForearm;
    case HumanBone::RightHand: return HumanBone::RightForearm;
    case HumanBone::LeftEye:
    case HumanBone::RightEye: return HumanBone::Head;
    // The hips lead back to themselves, so a climb through this function must stop there by its
    // own test or it would never end.
    case HumanBone::Hips: break;
  }
  return HumanBone::Hips;
}

}  // namespace

// A bone without a limb of its own rides on the limb of the nearest bone above it (a hand on its forearm, as the
// ragdoll's arms end there); the root limb takes what nothing above it holds.
Ref<zvRagdollLimbUnit> zvRagdollController::GetLimb(const Ref<zvFrogLimbPlacer>& placer) const {
  if (!placer) return rootLimb;
  for (HumanBone bone = placer->boneId;; bone = BoneAbove(bone)) {
    for (const Ref<zvRagdollLimbUnit>& limb : limbUnits) {
      if (limb && limb->boneId == bone) return limb;
    }
    // Tested after the search, so a limb on the hips is preferred to the root limb. An eye with no
    // limb on the way climbs through head, neck, chest and spine to the hips and ends here.
    if (bone == HumanBone::Hips) return rootLimb;
  }
}

// Gives the pose that a bone would have on the limp limb, even when the limb belongs to another
// bone. The limb must not be null; without an animator or bones the limb's own pose is returned.
zvRagdollController::LimbPoint zvRagdollController::PointOnLimb(const Ref<zvRagdollLimbUnit>& limb,
                                                                HumanBone bone) const {
  const LimbPoint own{limb->GetPosition(), limb->GetRotation()};
  if (limb->boneId == bone) return own;
  // Where the animation has that bone relative to the limb's own, carried over onto the limb.
  const Ref<SceneObject> limbBone = limb->GetBoneTransform();
  const Ref<Animator> animation = GetAnimator();
  const Ref<SceneObject> carried = animation ? animation->Bone(bone) : nullptr;
  if (!limbBone || !carried) return own;
  // Takes the offset into the limb bone's own axes before the limb's rotation is applied: a hand
  // 0.3 along the animated forearm's x axis comes out 0.3 along the limb's x axis, however the
  // limb has turned.
  const Quat toLimb = Inverse(limbBone->Rotation());
  return {own.position + own.rotation * (toLimb * (carried->Position() - limbBone->Position())),
          own.rotation * (toLimb * carried->Rotation())};
}

Ref<FixedJoint> zvRagdollController::AttachToLimb(const Ref<RigidBody>& body, const Ref<zvFrogLimbPlacer>& placer) {
  const Ref<zvRagdollLimbUnit> limb = GetLimb(placer);
  // GetLimb answers a null placer with the root limb, so the placer needs its own test before it
  // is used below.
  if (!body || !limb || !placer) return nullptr;
  const LimbPoint point = PointOnLimb(limb, placer->boneId);
  const Ref<SceneObject> object = body->Owner();
  // Shifts the object by the gap and not onto the point: with the placer at x = 2 and the point at
  // x = 5 the object moves by 3.
  object->SetPosition(object->Position() + (point.position - placer->GetPosition()));
  object->SetRotation(Inverse(placer->GetRotation()) * point.rotation * object->Rotation());
  // Added only once the object has its new pose, so that the joint ties it to the limb there and
  // not where it was before.
  const Ref<FixedJoint> joint = object->Add<FixedJoint>();
  joint->SetConnectedBody(limb->GetBody());
  return joint;
}

void zvRagdollController::PlaceOnLimb(const Ref<RigidBody>& body, const Ref<zvFrogLimbPlacer>& placer) {
  const Ref<zvRagdollLimbUnit> limb = GetLimb(placer);
  if (!body || !limb || !placer) return;
  // The animated bone of the placer's own bone, even where it rides on the limb of another.
  const Ref<Animator> animation = GetAnimator();
  // Stays null when the limb already is the placer's bone or there is no animator; the limb's own
  // bone is then used.
  Ref<SceneObject> bone = limb->boneId == placer->boneId || !animation ? nullptr : animation->Bone(placer->boneId);
  if (!bone) bone = limb->GetBoneTransform();
  if (!bone) return;
  const Ref<SceneObject> object = body->Owner();
  object->SetPose(bone->Position(), bone->Rotation());
  const Vec3 offset = placer->GetPosition() - bone->Position();
  const Quat turn = Inverse(bone->Rotation()) * placer->GetRotation();
  object->SetRotation(turn * object->Rotation());
  // A kinematic body is moved outright, while a simulated one gets the speed that covers the
  // offset in one frame: 0.1 in 0.02 seconds is 5 per second. The test on the delta avoids
  // dividing by zero while time stands still.
  if (body->IsKinematic()) {
    object->SetPosition(object->Position() + offset);
  } else if (Clock::Delta() > 0) {
    body->SetVelocity(offset / Clock::Delta());
  }
}

// Child ragdolls.

void zvRagdollController::AddChildRagdoll(const Ref<zvRagdollController>& child) {
  // Refusing duplicates keeps a child in the list once, which lets RemoveChildRagdoll stop at the
  // first match.
  if (!child || childrenToSolve.Contains(child)) return;
  child->manualSolve = true;
  childrenToSolve.Add(child);
}

void zvRagdollController::RemoveChildRagdoll(const Ref<zvRagdollController>& child) {
  for (int i = childrenToSolve.Count() - 1; i >= 0; --i) {
    if (childrenToSolve[i] != child) continue;
    // Cleared only for a child found in the list, so removing a ragdoll that was never added
    // leaves its flag alone.
    if (child) child->manualSolve = false;
    childrenToSolve.RemoveAt(i);
    return;
  }
}

}  // namespace game::zvCharacterV2
