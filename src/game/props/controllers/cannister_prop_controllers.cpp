/*
 * Runs two canisters that can be held or worn: one pushes with gas, the other ties balloons. In
 * both, input notes what is wanted and whether the prop is holstered, and the physics step acts on
 * it, using the canister's own body in the hand and the avatar's active controller when worn. The
 * gas canister's Impulse sets the push, spends gas and picks a volume for the hiss, which the late
 * update eases towards. The helium canister counts requests and keeps its ropes oldest first.
 * Spent gas, or one request too many, breaks the canister once.
 */
#include "game/props/controllers/cannister_prop_controllers.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/players/player.h"
#include "game/props/prop_fixing_asset.h"
#include "game/props/prop_item.h"
#include "game/weapons/damage/breakable_object.h"

namespace game {

ZV_DESCRIBE(zvGasCannisterInput, "zvProps") { ZV_FIELDS(thrust, holstered); }
ZV_DESCRIBE(zvGasCannisterPropController, "zvProps") {
  ZV_FIELDS(thrusters, maxThruster, controlTransform, multiplier, forceMultiplier, capacity, currentVolume, fMode,
            deactivated, isExploded);
  ZV_OPERATIONS(Explode);
}
ZV_DESCRIBE(zvHeliumCannisterPropController, "zvProps") {
  ZV_FIELDS(inflate, removeBalloon, attachmentPrefabs, fixlocations, balloonLimit, balloonFixingLimit, addedBalloons,
            isExploded);
  ZV_OPERATIONS(RemoveAllAttachments, Explode);
}

namespace {

Ref<zvAvatarController> ActiveController(const Ref<zvAvatar>& avatar) {
  const auto controllers = avatar ? avatar->controllerManager() : nullptr;
  return controllers ? controllers->activeController : nullptr;
}

/// Breaks the canister's breakable, if it has one.
void Burst(const Component& canister) {
  if (const auto breakable = canister.Owner()->GetInChildren<zvBreakableObject>(Inactive::Include)) {
    breakable->BreakObject();
  }
}

}  // namespace

// The gas canister.

zvGasCannisterInput& zvGasCannisterPropController::input() {
  if (!_input) _input = std::make_shared<zvGasCannisterInput>();
  return *_input;
}

void zvGasCannisterPropController::Init() {
  // A second run would subscribe ProcessPhysics again.
  if (inited) return;
  zvPropController::Init();
  // A volume of 0 stays an empty canister; only a negative one, such as the default -1, is filled
  // to capacity.
  if (currentVolume < 0) currentVolume = capacity;
  if (prop) prop->OnProcessPhysics.Add(this, &Self::ProcessPhysics);
  if (!body) body = Get<RigidBody>();
  audioSource = Get<AudioSource>();
  thrustersActivatedTime = Clock::Now();
  for (const auto& plume : thrusters) {
    if (plume) plume->emitting = false;
  }
  if (!controlTransform) controlTransform = Owner();
}

void zvGasCannisterPropController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  // Held, not pressed: the request is written afresh at each call, so it ends when Jump is let go
  // or the canister is deactivated.
  input().thrust = !deactivated && player->Actions->Jump.IsHeld();
  input().holstered = holstered();
}

void zvGasCannisterPropController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  if (!input().thrust) {
    jumpPower = 0;
    return;
  }
  jumpPower = Impulse();
  if (jumpPower <= 0) return;
  const Vec3 thrust = controlTransform->Up() * (jumpPower * multiplier);
  // Worn, or without a body of its own, the canister pushes through the avatar's controller
  // instead, for kPushSeconds.
  if (!input().holstered && body) {
    body->AddForce(thrust, ForceMode::VelocityChange);
  } else if (const auto controller = ActiveController(avatar)) {
    controller->StartAddingForce(thrust, kPushSeconds, true);
  }
}

// Returns this step's push and charges for it. A push under kLeast is still returned, but costs no
// gas and sends the hiss towards silence.
float zvGasCannisterPropController::Impulse() {
  const float step = Clock::Delta();
  const float impulse = zvThrustBudget::Spend(*this, kBuildUp);
  if (impulse < kLeast) {
    volumeTarget = 0;
    return impulse;
  }
  volumeTarget = Clamp01(impulse);
  // Gas is counted in seconds of full thrust: an impulse of 0.5 over a step of 0.02 s costs 0.01,
  // so 47 lasts 47 s at full strength and 94 s at half.
  currentVolume -= impulse * step;
  if (currentVolume <= 0) {
    currentVolume = 0;
    StopThrusters();
    // StopThrusters returns early when the plumes are already off, so the target is cleared here
    // as well.
    volumeTarget = 0;
    Explode();
  } else {
    // Lifts the quiet end so that a weak thrust is still heard: 0.05 becomes 0.335, 0.5 becomes
    // 0.65 and 1 stays 1.
    volumeTarget = volumeTarget * 0.7f + 0.3f;
  }
  return impulse;
}

void zvGasCannisterPropController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  if (input().holstered && deactivated) {
    // Sitting down deactivates the canister, but a worn one may thrust again if the active
    // controller has a control transform for the jet style.
    if (const auto controller = ActiveController(avatar)) deactivated = !controller->GetControlTransform(kJetStyle);
  }
  const bool stepped = _budget.Rest(*this);
  if (audioSource && audioSource->IsPlaying()) {
    // Closes a tenth of the gap at each late update: with a target of 0, a volume of 1 falls to
    // 0.9, then 0.81, and is under kSilent after 22 updates.
    audioSource->volume += (volumeTarget - audioSource->volume) * kVolumeEasing;
    // A source that is quiet in mid-thrust is left playing, as StartThrusters would not restart it
    // while isThrusting is set.
    if (audioSource->volume < kSilent && !isThrusting) {
      audioSource->volume = 0;
      audioSource->Stop();
    }
  }
  if (stepped) thrustActive = false;
}

void zvGasCannisterPropController::StartThrusters() {
  if (isThrusting) return;
  isThrusting = true;
  if (audioSource && !audioSource->IsPlaying()) {
    audioSource->volume = volumeTarget = 1;
    audioSource->Play();
  }
  for (const auto& plume : thrusters) {
    if (plume) plume->emitting = true;
  }
}

void zvGasCannisterPropController::StopThrusters() {
  if (!isThrusting) return;
  isThrusting = false;
  // The sound is not cut here; ProcessLateUpdate fades it to this target and then stops it.
  volumeTarget = 0;
  for (const auto& plume : thrusters) {
    if (plume) plume->emitting = false;
  }
}

void zvGasCannisterPropController::Explode() {
  // The flag goes up before anything breaks, so a call made during the break returns here.
  if (std::exchange(isExploded, true)) return;
  Burst(*this);
}

void zvGasCannisterPropController::OnEnterSeatedLocation() {
  zvPropController::OnEnterSeatedLocation();
  deactivated = true;
}

void zvGasCannisterPropController::OnExitSeatedLocation() {
  zvPropController::OnExitSeatedLocation();
  deactivated = false;
}

void zvGasCannisterPropController::StartAddingForce(const Vec3& force, const Ref<RigidBody>& target, float time,
                                                    bool useTime, ForceMode mode) {
  constexpr float kNoForce = 1e-5f;
  if (!target) return;
  const float length = Length(force);
  // Keeps the division below from meeting a zero length.
  if (length <= kNoForce) return;
  // A force of (0, 3, 4) has length 5, so the default forceMultiplier of 5 gives a strength of 25
  // along (0, 0.6, 0.8).
  const float strength = length * forceMultiplier;
  const Vec3 direction = force / length;
  if (useTime) {
    zvPhysicsToolBox::GetInstance()->StartAddingForceCommand(target, strength, time, direction);
    LogInfo(" APPLY FORCE {}", target->Owner()->Name());
  } else {
    target->AddForce(direction * strength, mode);
  }
}

// The helium canister.

zvHeliumCannisterInput& zvHeliumCannisterPropController::input() {
  if (!_input) _input = std::make_shared<zvHeliumCannisterInput>();
  return *_input;
}

void zvHeliumCannisterPropController::Init() {
  if (inited) return;
  zvPropController::Init();
  if (!body) body = Get<RigidBody>();
  if (prop) prop->OnProcessPhysics.Add(this, &Self::ProcessPhysics);
}

void zvHeliumCannisterPropController::ProcessPackInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  input().holstered = holstered();
  // A press waits for the next physics step to take it, which may come some frames later.
  if (player->Actions->Stand.WasPressed()) input().remove = true;
  if (player->Actions->Jump.WasPressed()) input().add = true;
}

void zvHeliumCannisterPropController::ProcessPackPhysics(const Ref<zvAvatar>& avatar) {
  // A request is taken down whether or not it succeeds. Removal goes first, so pressing both
  // cannot let go of the balloon just tied.
  if (std::exchange(input().remove, false) && RemoveAttachment()) PlayRemoveSound();
  if (std::exchange(input().add, false) && AddAttachment(avatar)) PlayInflateSound();
}

std::optional<zvAttachmentTarget> zvHeliumCannisterPropController::GetAttachmentTarget(const Ref<zvAvatar>& avatar) {
  Ref<SceneObject> point = fixlocations.IsEmpty() ? Owner() : nullptr;
  Ref<RigidBody> target;
  List<Ref<SceneObject>> fixings;
  if (input().holstered) {
    if (const auto controller = ActiveController(avatar)) {
      target = controller->GetControlBody(kBalloonStyle);
      fixings = controller->GetControlFixings(kBalloonStyle);
      if (!fixings.IsEmpty()) {
        // One index serves lists that may differ in length, so it returns to 0 when this one is
        // too short.
        if (!fixings.HasIndex(currentLocation)) currentLocation = 0;
        point = fixings[currentLocation];
      }
    }
  } else {
    target = body;
    if (!target && prop && prop->fixing) target = prop->fixing->GetTargetBody();
  }
  // Leaves before the index moves, so a failed request does not skip a tie point.
  if (!target) return std::nullopt;

  // Fixings are read before the index moves on, fixlocations after it: from 0, three fixings are
  // used as 0, 1, 2, 0 and three fixlocations as 1, 2, 0, 1.
  ++currentLocation;
  if (!fixings.IsEmpty()) {
    if (!fixings.HasIndex(currentLocation)) currentLocation = 0;
  } else if (!fixlocations.IsEmpty()) {
    if (!fixlocations.HasIndex(currentLocation)) currentLocation = 0;
    point = fixlocations[currentLocation];
  }
  return zvAttachmentTarget{.location = point ? point : Owner(), .rb = target};
}

bool zvHeliumCannisterPropController::AddAttachment(const Ref<zvAvatar>& avatar) {
  const std::optional<zvAttachmentTarget> target = GetAttachmentTarget(avatar);
  if (!target) return false;
  // Counts requests, not balloons: one that yields nothing further down still counts, and letting
  // balloons go takes nothing off.
  ++addedBalloons;
  if (attachments.Count() >= balloonFixingLimit && RemoveAttachment()) PlayRemoveSound();
  // With the default of 30, the 29th request can still tie a balloon; the 30th breaks the canister
  // instead, and later ones stop here too.
  if (addedBalloons >= balloonLimit) {
    Explode();
    return false;
  }
  if (attachmentPrefabs.IsEmpty()) return false;
  const Ref<SceneObject> prefab = attachmentPrefabs[RandomRange(0, attachmentPrefabs.Count())];
  if (!prefab) return false;
  const Ref<SceneObject> made = Instantiate(prefab, target->location->Position(), target->location->Rotation());
  const Ref<zvAttachment> rope = made->GetInChildren<zvAttachment>();
  if (!rope) {
    Destroy(made);
    return false;
  }
  rope->AttachToBody(*target);
  // Added at the end, which keeps the oldest at index 0 for RemoveAttachment.
  attachments.Add(rope);
  return true;
}

void zvHeliumCannisterPropController::CheckAttachments() {
  // Drops ropes that are gone or already released, so that a removal is not spent on one of them.
  attachments.RemoveWhere([](const Ref<zvAttachment>& rope) { return !rope || rope->released; });
}

bool zvHeliumCannisterPropController::RemoveAttachment() {
  CheckAttachments();
  if (attachments.IsEmpty()) return false;
  attachments.RemoveAt(0)->ReleaseAttachment();
  return true;
}

void zvHeliumCannisterPropController::RemoveAllAttachments() {
  CheckAttachments();
  const bool any = !attachments.IsEmpty();
  // Walks a copy, so the loop holds even if a release changes the list.
  for (const auto& rope : List<Ref<zvAttachment>>(attachments)) rope->ReleaseAttachment();
  attachments.Clear();
  if (any) PlayRemoveSound();
}

void zvHeliumCannisterPropController::RetargetAttachments(const Ref<zvPropFixingAsset>& fixing) {
  const Ref<SceneObject> point = fixlocations.IsEmpty() ? nullptr : fixlocations.First();
  // With neither a body nor an assembler on the fixing, the balloons are let go instead of
  // retargeted.
  if ((!fixing || !fixing->assembler) && !body) return RemoveAllAttachments();
  CheckAttachments();
  for (const auto& rope : attachments) rope->ResetTarget({.location = point, .rb = body});
}

void zvHeliumCannisterPropController::Explode() {
  if (std::exchange(isExploded, true)) return;
  Burst(*this);
}

void zvHeliumCannisterPropController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  zvPropController::OnAttachProp(fixing);
  // Refreshed at once, so a physics step before the next input does not act on the old answer.
  input().holstered = holstered();
}

void zvHeliumCannisterPropController::OnReleaseProp() {
  input().remove = input().add = false;
  zvPropController::OnReleaseProp();
  RemoveAllAttachments();
}

void zvHeliumCannisterPropController::OnEnterSeatedLocation() {
  // Presses not yet taken are dropped, so no later physics step ties a balloon on their account.
  input().remove = input().add = false;
  RemoveAllAttachments();
}

void zvHeliumCannisterPropController::PlayInflateSound() {
  if (inflate.IsEmpty()) return;
  const Ref<AudioClip> clip = inflate[RandomRange(0, inflate.Count())];
  if (clip) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), clip, kInflateVolume, 1);
}

void zvHeliumCannisterPropController::PlayRemoveSound() {
  if (removeBalloon.IsEmpty()) return;
  const Ref<AudioClip> clip = removeBalloon[RandomRange(0, removeBalloon.Count())];
  if (clip) {
    zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), clip, kRemoveVolume,
                                                 RandomRange(kLeastPitch, kMostPitch));
  }
}

}  // namespace game
