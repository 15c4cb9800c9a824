/*
 * Steers a carried tool through its rigid body while a frog has it, and separately hands out
 * ammunition from pick-ups. StartCarry stores the frog's parts, tells the subscribers and sets
 * `activated`; without that flag the step methods return at once. FixedAiming then chooses between
 * the exo-skeleton's aim point, its hold point and hanging relaxed, and MoveToPosition turns the
 * chosen point into a velocity. The choice also goes to zvFrogCarriedItem, whose SetHeld and
 * SetRelaxed call back into StartCarry when the hold changes, so StartCarry must bear repeated
 * calls.
 */
#include "game/props/carried/carry_item.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/camera/player_camera_component.h"
#include "game/core/objects/object.h"
#include "game/environment/effects/points_awarded.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/frog/character/character_controls.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/exo_skeleton.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/players/player.h"
#include "game/props/carried/carried_tools.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/save/profiles/profile_kinds.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/vehicles/systems/carried_object_activity.h"
#include "game/weapons/damage/physics_breakable_object.h"
#include "game/weapons/guns/gun_manager.h"

namespace game::zvInteraction {
namespace {

constexpr float kDisplayLift = 0.4f;  ///< Metres above a collected pick-up that its points show.

// The fixed step stands in when no time has passed, so that the divisions in MoveToPosition and
// Move stay finite.
float StepLength() { return Clock::Delta() > 0 ? Clock::Delta() : Clock::kStep; }

}  // namespace

ZV_DESCRIBE(zvCarryItem, "zvInteraction") {
  ZV_FIELDS(OnActivateItem, OnDeactivateItem, aimOnStrafe, exoSkeletonDefinition, useAimDirection, aimDropOffInterval,
            useAutoAttach, holsteredPrefab, canBreakHold, body, relaxSpeedThreshold, accessoryTargetName, canRelax,
            nonRelaxEnabled, isBomb, isFlamable, flame, isGrappleGun, hasActivity, objectActivity, stabilization,
            lerpSpeed);
  ZV_OPERATIONS(StopCarry, UpdateCarriedItem, SetRelaxedPosition, SetHoldPosition, DetachObject, PreExitRagdoll);
}

ZV_DESCRIBE(zvAutoPickupObject, "zvInteraction") {
  ZV_FIELDS(collectionValue, pickUpType, ammoType, pickupDisplay, objectParticle, pickupSoundClip);
}

ZV_DESCRIBE(zvControlledItem, "zvInteraction") {}

Ref<zvFrogCarriedItem> zvCarryItem::Item() {
  if (!item) item = Owner()->Get<zvFrogCarriedItem>();
  return item;
}

Ref<zvFrogData> zvCarryItem::GetFrogData() const { return frogPlayer ? frogPlayer.As<zvFrogData>() : nullptr; }

void zvCarryItem::Started() {
  if (!hasActivity) {
    objectActivity = Owner()->GetInChildren<zvCarriedObjectActivity>();
    if (objectActivity) {
      hasActivity = true;
      LogInfo(" has ACtivity {}", hasActivity);
    }
  }
  if (useAutoAttach && autoAttach) {
    body = Owner()->Get<RigidBody>();
    if (const auto interaction = autoAttach->characterInteraction()) interaction->GrabObject(body);
  }
}

// The steps before the `activated` check run at each call, the rest only while the carry is not
// yet active. FixToFrog calls this when the hold changes and ExitRagdoll after a fall; such calls
// refresh the frog and stop the body without telling the subscribers again.
void zvCarryItem::StartCarry(const Ref<zvFrogPlayer>& frog) {
  if (!checkedCameras) {
    checkedCameras = true;
    overrideCamera = Owner()->GetInChildren<zvPlayerCameraComponent>();
  }
  frogPlayer = frog;
  if (overrideCamera) {
    hasOverrideCamera = true;
    overrideCamera->SetPlayer(frog ? frog->GetPlayer() : nullptr);
  }
  if (body && !body->IsKinematic()) {
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
  }
  if (activated || !frog) return;

  if (isBomb) {
    if (const auto breakable = Owner()->Get<zvPhysicsV2::zvBreakableObject>()) breakable->Initialize();
    if (Item()) item->throwFactor = 1.5f;
  }
  // With these two values JointBroke neither lets go nor clears the ignore flag, so a broken joint
  // does not take this tool from the frog.
  if (isGrappleGun) {
    if (!Item()) item = Owner()->Add<zvFrogCarriedItem>();
    item->allowIgnoreBreakUpdate = false;
    item->ignoreBreakUpdate = true;
  }
  if (isFlamable) {
    if (const auto frogData = GetFrogData()) frogData->SetOnFire(flame);
  }
  const float now = Clock::Now();
  // Puts the last aim far enough back that its hold has run out: with an interval of 2 and a time
  // of 50 it becomes 46, and 50 - 46 is not under 2.
  lastAimTime = now - 2 * aimDropOffInterval;
  pickUpTime = now;
  character = frog->character();
  characterInteraction = frog->characterInteraction();
  exoSkeleton = frog->GetExoSkeleton();
  if (exoSkeletonDefinition && exoSkeleton) {
    if (const auto definition = exoSkeletonDefinition->Get<zvExoSkeleton>()) definition->Clone(*exoSkeleton);
  }
  playerNum = frog->playerNum();
  if (hasActivity && objectActivity) objectActivity->StartCarry();
  // MoveToPosition eases from this point, so it has to start at the tool and not where the last
  // carry ended.
  heldTargetPosition = Owner()->Position();
  body = Owner()->Get<RigidBody>();
  // Without a body the carry stays inactive and the next call repeats the set-up. Subscribers run
  // before `activated` is set, so CanShoot is still false for them.
  if (body) {
    OnActivateItem(frog);
    activated = true;
  }
}

void zvCarryItem::StopCarry() {
  if (body) body->SetDetectCollisions(true);
  if (frogPlayer) OnDeactivateItem(frogPlayer);
  activated = false;
}

void zvCarryItem::PhysicsStep() { UpdateInteractivity(); }

void zvCarryItem::UpdateCarriedItem() {
  if (!activated) return;
  // Clears the last answer, since FixedAiming leaves `canShoot` alone in the FIXED state and when
  // the body or the frog is missing.
  canShoot = false;
  UpdateInteractivity();
}

bool zvCarryItem::HasShooter() const { return Owner()->Get<zvPourItem>() || Owner()->Get<zvSprayItem>(); }

void zvCarryItem::SetRelaxedPosition() {
  if (canRelax && Item()) item->SetRelaxed();
}

void zvCarryItem::SetHoldPosition() {
  if (Item()) item->SetHeld();
}

void zvCarryItem::SetForAutoAttachment(const Ref<zvFrogPlayer>& frog) {
  if (!frog) return;
  autoAttach = frog;
  useAutoAttach = true;
}

// Aims first, then lets the activity use the placement: an accepted interaction starts a hold when
// the placement is free and releases it when it is occupied.
void zvCarryItem::UpdateInteractivity() {
  if (!activated) return;
  FixedAiming();
  if (!hasActivity || !objectActivity || !frogPlayer) return;
  if (!objectActivity->UpdateInteraction(frogPlayer->GetPlayer())) return;
  const Ref<SceneObject> pod = objectActivity->GetPlacementPod();
  const Ref<zvFrogPlacement> placement = pod ? pod->GetInChildren<zvFrogPlacement>() : nullptr;
  if (!placement) return;
  if (!placement->occupied) {
    // Keeps DropObject and ThrowObject from taking the tool out of the hands meanwhile;
    // DetachObject itself does not look at the flag.
    if (Item()) item->throwDisabled = true;
    if (List<Ref<SceneObject>> targets = objectActivity->GetPlacementTargets(); !targets.IsEmpty()) {
      placement->objectsToActivate = std::move(targets);
    }
    placement->overrideFocus = objectActivity->GetOverideCameraFocus();
    placement->useOverrideFocus = static_cast<bool>(placement->overrideFocus);
    pod->SetPosition(Owner()->Position());
    for (const Ref<RigidBody>& podBody : pod->GetAllInChildren<RigidBody>()) {
      podBody->SetKinematic(false);
      podBody->SetVelocity(kZero);
    }
    placement->StartHold(frogPlayer);
  } else {
    if (Item()) item->throwDisabled = false;
    placement->Release();
  }
}

// Works through the cases in order: ragdoll, fixed, aiming, the time just after an aim, then
// relaxed or held. The hold calls come before the steering because they can change
// `usingRelaxedHold`, which decides whether the body is moved at all.
void zvCarryItem::FixedAiming() {
  if (!body) body = Owner()->Get<RigidBody>();
  if (!body || !characterInteraction || !frogPlayer) return;
  const bool hasShooter = HasShooter();
  const Ref<zvPlayer> player = frogPlayer->GetPlayer();
  const bool shoot = player && player->Actions && player->Actions->Shoot.IsHeld();
  const zvFrogMovementState state = frogPlayer->GetMovementState();
  const auto ik = frogPlayer->GetIKController();
  const Ref<SceneObject> lookAt = ik ? ik->lookAtTarget : nullptr;
  const float now = Clock::Now();

  if (state == zvFrogMovementState::RAGDOLL) {
    forceShootPosition = false;
    canShoot = true;
    body->SetDetectCollisions(true);
    // A missing or coinciding target gives the zero vector, as a length near zero cannot be
    // normalised.
    const Vec3 toTarget = lookAt ? lookAt->Position() - Owner()->Position() : kZero;
    stabilization.StabilizeFwd(body, Length(toTarget) < 1e-5f ? kZero : Normalized(toTarget));
    return;
  }
  if (state == zvFrogMovementState::FIXED) {
    body->SetKinematic(true);
    body->SetDetectCollisions(false);
    forceShootPosition = false;
    if (canRelax) SetRelaxedPosition();
    return;
  }

  canShoot = true;
  const bool strafe = character && character->inputState.strafe;
  bool aimByStrafe = false;
  if ((hasShooter && shoot) || (strafe && aimOnStrafe)) {
    hasMovedSinceAim = false;
    forceShootPosition = true;
    SetHoldPosition();
    body->SetKinematic(false);
    lastAimTime = now;
    aimByStrafe = strafe;
  } else {
    forceShootPosition = false;
    const float speed = Length(frogPlayer->GetMovementVelocity());
    if (speed > kMovedSpeed) hasMovedSinceAim = true;
    // Both the interval and a speed above kMovedSpeed are needed before the aim lapses. After an
    // aim at 10 s with an interval of 2, the tool stays up at 11.5 s, and at 13 s too if the frog
    // has not yet gone faster than 5.
    if (now - lastAimTime < aimDropOffInterval || !hasMovedSinceAim) {
      forceShootPosition = nonRelaxEnabled;
      SetHoldPosition();
      body->SetKinematic(false);
    } else {
      forceShootPosition = false;
      // With the default settings, a frog that has moved on lets the tool hang at 3 m/s, and at 1
      // m/s brings it back to the hold point unless it attacks. Where `canRelax` is false,
      // SetRelaxedPosition does nothing.
      if ((speed >= relaxSpeedThreshold && canRelax) || !nonRelaxEnabled || frogPlayer->IsAttacking()) {
        SetRelaxedPosition();
      } else {
        body->SetKinematic(false);
        SetHoldPosition();
      }
    }
  }

  body->SetDetectCollisions(true);
  if (!aimByStrafe || usingRelaxedHold) {
    Ref<SceneObject> target;
    if (forceShootPosition) {
      if (ik) ik->aimFactorTarget = 1;
      target = exoSkeleton ? exoSkeleton->aimPosition : nullptr;
      canShoot = true;
    } else {
      if (ik) ik->aimFactorTarget = 0;
      target = exoSkeleton ? exoSkeleton->holdPosition : nullptr;
    }
    // A relaxed tool follows the hand that AttachToAccessoryTarget makes its parent, so steering
    // it as well would pull it away.
    if (usingRelaxedHold || !target) return;
    MoveToPosition(target->Position(), target->Forward(), target->Up());
  } else {
    if (ik) ik->aimFactorTarget = 1;
    const Ref<SceneObject> aim = exoSkeleton ? exoSkeleton->aimPosition : nullptr;
    if (!aim) return;
    if (useAimDirection && lookAt) aim->LookAt(lookAt->Position(), kUp);
    MoveToPosition(aim->Position(), aim->Forward(), aim->Up());
  }
}

// Eases `heldTargetPosition` towards the point and gives the body the speed that reaches it in one
// step. With `lerpSpeed` 10 and a step of 0.02 the share is 0.2: a point 1 m off shifts the target
// by 0.2 m, which asks 10 m/s of a body that was on the old target. The clamp to 1 keeps a long
// step from overshooting.
void zvCarryItem::MoveToPosition(const Vec3& position, const Vec3& forward, const Vec3& up) {
  if (!body) return;
  const float step = StepLength();
  const float k = Clamp(lerpSpeed * step, 0, 1);
  heldTargetPosition += (position - heldTargetPosition) * k;
  stabilization.Stabilize(body, forward, up);
  body->SetVelocity((heldTargetPosition - body->Position()) / step);
}

void zvCarryItem::Move(const Ref<RigidBody>& target, const Vec3& deltaPosition, const Quat& deltaRotation) {
  if (!target) return;
  if (target->IsKinematic()) {
    const Ref<SceneObject> object = target->Owner();
    object->SetRotation(deltaRotation * object->Rotation());
    object->SetPosition(object->Position() + deltaPosition);
    return;
  }
  target->SetRotation(deltaRotation * target->Rotation());
  target->SetVelocity(deltaPosition / StepLength());
}

void zvCarryItem::DetachObject() {
  if (!canBreakHold) return;
  // FixedAiming stops with the carry, so the raised aim has to be lowered here; StopCarry is
  // reached through the item.
  if (frogPlayer) {
    if (const auto ik = frogPlayer->GetIKController()) ik->aimFactorTarget = 0;
  }
  if (Item()) item->DetachObject();
}

void zvCarryItem::PreExitRagdoll() { Start(PreExitRagdollRoutine()); }

Routine zvCarryItem::PreExitRagdollRoutine() {
  if (!body) co_return;
  // As a kinematic body it cannot be pushed by forces or joints for one physics step. It may be
  // gone after the wait, hence the second test.
  body->SetKinematic(true);
  co_await AfterPhysicsStep();
  if (body) body->SetKinematic(false);
}

void zvAutoPickupObject::CollisionBegan(const Collision& collision) {
  if (isCollected || !collision.body) return;
  if (zvObject::FindzvObjectForBody(collision.body)) LogError("NEED NEW AMMO SYSTEM");
}

void zvAutoPickupObject::AutoPickupObject(const Ref<zvFrogPlayer>& frog) {
  if (!frog) return;
  const std::string key = zvGunManager::GetAmmoString(ammoType);
  const int user = frog->playerNum();
  const int count = zvSaveDataManager::GetInteger(zvSaveDataManager::AMMO, key, user);
  const auto* profile = dynamic_cast<zvSaveProfilevAmmo*>(&zvSaveDataManager::GetSaveProfile(zvSaveDataManager::AMMO));
  // A profile of another kind gives a limit of 0, which a count of 0 already meets, so the pick-up
  // stays where it lies.
  const int limit = profile ? profile->GetLimit(key) : 0;
  if (count >= limit) return;
  isCollected = true;
  zvSaveDataManager::SetInteger(count + collectionValue, zvSaveDataManager::AMMO, key, user);
  const Vec3 position = Owner()->Position();
  if (pickupDisplay) {
    const auto display = Instantiate(pickupDisplay, position + kUp * kDisplayLift, kIdentity);
    if (const auto points = display ? display->GetInChildren<zvPointsAwarded>() : nullptr) {
      points->SetAward(fmt::format("+{}", std::min(limit - count, collectionValue)));
    }
  }
  if (objectParticle) Instantiate(objectParticle, position, Owner()->Rotation());
  if (pickupSoundClip) zvMusicChannelManager::SoundPlayOneTimeSpace(position, pickupSoundClip);
  Destroy(Owner());
}

}  // namespace game::zvInteraction
