/*
 * Answers what the rest of the game asks of a frog and passes its commands on to the parts that do
 * the work. Getters look the parts up among the children and cache them, so a query first fetches
 * its part and falls back to false, zero or null without one. Lock and release go to the character
 * first and then to the ragdoll. Interface calls end at a UI camera as named layers, and back
 * packs are accessories looked up by slot and id. Pack updates turn an impulse into a force on the
 * ragdoll.
 */
#include "game/frog/player/frog_player.h"

#include <algorithm>
#include <array>

#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_manager.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/environment/effects/fly_pack.h"
#include "game/environment/effects/frog_camera_effects.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/character_animation_frog.h"
#include "game/frog/character/character_controls.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/exo_skeleton.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/costume/costume_manager.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_system.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/mechanics/physics/balloons.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/carried/carry_item.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/props/carried/holster_target.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"
#include "game/weapons/damage/physics_breakable_object.h"
#include "game/weapons/packs/ammo_manager.h"
#include "game/weapons/packs/back_packs.h"

namespace game {

ZV_DESCRIBE(zvFrogPlayer, "zvCharacter") {
  ZV_FIELDS(_playerNum, use2DControls, isNPC, usePathFinding, zombieEnabled, isCop, isMime, disableRide, threeDSounds,
            twoDSounds, frogCustomizer, startPlacement, veryFirstStartPlacement, scales, scaleJumpForce,
            waitForActivation, frogScale, loadSystem, allowRagdoll);
  ZV_OPERATIONS(ActivateControls, DeactivateControls, ActivateCamera, DeactivateCamera, DeactivatePlayer, DropFrogs,
                DropObjects, DropAllObjects, DropNonRelaxObjects, DropWeapon, ForceShoot, ReleasePlayer, UpdateMaterial,
                RequestFrogUI, OpenPhone, HidePhone, RemoveBackPacks, AddJetPack, AddBalloonPack, AddFlyPack,
                RemoveAllBalloons);
}

namespace {

constexpr std::string_view kBackTarget = "backTarget";
constexpr std::string_view kHatTarget = "hatTarget";
constexpr std::string_view kFaceTarget = "faceTarget";
constexpr std::string_view kJetPack = "bobajetpac";
constexpr std::string_view kBalloonPack = "balloonjetpac";
constexpr std::string_view kFlyPack = "flypac";
// Any one of these ids in the hat slot makes HasSpaceHelmet true, so a new helmet has to be added
// here to count.
constexpr std::array kSpaceHelmets = {"spacehelmet",  "bobahelmet", "spacecathead",
                                      "flyheadspace", "poophead",   "saturnhead"};
constexpr std::array kPilotHats = {"pilothat", "pilothatbloody"};
constexpr std::array kFaceMasks = {"facemask",           "facemask_blue", "facemask_green",   "facemask_pig",
                                   "facemask_becareful", "facemask_fart", "facemask_stayback"};
// Outfits that cover the head as a helmet does.
constexpr std::array kSpaceHelmetOutfits = {"satun", "satan",   "zoidberg", "pim",       "darth",
                                            "liono", "monarch", "quorvy",   "wolverine", "tov"};
// Compared with the active scene's name in UpdateMaterial by exact match, so the two spellings
// have to stay the same.
constexpr std::string_view kFlightSchool = "Zubrel_VoverizShire_FlightSchool";
constexpr float kBoostFactor = 1.8f;
constexpr float kPackForce = 5;            // Newtons for each unit of impulse.
constexpr float kNoFrogDistance = 100000;  // Metres.

// Stops at the first id that the slot holds. The slot matters: a face mask id is not found when
// the hat slot is asked for it.
template <size_t kCount>
bool WearsAny(zvAccessoriesManager& manager, std::string_view slot, const std::array<const char*, kCount>& ids) {
  return std::ranges::any_of(ids, [&](const char* id) { return manager.HasAccessory(slot, id); });
}

}  // namespace

int zvFrogPlayer::playerNum() { return HasPlayer() ? player->identity : _playerNum; }

void zvFrogPlayer::SetPlayerNum(int number) {
  if (HasPlayer()) {
    player->identity = number;
  } else {
    _playerNum = number;
  }
}

// The search begins at the parent, so a frog on the given object itself is not found. The nearest
// frog above wins, and null comes back for a null object or when the root is passed.
Ref<zvFrogPlayer> zvFrogPlayer::ScanUpwardForFrogPlayer(const Ref<SceneObject>& transform) {
  for (Ref<SceneObject> above = transform ? transform->Parent() : nullptr; above; above = above->Parent()) {
    if (const auto found = above->Get<zvFrogPlayer>()) return found;
  }
  return nullptr;
}

// The method is virtual, and HasPlayer, the phone calls and the camera component all go through
// it, so an override changes the answer of each of them.
Ref<zvPlayer> zvFrogPlayer::GetPlayer() { return zvPlayerManagement::GetUniversalPlayer(); }

Ref<SceneObject> zvFrogPlayer::GetFollowCameraTransform() {
  const auto component = GetCameraComponent();
  return component ? component->GetCameraTransform() : nullptr;
}

// The parts.

Ref<zvCharacterRagdollFrog> zvFrogPlayer::character() { return FindPart(_character); }
Ref<zvCharacterInteraction> zvFrogPlayer::characterInteraction() { return FindPart(_characterInteraction); }
Ref<zvCharacterAnimationFrog> zvFrogPlayer::characterAnimation() { return FindPart(_characterAnimation); }
Ref<zvFrogPlayer::zvRagdollController> zvFrogPlayer::ragdollController() { return FindPart(_ragdollController); }
void zvFrogPlayer::SetRagdollController(const Ref<zvRagdollController>& part) { _ragdollController = part; }
Ref<zvFollowCamera> zvFrogPlayer::followCamera() { return FindPart(_followCamera); }
Ref<zvExoSkeleton> zvFrogPlayer::exoSkeleton() { return FindPart(_exoSkeleton); }

// A live cache returns at once, so init runs only when the manager is looked up or made anew. A
// player number that changes later does not reach the manager from here. With no manager among the
// children and no live FrogSystem the result is null, and the next call tries again.
Ref<zvAccessoriesManager> zvFrogPlayer::accessoriesManager() {
  if (IsLive(_accessoriesManager)) return _accessoriesManager;
  _accessoriesManager = GetInChildren<zvAccessoriesManager>();
  if (!_accessoriesManager && IsLive(frog)) _accessoriesManager = frog->Owner()->Add<zvAccessoriesManager>();
  if (_accessoriesManager) _accessoriesManager->init(playerNum());
  return _accessoriesManager;
}

Ref<zvAmmoManager> zvFrogPlayer::ammoManager() {
  if (IsLive(_ammoManager)) return _ammoManager;
  _ammoManager = GetInChildren<zvAmmoManager>();
  if (!_ammoManager && IsLive(frog)) _ammoManager = frog->Owner()->Add<zvAmmoManager>();
  // The manager needs its way back to this frog, whether it was found or has just been added, so
  // the link is set after both cases.
  if (_ammoManager) _ammoManager->frog = this;
  return _ammoManager;
}

// State.

bool zvFrogPlayer::IsLocked() {
  const auto body = character();
  return body && body->IKOverride;
}

// A killed frog counts as not submerged, wherever its ragdoll lies.
bool zvFrogPlayer::IsSubmerged() {
  const auto ragdoll = ragdollController();
  return !isKilled && ragdoll && ragdoll->IsSubmerged();
}

// A seat stays occupied through its cool-down, so this can hold for 2 s or more after the last
// passenger was let go.
bool zvFrogPlayer::HasPeople() {
  return std::ranges::any_of(GetAllInChildren<zvFrogPlacement>(), [](const auto& seat) { return seat->occupied; });
}

// A selected object counts even with full hands, while one that is merely detected counts only
// with free hands. A locked frog senses nothing.
bool zvFrogPlayer::CanSenseObject() {
  if (IsLocked()) return false;
  const auto interaction = characterInteraction();
  return interaction && (interaction->hasSelectionObject || (interaction->objectDetected && !interaction->IsHolding()));
}

bool zvFrogPlayer::IsHoldingSomething() {
  const auto interaction = characterInteraction();
  return interaction && interaction->IsHolding();
}

// The name has to match the carried object's name exactly, so a renamed prefab is no longer
// recognised by IsHoldingCookie or IsHoldingTV.
bool zvFrogPlayer::IsHoldingNamed(std::string_view name) {
  if (!IsHoldingSomething()) return false;
  const auto carried = characterInteraction()->GetCarriedObject();
  return carried && carried->Name() == name;
}

bool zvFrogPlayer::IsHasHat() {
  const auto interaction = characterInteraction();
  return interaction && interaction->HasHat();
}

bool zvFrogPlayer::IsAttacking() {
  const auto animation = characterAnimation();
  return animation && animation->IsAttacking();
}

bool zvFrogPlayer::PhoneIsOpen() {
  const auto camera = zvUICameraManager::PlayerUICamera(GetPlayer());
  return camera && camera->IsRenderingLayer("phone");
}

// The query itself ends the boost. After SpeedUp(5) at 100 s it gives 1.8 until just before 105 s;
// the first call from then on clears useSpeedUp and gives 1.
float zvFrogPlayer::GetSpeedAmplify() {
  if (useSpeedUp && Clock::Now() - speedUpTime < speedUpDuration) return kBoostFactor;
  useSpeedUp = false;
  return 1;
}

// A new boost replaces the running one and does not add to it. With 5 s begun at 100 s, a call for
// 1 s at 103 s ends the boost at 104 s instead of 105 s.
void zvFrogPlayer::SpeedUp(float seconds) {
  speedUpTime = Clock::Now();
  useSpeedUp = true;
  speedUpDuration = seconds;
}

// Limp is tested before locked, so a frog that is both reports the speed of its ragdoll. A locked
// frog that is not limp reports zero, even when the placement that holds it moves.
Vec3 zvFrogPlayer::GetMovementVelocity() {
  const auto ragdoll = ragdollController();
  if (ragdoll && ragdoll->IsRagdoll()) {
    const auto body = ragdoll->GetParentBody();
    return body ? body->Velocity() : kZero;
  }
  if (IsLocked()) return kZero;
  const auto body = character();
  return body ? body->GetPhysicalVelocity() : kZero;
}

// While the ragdoll is limp or held it is what marks the frog's place, so its target is used then.
// Otherwise the character's object serves, and without a character the object of this component.
Ref<SceneObject> zvFrogPlayer::GetFTransform() {
  const auto ragdoll = ragdollController();
  if (ragdoll && (ragdoll->IsRagdoll() || ragdoll->IsHeld())) return ragdoll->GetTargetTransform();
  const auto body = character();
  return body ? body->Owner() : Owner();
}

Vec3 zvFrogPlayer::GetSoundLocation() { return GetFTransform()->Position(); }

float zvFrogPlayer::DistanceToFrog(const Ref<zvFrogData>& other) {
  return other ? Distance(GetLocation(), other->GetLocation()) : kNoFrogDistance;
}

Ref<zvCameraComponent> zvFrogPlayer::GetCameraComponent() {
  return zvCameraManager::GetCameraComponentToPlayer(GetPlayer());
}

Ref<SceneObject> zvFrogPlayer::GetCameraLookAtTransform() {
  const auto ragdoll = ragdollController();
  return ragdoll && ragdoll->headLimb ? ragdoll->headLimb->Owner() : nullptr;
}

// Commands.

void zvFrogPlayer::BeginOverrideEffect(const Ref<zvFrogOverrideCameraRenderEffect>& effect) {
  // There is one slot and no stack: a second effect replaces the first, and EndOverrideEffect then
  // switches off whichever is set. The reference is kept after the end, so hasOverrideEffect
  // decides whether it counts.
  overrideEffect = effect;
  hasOverrideEffect = true;
}

// SetScopeFactor does nothing in this class, so a grip has an effect only where a derived class
// overrides it. A null grip leaves the scope factor as it was.
void zvFrogPlayer::SetGrip(const Ref<zvCameraGrip>& grip) {
  if (grip) SetScopeFactor(grip->scopeFactor);
}

bool zvFrogPlayer::CanHolsterItem() {
  bool can = false;
  if (IsHoldingSomething()) {
    const auto carried = characterInteraction()->GetCarriedObject();
    const auto item = carried ? carried->Get<zvCarryItem>() : nullptr;
    // Full hands without a carried object to inspect count as yes; a carried object needs a
    // zvCarryItem with a holstered prefab.
    can = !carried || (item && item->holsteredPrefab);
  }
  // An item already in the holster is enough by itself, so a frog with empty hands still gets
  // true. This tests the cached target only; the search among the children is left to HolsterItem.
  if (IsLive(holsterTarget)) can = can || holsterTarget->hasItemHolstered;
  return can;
}

bool zvFrogPlayer::HolsterItem(const Ref<SceneObject>& item, int ammo, float lastShotTime, int gunId) {
  if (PhoneIsOpen()) return false;
  if (!IsLive(holsterTarget)) holsterTarget = GetInChildren<zvHolsterTarget>();
  if (!holsterTarget) return false;
  // Both refusals come before this line, so a failed call leaves the hands as they were. Ammo,
  // shot time and gun id are written before AttachObject so that they are in place when the item
  // arrives.
  DropObjects();
  holsterTarget->storedAmmo = ammo;
  holsterTarget->lastShotTime = lastShotTime;
  holsterTarget->gunId = gunId;
  holsterTarget->AttachObject(item);
  return true;
}

void zvFrogPlayer::DropFrogs() {
  if (const auto interaction = characterInteraction()) interaction->DropCarriedFrogs();
}

void zvFrogPlayer::DropObjects() {
  if (const auto interaction = characterInteraction()) interaction->DropCarriedObjects();
}

void zvFrogPlayer::DropAllObjects() {
  DropFrogs();
  if (const auto interaction = characterInteraction()) interaction->DropAllObjects();
}

// Carried frogs are dropped here too; the sparing of relax objects applies only to what the
// interaction drops afterwards.
void zvFrogPlayer::DropNonRelaxObjects() {
  DropFrogs();
  if (const auto interaction = characterInteraction()) interaction->DropNonRelaxObjects();
}

void zvFrogPlayer::DropWeapon() {
  if (const auto ammo = ammoManager()) ammo->DropWeapon();
}

void zvFrogPlayer::ForceShoot() {
  if (IsHoldingSomething()) characterInteraction()->ForceShoot();
}

// The hands are cleared before the animation starts. The time stamp makes the controls look as if
// a direction key had been pressed just now.
void zvFrogPlayer::PlayExpression(int id, bool replaceSaved) {
  DropNonRelaxObjects();
  if (IsLive(frog) && frog->fControls) frog->fControls->lastKeyDirectionalPressTime = Clock::Now();
  if (const auto animation = characterAnimation()) animation->PlayExpression(id, replaceSaved);
}

// This only raises a flag on the placement that holds the frog; the placement carries out the
// release itself. Outside the PLACEMENT state, or without a placement, the call does nothing.
void zvFrogPlayer::ReleasePlayer() {
  const auto ragdoll = ragdollController();
  if (ragdoll && ragdoll->ragdollState == zvCharacterV2::RAGDOLL_STATE::PLACEMENT && ragdoll->frogFrame) {
    ragdoll->frogFrame->releaseCommandIssued = true;
  }
}

// Every breakable object among the children is broken before either part is locked. The character
// and the ragdoll must both get the same placement, since each holds its own side of the lock.
void zvFrogPlayer::LockFrogToTarget(const Ref<zvFrogPlacement>& placement, bool immediate) {
  for (const auto& breakable : GetAllInChildren<zvPhysicsV2::zvBreakableObject>()) breakable->BreakObject();
  if (const auto body = character()) body->LockFrogToTarget(placement);
  if (const auto ragdoll = ragdollController()) ragdoll->LockFrogToTarget(placement, immediate);
}

// Camera and interaction are switched on whatever they were before, so a DeactivatePlayer made
// during the hold does not outlast it.
void zvFrogPlayer::ReleaseHold(const ExitStyle& style) {
  cameraEnabled = true;
  interactionEnabled = true;
  if (const auto body = character()) body->ReleaseHold(style);
  if (const auto ragdoll = ragdollController()) ragdoll->ReleaseHold(style);
}

// Uses the customizer only if it is already known and does not look for one; UpdateMaterial is
// what fills that field.
void zvFrogPlayer::CheckRenderMaterial() {
  if (!IsLive(frogCustomizer)) return;
  if (zvCostumeManager::IsSubstance(playerNum())) {
    frogCustomizer->SetDefaultMaterial();
  } else {
    frogCustomizer->SetUniqueMaterial(zvCostumeManager::GetMaterial(playerNum()));
  }
}

void zvFrogPlayer::UpdateMaterial() {
  if (isBuilding) return;
  // The flag turns away a call that comes back in while accessories are being put on. It is
  // cleared only at the end, so an early return added in between would block every later update.
  isBuilding = true;
  if (isCop) {
    zvCostumeManager::SetNPCAccessory("nypdhat", this);
    zvCostumeManager::SetNPCAccessory("sunglasses", this);
  }
  if (isMime) zvCostumeManager::SetNPCAccessory("beret", this);
  // An NPC gets its fixed accessories above and nothing from the player's costume.
  if (!isNPC) {
    if (!IsLive(frogCustomizer)) frogCustomizer = GetInChildren<zvFrogCustomizer>();
    zvCostumeManager::StartAccessories(playerNum());
    if (frogCustomizer) frogCustomizer->SetUniqueMaterial(zvCostumeManager::GetMaterial(playerNum()));
    // Runs after StartAccessories, so that a jet or balloon pack put on there comes off again in
    // this scene.
    if (zvSceneNavigator::ActiveSceneName() == kFlightSchool) RemoveBackPacks();
  }
  isBuilding = false;
}

// Interface layers.

Ref<zvUICamera> zvFrogPlayer::PlayerUICamera() { return player ? zvUICameraManager::PlayerUICamera(player) : nullptr; }

// The layer id has to stay the same as in HideAmmoUI, or the layer could no longer be closed.
void zvFrogPlayer::UpdateAmmoUI(std::shared_ptr<zvUIAmmoLayerData> data) {
  if (const auto camera = PlayerUICamera()) camera->UpdateUILayer("ammoIOS", std::move(data));
}

void zvFrogPlayer::UpdateChallengeUI(std::shared_ptr<zvUITimeLayerData> data) {
  if (const auto camera = PlayerUICamera()) camera->UpdateUILayer("challenge", std::move(data));
}

void zvFrogPlayer::CloseUI(std::string_view layerId) {
  if (const auto camera = PlayerUICamera()) camera->RemoveUILayer(layerId);
}

void zvFrogPlayer::RequestFrogUI() {
  if (const auto camera = PlayerUICamera()) camera->UpdateUILayer("touchdevice", MakeLayerData(GetPlayer()));
}

// PhoneIsOpen and HidePhone use the same layer id, and HolsterItem refuses while that layer is
// rendered.
void zvFrogPlayer::OpenPhone() {
  const auto camera = zvUICameraManager::PlayerUICamera(GetPlayer());
  if (!camera) return;
  const auto data = MakeLayerData<zvUIvOSLayerData>(GetPlayer());
  data->application = "homepageIOS";
  camera->UpdateUILayer("phone", data);
}

void zvFrogPlayer::HidePhone() {
  if (const auto camera = zvUICameraManager::PlayerUICamera(GetPlayer())) camera->RemoveUILayer("phone");
}

void zvFrogPlayer::WarnControllerDisconnected() {
  constexpr float kWarningSeconds = 10;
  NewPlayerMessage("WARNING", "Controller Device Disconnected ....", true, kWarningSeconds);
}

// Builds its own data because NewPlayerMessage has no way to set a mood. Both write to the layer
// "message".
void zvFrogPlayer::WarnNewControllerConnected() {
  const auto camera = PlayerUICamera();
  if (!camera) return;
  const auto data = MakeLayerData<zvUIGameMessageLayerData>(player);
  data->header = "UPDATE";
  data->message = "New Device Connected";
  data->mood = "reward";
  data->timed = true;
  data->duration = 5;
  camera->UpdateUILayer("message", data);
}

void zvFrogPlayer::NewPlayerMessage(std::string_view header, std::string_view message, bool timed, float duration) {
  const auto camera = PlayerUICamera();
  if (!camera) return;
  const auto data = MakeLayerData<zvUIGameMessageLayerData>(player);
  data->header = header;
  data->message = message;
  data->timed = timed;
  data->duration = duration;
  camera->UpdateUILayer("message", data);
}

// Back packs and accessories.

bool zvFrogPlayer::HasBackPack(std::string_view id) {
  const auto manager = accessoriesManager();
  return manager && manager->HasAccessory(kBackTarget, id);
}

// HasBackPack is true only with a manager, which is why the second fetch is used without a test.
void zvFrogPlayer::RemoveBackPack(std::string_view id) {
  if (HasBackPack(id)) accessoriesManager()->RemoveAccessory(kBackTarget, id);
}

// A pack that is not unlocked for this player, or that has no profile, is left out silently;
// callers that need to know can ask HasBackPack afterwards.
void zvFrogPlayer::AddBackPack(std::string_view id) {
  const auto manager = accessoriesManager();
  if (!manager || !zvCostumeManager::CheckAccessoryUnlocked(id, playerNum())) return;
  if (const auto profile = zvCostumeManager::GetAccessoryProfileByName(id)) manager->AddAccessory(*profile);
}

bool zvFrogPlayer::HasJetPack() { return HasBackPack(kJetPack); }
bool zvFrogPlayer::HasBalloonPack() { return HasBackPack(kBalloonPack); }
bool zvFrogPlayer::HasFlyPack() { return HasBackPack(kFlyPack); }
void zvFrogPlayer::RemoveJetPack() { RemoveBackPack(kJetPack); }
void zvFrogPlayer::RemoveBalloonPack() { RemoveBackPack(kBalloonPack); }
void zvFrogPlayer::RemoveFlyPack() { RemoveBackPack(kFlyPack); }
void zvFrogPlayer::AddJetPack() { AddBackPack(kJetPack); }
void zvFrogPlayer::AddBalloonPack() { AddBackPack(kBalloonPack); }
void zvFrogPlayer::AddFlyPack() { AddBackPack(kFlyPack); }

// The fly pack stays on; it has its own RemoveFlyPack.
void zvFrogPlayer::RemoveBackPacks() {
  RemoveJetPack();
  RemoveBalloonPack();
}

// The hat slot is asked first, then the outfit saved for this player number. With "darth" saved
// the answer is true even without a hat. Without a manager it is false before the outfit is read.
bool zvFrogPlayer::HasSpaceHelmet() {
  const auto manager = accessoriesManager();
  if (!manager) return false;
  if (WearsAny(*manager, kHatTarget, kSpaceHelmets)) return true;
  const std::string outfit = zvSaveDataManager::GetString(zvSaveDataManager::COSTUME, "outfit", playerNum());
  return std::ranges::find(kSpaceHelmetOutfits, outfit) != kSpaceHelmetOutfits.end();
}

bool zvFrogPlayer::HasPilotHat() {
  const auto manager = accessoriesManager();
  return manager && WearsAny(*manager, kHatTarget, kPilotHats);
}

bool zvFrogPlayer::HasFaceMask() {
  const auto manager = accessoriesManager();
  return manager && WearsAny(*manager, kFaceTarget, kFaceMasks);
}

void zvFrogPlayer::UpdateJetPack() {
  if (!HasJetPack()) return;
  if (!IsLive(jetPack)) jetPack = GetInChildren<zvJetPack>();
  if (!jetPack) return;
  // The pack is updated even when no ragdoll is there to push. An impulse of 2 gives 2 * 5 = 10 N
  // along the pack's own up, so the push tilts with the pack; zero or less gives none.
  const float impulse = jetPack->UpdateImpulse(this);
  const auto ragdoll = ragdollController();
  if (impulse > 0 && ragdoll) ragdoll->AddForce(jetPack->Owner()->Up() * (impulse * kPackForce));
}

// Works like UpdateJetPack, but the direction comes from the pack's GetVector. The player's input
// reaches the pack separately, through UpdateFlyPackPlayer.
void zvFrogPlayer::UpdateFlyPack() {
  if (!HasFlyPack()) return;
  if (!IsLive(flyPack)) flyPack = GetInChildren<zvFlyPack>();
  if (!flyPack) return;
  const float impulse = flyPack->UpdateImpulse();
  const auto ragdoll = ragdollController();
  if (impulse > 0 && ragdoll) ragdoll->AddForce(flyPack->GetVector() * (impulse * kPackForce));
}

void zvFrogPlayer::UpdateFlyPackPlayer(const Ref<zvPlayer>& controls) {
  if (!HasFlyPack()) return;
  if (!IsLive(flyPack)) flyPack = GetInChildren<zvFlyPack>();
  if (flyPack) flyPack->UpdateControls(controls);
}

void zvFrogPlayer::BalloonPackAddBalloon() {
  // A frog under another frog's control hands the balloon to the frog in control.
  Ref<zvFrogPlayer> holder = this;
  // If A was an NPC under B, and B was one under C, the balloon goes to C. A frog that is its own
  // parent stops the walk at once. Two frogs that control each other swap for 16 steps, which ends
  // at the frog that began.
  for (int step = 0; holder->wasNPC && holder->parentFrog && holder->parentFrog != holder; ++step) {
    constexpr int kMostSteps = 16;  // A ring of frogs that control each other ends here.
    if (step == kMostSteps) break;
    holder = holder->parentFrog;
  }
  if (!holder->HasBalloonPack()) return;
  // From here on the pack, its cache and the frog passed along are all the holder's, not this
  // frog's.
  if (!IsLive(holder->balloonPack)) holder->balloonPack = holder->GetInChildren<zvBalloonPack>();
  if (holder->balloonPack) holder->balloonPack->AddBalloon(holder);
}

void zvFrogPlayer::BalloonPackRemoveBalloon() {
  if (!HasBalloonPack()) return;
  if (!IsLive(balloonPack)) balloonPack = GetInChildren<zvBalloonPack>();
  if (balloonPack) balloonPack->RemoveBalloon(this);
}

// Searches afresh and does not ask HasBalloonPack, so a pack object still among the children is
// emptied even when the accessory is no longer listed. Balloons tied to fixings elsewhere on the
// frog go as well.
void zvFrogPlayer::RemoveAllBalloons() {
  if (const auto pack = GetInChildren<zvBalloonPack>()) pack->RemoveAllBalloons();
  for (const auto& fixing : GetAllInChildren<zvBalloonFixing>()) {
    if (fixing->HasConnectedBalloons()) fixing->RemoveAllBalloons();
  }
}

}  // namespace game
