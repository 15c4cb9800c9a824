/*
 * Runs a frog's life from activation through seats, limpness, fire, lack of air and death, back to
 * its start placement. Activation registers the frog, finds or builds its FrogSystem, binds the
 * player parts and then starts it; the other methods reach the controls, ragdoll and camera
 * through that system. The flags isKilled, isDoneFor and isNPC steer nearly everything: the first
 * two stop the frame work, and the third decides on tags, camera and interface. Slow endings are
 * routines that test or set a flag, so that a repeated call does not run them twice.
 */
#include "game/frog/player/frog_data.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "game/activities/item_collection_reward.h"
#include "game/camera/camera_component.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/environment/effects/fire_starter.h"
#include "game/environment/effects/terrain_trail.h"
#include "game/environment/sound/frog_sound_player.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/character_controls.h"
#include "game/frog/character/character_interaction.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/costume/accessories_manager.h"
#include "game/frog/player/frog_manager.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_system.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/mechanics/physics/physics_body_manager.h"
#include "game/mechanics/travel/mystery_toilet.h"
#include "game/npc/town/npc_costume_organizor.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/npc/wildlife/shark_controller.h"
#include "game/phone/map/frog_tracking_manager.h"
#include "game/phone/map/moon_safe_zone.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/players/player_spawn_set.h"
#include "game/props/carried/carry_item.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/props/carried/holster_target.h"
#include "game/props/carried/item_placement.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"
#include "game/weapons/packs/ammo_manager.h"

namespace game {

using zvCharacterV2::RAGDOLL_STATE;
using zvDepreciated::zvFrogManager;

ZV_DESCRIBE(zvFrogData, "zvCharacter") {
  ZV_FIELDS(pixelFrog, chaseSpeed, deathLimit);
  ZV_OPERATIONS(AwakenFrog, AwakenNPC, ActivateFrog, MagicActivateFrog, RespawnPlayer, DeleteFrogData, ForceKill,
                KillFrogExplode, AttemptSuicide, TakeHit, FixToStartPosition, ResetFrog, RespawnFrog, RespawnToStart,
                ResetToStart, AwaitReset, ForceBall, ActivatePlayerControl, DeactivatePlayerControl, ThroughToilet,
                EscapeShark, EndBurning, OutOfAir, SuspendCharacter);
}

namespace {

constexpr std::string_view kHalloween = "Zubrel_VoverizShire_Halloween";
constexpr std::array<std::string_view, 2> kMoonScenes = {"Zubrel_Moon", "Zubrel_Moon_pocket"};
constexpr float kUnstickSeconds = 3;
constexpr float kNPCDestroySeconds = 30;
constexpr float kAutoResetSeconds = 5;
constexpr int kAutoResetFrameEnds = 4;
constexpr float kBurnSeconds = 5;
constexpr float kBurnLimpFraction = 0.8f;  // Of the burn, from which the frog goes limp every frame.
constexpr float kBurnBoostSeconds = 3;
// The head starts at scale 1 and passes the burst scale after three seconds, as 1 + 0.3 * 3 = 1.9.
constexpr float kHeadGrowthPerSecond = 0.3f;
constexpr float kHeadBurstScale = 1.9f;

struct SoundSets {
  std::string_view system, threeD, twoD;
};
constexpr std::array kSoundSets = {
    SoundSets{zvFrogPlayer::kFrogSystem, "frogs/sounds/_FrogSounds_3D", "frogs/sounds/_FrogSounds_2D"},
    SoundSets{zvFrogPlayer::kPigSystem, "pigs/sounds/_PigSounds_3D", "pigs/sounds/_PigSounds_2D"},
    SoundSets{zvFrogPlayer::kTinyPigSystem, "pigs/sounds/_PigSounds_3D", "pigs/sounds/_PigSounds_2D"},
};

bool JumpWasPressed(const Ref<zvPlayer>& player) {
  return player && player->Actions && player->Actions->Jump.WasPressed();
}

}  // namespace

// The search begins at the parent, so a zvFrogData on the given object itself is not returned.
Ref<zvFrogData> zvFrogData::ScanUpwardForFrogData(const Ref<SceneObject>& transform) {
  for (Ref<SceneObject> above = transform ? transform->Parent() : nullptr; above; above = above->Parent()) {
    if (const auto found = above->Get<zvFrogData>()) return found;
  }
  return nullptr;
}

// The slots.

void zvFrogData::SetScopeFactor(float factor) {
  if (const auto camera = followCamera()) camera->scopeFactor = factor;
}

Ref<zvPlayer> zvFrogData::GetPlayer() { return player ? player : zvPlayerManagement::GetUniversalPlayer(); }

// An empty player clears the slot but leaves the frog's player number as it was.
void zvFrogData::SetPlayer(const Ref<zvPlayer>& newPlayer) {
  player = newPlayer;
  if (newPlayer) SetPlayerNum(newPlayer->identity);
}

// The placement is looked up on the spawn position's own object and becomes both the current and
// the very first start. Clearing waitForActivation before AwakenFrog makes the frog start at once
// instead of waiting for a jump.
void zvFrogData::SetSpawnPosition(const Ref<zvPlayerSpawnPosition>& position) {
  playerSpawnPosition = position;
  if (position) startPlacement = veryFirstStartPlacement = position->Get<zvFrogPlacement>();
  waitForActivation = false;
  AwakenFrog();
}

void zvFrogData::AwakenNPC() {
  isNPC = true;
  waitForActivation = false;
  AwakenFrog();
}

void zvFrogData::AttemptSuicide() {
  if (IsLocked()) GoLimp(0.0f);
  KillFrog(false);
}

// A dead frog stays at the place recorded by KillFrog, whatever its body does afterwards. The
// override counts only while the frog is locked: the first call that finds it unlocked drops the
// flag, and SetSoundTransformOverride must be called again for the next seat.
Vec3 zvFrogData::GetLocation() {
  if (isKilled) {
    frogLocation = killedPosition;
    return frogLocation;
  }
  const bool locked = IsLocked();
  if (!locked) useSoundTransformOverride = false;
  if (locked && useSoundTransformOverride && soundTransformOverride) {
    frogLocation = soundTransformOverride->Position();
  } else {
    frogLocation = GetSoundLocation();
  }
  return frogLocation;
}

Ref<SceneObject> zvFrogData::GetFollowCameraTransform() {
  if (const auto transform = zvFrogPlayer::GetFollowCameraTransform()) return transform;
  const auto camera = followCamera();
  return camera ? camera->Owner() : nullptr;
}

// The lock is tested first, so a frog that dies in a seat still reports FIXED; GetHoldState puts
// death first instead.
zvFrogMovementState zvFrogData::GetMovementState() {
  if (IsLocked()) return zvFrogMovementState::FIXED;
  if (isDoneFor || isKilled) return zvFrogMovementState::DONEFOR;
  const auto ragdoll = ragdollController();
  return ragdoll && ragdoll->IsRagdoll() ? zvFrogMovementState::RAGDOLL : zvFrogMovementState::WALKING;
}

// The order ranks the answers: leaving a seat comes before entering one, and entering before what
// is held. A frog that carries an item next to something it can sense therefore reports ENTER, not
// HOLDING, unless it is limp.
zvFrogHoldingState zvFrogData::GetHoldState() {
  if (isDoneFor || isKilled) return zvFrogHoldingState::NOTHING;
  if (IsLocked()) return zvFrogHoldingState::EXIT;
  const auto ragdoll = ragdollController();
  if (!(ragdoll && ragdoll->IsRagdoll()) && CanSenseObject()) return zvFrogHoldingState::ENTER;
  if (IsHoldingSomething()) return zvFrogHoldingState::HOLDING;
  if (IsHasHat()) return zvFrogHoldingState::HAT;
  return zvFrogHoldingState::NOTHING;
}

zvFrogItemState zvFrogData::GetItemState() {
  if (IsLocked() || !IsHoldingSomething()) return zvFrogItemState::NOTHING;
  const auto carried = characterInteraction()->GetCarriedObject();
  const auto item = carried ? carried->Get<zvCarryItem>() : nullptr;
  return item ? item->GetItemStyle() : zvFrogItemState::NOTHING;
}

zvPlacementStyle zvFrogData::GetPlacementStyle() {
  if (isDoneFor || isKilled || !IsLocked()) return zvPlacementStyle::NOTHING;
  const auto placement = character()->GetCurrentPlacement();
  return placement ? placement->placementStyle : zvPlacementStyle::NOTHING;
}

Ref<zvFrogPlacement> zvFrogData::GetPlayerPlacement() {
  return IsLocked() ? character()->GetCurrentPlacement() : nullptr;
}

void zvFrogData::SetFrogMaterial(const Ref<Material>& material) {
  if (material) frogMaterial = material;
}

void zvFrogData::SetSoundTransformOverride(const Ref<SceneObject>& transform) {
  if (!transform) return;
  soundTransformOverride = transform;
  useSoundTransformOverride = true;
}

// Activation.

void zvFrogData::AwakenFrog() {
  // PhysicsStep accepts the starting jump only once this is set.
  awakenCalled = true;
  // Path finding needs the scene's WaypointPathfinder object and is switched off where there is
  // none.
  if (usePathFinding && !World::Get().FindByName("WaypointPathfinder")) usePathFinding = false;
  // The sound set follows the system the frog loads. Sounds that are already set stay, and a
  // system missing from the table adds none.
  const auto sets = std::ranges::find(kSoundSets, std::string_view(loadSystem), &SoundSets::system);
  if (sets != kSoundSets.end()) {
    if (!threeDSounds) threeDSounds = Load<SceneObject>(sets->threeD);
    if (!twoDSounds) twoDSounds = Load<SceneObject>(sets->twoD);
  }
  if (!waitForActivation) ActivateFrog();
  // This follows ActivateFrog so that a ride seat inside a system built just now is found as well.
  if (disableRide) {
    if (const auto ride = GetInChildren<zvFrogSelectPlacement>()) {
      ride->SetEnabled(false);
      ride->Owner()->SetActive(false);
    }
  }
}

// The time stamp also holds ForceBall back for the first three seconds of a new life, and the hits
// of the last life are forgotten.
void zvFrogData::RegisterAndReset() {
  lastUnStick = Clock::Now();
  zvFrogManager::GetInstance()->AddFrog(this);
  isKilled = isDoneFor = waitForActivation = false;
  killShots = 0;
}

// A live system is kept. Otherwise one among the children is used, and only then is the template
// named by loadSystem built as a child; the second search finds the component wherever it sits in
// that copy.
void zvFrogData::FindFrogSystem() {
  if (IsLive(frog)) return;
  frog = GetInChildren<zvFrogSystem>();
  if (frog) return;
  const auto original = Load<SceneObject>(loadSystem);
  if (!original) return;
  Instantiate(original, Owner()->Position(), Owner()->Rotation(), Owner());
  frog = GetInChildren<zvFrogSystem>();
}

// An NPC gets its tag and nothing more: ammo, accessories and map tracking are for players. The
// frog system must have been found before, since the parts are looked up among its children or
// added to its object.
void zvFrogData::BindPlayerParts(bool addAmmoManager) {
  if (isNPC) {
    Owner()->SetTag("NPC");
    return;
  }
  Owner()->SetTag("Player");
  if (addAmmoManager) {
    ammoManager();
  } else if (IsLive(frog)) {
    // Found among the FrogSystem's children, or added there.
    const auto ammo = frog->GetInChildren<zvAmmoManager>();
    SetAmmoManager(ammo ? ammo : frog->Owner()->Add<zvAmmoManager>());
    ammoManager();
  }
  accessoriesManager();  // initialised with the player's number as it is found
  if (IsLive(frog)) {
    trackingManager = frog->GetInChildren<zvFrogTrackingManager>();
    if (!trackingManager) trackingManager = frog->Owner()->Add<zvFrogTrackingManager>();
  }
  if (trackingManager) trackingManager->init(playerNum());
}

void zvFrogData::StartFrog() {
  frogStarted = true;
  if (IsLive(frog)) frog->StartFrog();
}

void zvFrogData::ActivateFrog() { Activate(/*inStartPlacement=*/true); }

void zvFrogData::MagicActivateFrog() { Activate(/*inStartPlacement=*/false); }

// The order matters: the system comes first because the later steps work on its parts, and the
// frog is started before it is put in its placement. Without the start placement the frog stays
// where it is, and the camera and interface steps are skipped.
void zvFrogData::Activate(bool inStartPlacement) {
  RegisterAndReset();
  FindFrogSystem();
  if (!IsLive(frogCustomizer)) frogCustomizer = GetInChildren<zvFrogCustomizer>();
  BindPlayerParts(inStartPlacement);
  StartFrog();
  if (inStartPlacement) FixToStartPosition();
  // Players get theirs in FixToStartPosition.
  if (isNPC) UpdateMaterial();
  const auto ragdoll = ragdollController();
  if (!allowRagdoll && ragdoll) ragdoll->allowRagdoll = ragdoll->useIK = false;
  terrainTrail = Get<zvTerrainTrail>();
  if (terrainTrail) hasfloorTrail = true;
  if (!inStartPlacement || isNPC) return;
  if (const auto camera = GetInChildren<zvCameraComponent>()) camera->SetPlayer(player);
  RequestFrogUI();
}

// The old system has to go first, because FindFrogSystem keeps one that is still live.
void zvFrogData::RespawnPlayer() {
  DeleteFrogData();
  ActivateFrog();
}

void zvFrogData::DeleteFrogData() {
  if (IsLive(frog)) Destroy(frog->Owner());
}

// Death.

void zvFrogData::TakeHit(int killPower) {
  if (!zvFrogManager::GetInstance()->CanKillPlayers()) return;
  killShots += killPower;
  if (killShots >= deathLimit) KillFrog(false);
}

void zvFrogData::KillFrog(bool immediate) {
  // Read before isKilled is set, because from then on GetLocation answers with killedPosition
  // itself.
  killedPosition = GetLocation();
  isKilled = true;
  interactionEnabled = false;
  // Riders leave before the NPC test below, since releasing them can turn a controlled frog back
  // into an NPC.
  ReleasePeople();
  deathTime = Clock::Now();
  if (IsLive(holsterTarget)) holsterTarget->DropHolster();
  if (IsLive(frog) && frog->fControls) frog->fControls->KillFrog();
  if (const auto body = character()) body->KillFrog();
  if (const auto ragdoll = ragdollController()) ragdoll->KillFrog(immediate);
  zvFrogManager::GetInstance()->RemoveFrog(this);
  // wasNPC counts too, so an NPC that a player has steered is also removed after the delay and
  // shows no death message.
  if (isNPC || wasNPC) {
    Start(WaitToDestroy());
    return;
  }
  // The camera object may have nothing that listens to this message.
  if (const auto camera = followCamera()) camera->Owner()->Send("KillFrog", {}, IfUnheard::Ignore);
  if (PhoneIsOpen()) HidePhone();
  if (const auto camera = PlayerUICamera()) {
    const auto data = MakeLayerData<zvUIGameMessageLayerData>(player);
    data->message = "Wasted...";
    data->mood = "busted";
    // The Halloween scene also starts its item collection over and changes the text, but keeps the
    // mood.
    if (zvSceneNavigator::ActiveSceneName() == kHalloween) {
      zvItemCollectionReward::Reset();
      data->message = "you died";
    }
    camera->UpdateUILayer("message", data);
  }
  waitForActivation = false;
}

Routine zvFrogData::WaitToDestroy() {
  co_await Seconds(kNPCDestroySeconds);
  Destroy(Owner());
}

void zvFrogData::SetCompletelyDead() {
  completelyDead = true;
  if (const auto camera = GetInChildren<zvCameraComponent>()) camera->DeactivateCamera();
}

// Back to the start.

void zvFrogData::StartHold(const Ref<zvFrogPlacement>& placement) {
  if (!placement) return;
  placement->StartHold(this, true);
  if (const auto ragdoll = ragdollController()) ragdoll->ResetStandTime(true);
}

void zvFrogData::FixToStartPosition() {
  if (!Owner()->Get<zvFrogData>()) return;
  StartHold(startPlacement);
  if (!isNPC) UpdateMaterial();
}

void zvFrogData::RespawnFrog() { StartHold(veryFirstStartPlacement); }

// Both ways back to the start pass through here: the shark has to let go before the frog can be
// placed again.
void zvFrogData::FreeForTheStart() {
  if (isInSharksMouth) {
    EscapeShark();
    zvNPCLightManager::GetInstance()->StartSharkAttack();
  }
  // A locked frog refuses every hold, the start's too.
  if (IsLocked()) GoLimp(0.0f);
}

void zvFrogData::RespawnToStart() {
  FreeForTheStart();
  RespawnFrog();
}

void zvFrogData::ResetToStart() {
  FreeForTheStart();
  FixToStartPosition();
}

void zvFrogData::CheckFallToLow(const Ref<RigidBody>& body) {
  if (body && body->Position().y < lowestY) FixToStartPosition();
}

void zvFrogData::AwaitReset() { Start(AutoReset()); }

// Each call starts its own routine, but one that wakes while another is waiting ends at once.
// After five seconds and four frame ends it watches for a jump; the press clears isWaiting, and
// the frog is put back one frame later.
Routine zvFrogData::AutoReset() {
  co_await Seconds(kAutoResetSeconds);
  if (isWaiting) co_return;
  isWaiting = true;
  for (int end = 0; end < kAutoResetFrameEnds; ++end) co_await EndOfFrame();
  while (true) {
    if (!isWaiting) {
      FixToStartPosition();
      co_return;
    }
    if (JumpWasPressed(GetPlayer())) isWaiting = false;
    co_await NextFrame();
  }
}

// Puts a limp frog into a ball that holds it, at most once in three seconds. The time is taken
// before the other tests, so an attempt by a frog that is not limp uses up the wait too.
void zvFrogData::ForceBall() {
  if (Clock::Now() - lastUnStick <= kUnstickSeconds) return;
  lastUnStick = Clock::Now();
  const auto ragdoll = ragdollController();
  if (!IsLive(frog) || !frog->stuckBall || !ragdoll || !ragdoll->IsRagdoll()) return;
  const auto target = ragdoll->GetTargetTransform();
  const auto ball = Instantiate(frog->stuckBall, target->Position(), target->Rotation());
  if (const auto placement = ball ? ball->GetInChildren<zvFrogPlacement>() : nullptr) placement->StartHold(this, false);
}

// There are three cases: a frog in a placement is released unless the placement encases it, a limp
// one is left alone, and any other enters the ragdoll. The stand delay is set in all of them.
void zvFrogData::GoLimp(float standDelay) {
  if (const auto body = character()) body->SetStandDelay(standDelay);
  const auto ragdoll = ragdollController();
  if (!ragdoll) return;
  if (ragdoll->ragdollState == RAGDOLL_STATE::PLACEMENT) {
    const auto placement = ragdoll->GetFrogFrame();
    if (placement && !placement->isEncased) {
      placement->DeactivateControllers();
      placement->ReleaseHold();
    }
  } else if (!ragdoll->IsRagdoll()) {
    ragdoll->EnterRagdoll();
  }
}

// Control by another frog.

void zvFrogData::ActivatePlayerControl(const Value& table) {
  const auto controller = table["frog"].AsRef<zvFrogPlayer>();
  // Kept so that the frog gets its own number back when control ends; an NPC returns to being an
  // NPC instead.
  if (!isNPC) wasPlayerNum = playerNum();
  // The old state has to be saved before the block below clears isNPC and path finding.
  wasNPC = isNPC;
  useSimpleRagDoll = false;
  const auto ragdoll = ragdollController();
  if (ragdoll) ragdoll->SetComplex();
  wasPathFinding = usePathFinding;
  if (wasNPC) {
    parentFrog = controller;
    isNPC = usePathFinding = false;
    if (IsLive(frog) && frog->fControls) frog->fControls->SetAsPlayer();
    Owner()->SetTag("Player");
  }
  interactionEnabled = true;
  if (controller) {
    // The steered frog takes its controller's number, so lookups by number, such as the outfit
    // that decides on death by fire, now use the controller's profile. The controller's camera
    // goes off as this frog's comes on.
    SetPlayerNum(controller->playerNum());
    controller->cameraEnabled = false;
  }
  cameraEnabled = true;
  if (ragdoll && controller) ragdoll->AddChildRagdoll(controller->ragdollController());
  if (IsLocked() && startPlacement) startPlacement->ReleaseHold();
}

// Undoes ActivatePlayerControl from the state saved there, so it relies on that call having come
// first. The seat is released only after this frog's own role is back.
void zvFrogData::DeactivatePlayerControl(const Value& table) {
  const auto controller = table["frog"].AsRef<zvFrogPlayer>();
  const auto placement = table["placement"].AsRef<zvFrogPlacement>();
  const auto ragdoll = ragdollController();
  if (wasNPC) {
    isNPC = true;
    parentFrog = nullptr;
    useSimpleRagDoll = true;
    if (ragdoll) ragdoll->SetSimple();
    usePathFinding = wasPathFinding;
    if (IsLive(frog) && frog->fControls) frog->fControls->SetAsNPC();
    Owner()->SetTag("NPC");
    interactionEnabled = cameraEnabled = false;
  } else {
    interactionEnabled = cameraEnabled = true;
    SetPlayerNum(wasPlayerNum);
  }
  if (placement) placement->ReleaseHold();
  if (ragdoll && controller) ragdoll->RemoveChildRagdoll(controller->ragdollController());
  if (controller) controller->cameraEnabled = true;
}

// The part of giving back control that needs no controller, for when the riders are thrown out by
// ReleasePeople.
void zvFrogData::RevertFromPlayerControl() {
  if (!wasNPC) {
    SetPlayerNum(wasPlayerNum);
    return;
  }
  // `parentFrog` keeps its value.
  isNPC = useSimpleRagDoll = true;
  if (const auto ragdoll = ragdollController()) ragdoll->SetSimple();
  usePathFinding = wasPathFinding;
  if (IsLive(frog) && frog->fControls) frog->fControls->SetAsNPC();
  Owner()->SetTag("NPC");
  interactionEnabled = cameraEnabled = false;
}

// Empties all seats below this frog and tells whether any was taken. Occupancy is read before each
// release, and control is given back only when somebody was seated.
bool zvFrogData::ReleasePeople() {
  bool hadPeople = false;
  for (const auto& placement : GetAllInChildren<zvFrogPlacement>()) {
    hadPeople = hadPeople || placement->occupied;
    placement->ReleaseHold();
  }
  if (hadPeople) RevertFromPlayerControl();
  return hadPeople;
}

// A frog that is not limp only goes limp on this call; one that already is gets moved to the
// pipe's spawn point.
void zvFrogData::ThroughToilet() {
  ReleasePeople();
  const auto ragdoll = ragdollController();
  if (!ragdoll || !ragdoll->IsRagdoll()) {
    GoLimp(0.0f);
    return;
  }
  const auto toilet = zvMysteryToiletController::GetInstance();
  const auto body = ragdoll->rootLimb ? ragdoll->rootLimb->Get<RigidBody>() : nullptr;
  if (!body || !toilet || !toilet->pipeSpawnLocation) return;
  // Kinematic during the move, so that the physics does not drive the body while its position is
  // set.
  body->SetKinematic(true);
  body->Owner()->SetPosition(toilet->pipeSpawnLocation->Position());
  body->SetKinematic(false);
}

// isDoneFor halts the frame work and makes the frog report DONEFOR while it is not locked;
// EscapeShark needs both flags and does nothing for a killed frog.
void zvFrogData::EnterShark(const Ref<zvSharkController>& jaws) {
  shark = jaws;
  isInSharksMouth = isDoneFor = true;
}

void zvFrogData::EscapeShark() {
  if (!isInSharksMouth || !isDoneFor || !shark || isKilled) return;
  isDoneFor = false;
  shark->ReleaseFrog();
  isInSharksMouth = false;
}

// Timed ends.

void zvFrogData::SetOnFire() { SetOnFire(zvNPCCostumeOrganizor::GetInstance()->defaultNPCFlame); }

void zvFrogData::SetOnFire(const Ref<SceneObject>& flame) {
  if (!onFire) Start(StartFireProecss(flame));
}

// The burn lasts five seconds. A frog that can die by fire goes limp from second four (0.8 * 5)
// and explodes after the fifth; one that cannot just stops burning.
Routine zvFrogData::StartFireProecss(Ref<SceneObject> flame) {
  const float start = Clock::Now();
  SpeedUp(kBurnBoostSeconds);
  if (!IsLive(fireStarter)) fireStarter = Get<zvFireStarter>();
  if (!fireStarter) fireStarter = Owner()->Add<zvFireStarter>();
  fireStarter->firePrefab = flame;
  fireStarter->SpreadFire();
  onFire = true;
  // EndBurning clears the flag from outside, which ends the loop without an explosion.
  while (onFire) {
    const float burnt = (Clock::Now() - start) / kBurnSeconds;
    if (WillDieByFire() && burnt > kBurnLimpFraction) GoLimp(0.0f);
    if (burnt > 1) {
      onFire = false;
      if (WillDieByFire()) KillFrogExplode();
      co_return;
    }
    co_await NextFrame();
  }
}

void zvFrogData::EndBurning() {
  onFire = false;
  GoLimp(0.0f);
}

// Read from the saved costume at each call, so a change of outfit during the burn counts.
bool zvFrogData::WillDieByFire() {
  return zvSaveDataManager::GetString(zvSaveDataManager::COSTUME, "outfit", playerNum()) != "satan";
}

// The killed state is tested here and again after the delay, since the frog may die in between.
void zvFrogData::Vaperize(float delay) {
  if (!isKilled) Start(WaitToVaperize(delay));
}

Routine zvFrogData::WaitToVaperize(float delay) {
  co_await Seconds(delay);
  Vaperize();
}

void zvFrogData::Vaperize() {
  if (isKilled) return;
  // Set now, although KillFrog runs only after a physics step, so that a second call in the
  // meantime does nothing.
  isKilled = true;
  Start(VaperizeProcess());
}

Routine zvFrogData::VaperizeProcess() {
  const auto ragdoll = ragdollController();
  const auto body = character();
  // A frog that is still upright becomes a ragdoll first, and a physics step passes before the
  // kill.
  if (body && !(ragdoll && ragdoll->IsRagdoll())) body->ConvertEnergyToRagdoll(false);
  co_await AfterPhysicsStep();
  KillFrog(false);
}

// True only in the moon scenes and outside every safe zone; without zones the whole scene counts
// as space. The zones, inactive ones included, are searched for once and then kept, while their
// positions are tested at each call.
bool zvFrogData::InSpace() {
  const std::string scene = zvSceneNavigator::ActiveSceneName();
  if (std::ranges::find(kMoonScenes, scene) == kMoonScenes.end()) return false;
  if (!spaceSafeZones) spaceSafeZones = FindAllInScenes<zvMoonSafeZone>(Inactive::Include);
  const Vec3 position = GetFTransform()->Position();
  return std::ranges::none_of(*spaceSafeZones, [&](const auto& zone) { return zone && zone->IsSafe(position); });
}

// Frame calls this on every frame without air, so the flag keeps a single process running.
void zvFrogData::OutOfAir() {
  if (outOfAir) return;
  outOfAir = true;
  Start(OutOfAirProcess());
}

Routine zvFrogData::OutOfAirProcess() {
  const float start = Clock::Now();
  while (true) {
    const auto ragdoll = ragdollController();
    const auto head = ragdoll && ragdoll->headLimb ? ragdoll->headLimb->Owner() : nullptr;
    // Growth follows the time since the start, not the frame count: after two seconds the head is
    // at 1.6.
    const float scale = 1 + kHeadGrowthPerSecond * (Clock::Now() - start);
    if (scale > kHeadBurstScale) {
      outOfAir = false;
      // The head returns to its normal size before the pop sound and the explosion.
      if (head) head->SetLocalScale(kOne);
      const auto body = character();
      if (const auto sounds = body ? body->GetSoundPlayer() : nullptr) sounds->playHeadPop(head);
      KillFrogExplode();
      co_return;
    }
    if (head) head->SetLocalScale(Vec3(scale));
    co_await NextFrame();
  }
}

void zvFrogData::SuspendCharacter() {
  cameraEnabled = false;
  suspended = true;
}

// The engine's calls.

void zvFrogData::Created() {
  // A first placement that is already set is kept; RespawnFrog returns to it even if
  // startPlacement changes later.
  if (!veryFirstStartPlacement) veryFirstStartPlacement = startPlacement;
  deathTime = Clock::Now();
  useSimpleRagDoll = isNPC;
  // Only player frogs get an activator, and only when clipping is in use, so Frame tests for it
  // before feeding it the frog's location.
  if (!isNPC && zvPhysicsBodyManager::UseClipping()) {
    activator = Owner()->Add<zvPhysicsZoneActivator>();
    activator->SetPlots();
  }
}

// The jump is noticed here but the frog is activated in LateFrame. Clearing waitForActivation at
// once makes one press count once.
void zvFrogData::PhysicsStep() {
  if (waitForActivation && awakenCalled && JumpWasPressed(GetPlayer())) {
    waitForActivation = false;
    startIt = true;
  }
}

void zvFrogData::Frame() {
  if (!IsLive(frog) || isDoneFor || isKilled) return;
  if (hasfloorTrail && terrainTrail) terrainTrail->target = GetFTransform();
  if (InSpace() && !HasSpaceHelmet()) OutOfAir();
  if (activator) {
    activator->location = GetLocation();
    activator->direction = kRight;
    activator->UpdateActivator();
  }
}

void zvFrogData::LateFrame() {
  if (!startIt) return;
  ActivateFrog();
  startIt = false;
}

}  // namespace game
