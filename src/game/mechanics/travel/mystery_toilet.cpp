/*
 * Flushes bodies that sit in the bowl's trigger and brings them out of the pipe changed. The
 * trigger passes colliders to ProcessEntry, which filters and paces them, and ProcessBody then
 * picks a route: dummy, NPC, player frog or loose object. A loose object gets a
 * zvMysteryToiletObject, which remembers its normal mass, scale and tag and runs its own timed
 * move, while the controller runs water, sounds and camera beside it. Both routines wait
 * kWaterSeconds, so they must go on sharing that constant. The unlock and gift classes work apart
 * from this path.
 */
#include "game/mechanics/travel/mystery_toilet.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/activities/trophy_manager.h"
#include "game/camera/player_camera_component.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/frog/costume/costume_manager.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/wildlife/alligator_controller.h"
#include "game/npc/wildlife/limb_detection.h"
#include "game/npc/wildlife/shark_events.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/vehicles/placement/car_dummy_body.h"
#include "game/weapons/damage/physics_breakable_object.h"

namespace game {

ZV_DESCRIBE(zvMysteryToiletController, "zvMechanics") {
  ZV_FIELDS(overrideCamera, flushRenderer, pipeExitParticleLocation, pipeSpawnLocation, bowlThrow, particleToSpawn,
            flushSound, spawnSound, placement, minimumFlushInterval, zombieSteak, giftSpawner);
  ZV_OPERATIONS(ProcessEntry, ProcessStay, LaunchTinyPig, LaunchSteaks);
}

ZV_DESCRIBE(zvMysteryToiletTrigger, "zvMechanics") { ZV_FIELDS(toilet); }

ZV_DESCRIBE(zvMysteryToiletDetection, "zvMechanics") {}

ZV_DESCRIBE(zvMysteryToiletObject, "zvMechanics") {
  ZV_FIELDS(parentMystery, rb, retainMass, targetMass, targetScale, replacePrefab, replaceID, passTo, accessoryUnlock,
            forceKinematic);
  ZV_OPERATIONS(OnFlush, OverrideFlush);
}

ZV_DESCRIBE(zvMysteryToiletUnlock, "zvMechanics") {
  ZV_FIELDS(mysteryToilet, littleToilet);
  ZV_OPERATIONS(UnlockMysteryToilet, LockMysteryToilet);
}

ZV_DESCRIBE(zvFrogTypeMysterySpawn, "zvMechanics") { ZV_FIELDS(gift, frogType, prefab, amount); }

ZV_DESCRIBE(zvMysteryGiftSpawner, "zvMechanics") {
  ZV_FIELDS(frogTypeSpawns, gunSpawns);
  describe.AddOperation(
      "SpawnGift", static_cast<void (zvMysteryGiftSpawner::*)(zvNPCFrogType, int)>(&zvMysteryGiftSpawner::SpawnGift));
}

namespace {

constexpr std::string_view kTinyPig = "frogs/prefabs/zvPigObjectTiny";
constexpr std::string_view kTinyPigName = "zvPigObjectTiny_mystery";
constexpr std::string_view kSteakSuffix = "toilet spawn";
constexpr std::string_view kSpawnSuffix = "_MysterySpawn";
constexpr std::string_view kJetPack = "bobajetpac";
constexpr std::string_view kBalloonPack = "balloonjetpac";
constexpr std::string_view kBalloonPackMessage = "balloonjetpacmessage";
constexpr std::string_view kMagicTag = "nopickup";
constexpr std::string_view kSmallLayer = "MovableSmall";
constexpr std::string_view kMediumLayer = "MovableMedium";

Static<Ref<zvMysteryToiletController>> gInstance;

/// A copy of `prefab` where `at` stands, its name followed by `suffix`.
Ref<SceneObject> MakeAt(const Ref<SceneObject>& prefab, const Ref<SceneObject>& at, std::string_view suffix) {
  if (!prefab || !at) return nullptr;
  const Ref<SceneObject> made = Instantiate(prefab, at->Position(), at->Rotation());
  if (made) made->SetName(made->Name() + std::string(suffix));
  return made;
}

/// Keeps a breakable that comes out of the pipe whole for a while.
void ProtectBreakables(const Ref<SceneObject>& object) {
  if (!object) return;
  if (const auto breakable = object->GetInChildren<zvPhysicsV2::zvBreakableObject>(Inactive::Include)) {
    breakable->SetInvincible(zvMysteryToiletObject::kInvincibleSeconds);
  }
}

/// Puts the pack `wanted` on the frog's back in place of the one it wears. The back slot takes one pack at a time,
/// so the new one replaces the old; a frog that may not wear `wanted` keeps the pack it had.
void SwapPack(const Ref<zvFrogPlayer>& frog, bool wantJetPack) {
  if (wantJetPack) {
    frog->AddJetPack();
    if (frog->HasJetPack()) frog->RemoveBalloonPack();
  } else {
    frog->AddBalloonPack();
    if (frog->HasBalloonPack()) frog->RemoveJetPack();
  }
}

}  // namespace

// The controller.

Ref<zvMysteryToiletController> zvMysteryToiletController::GetInstance() {
  if (!*gInstance) *gInstance = FindInScenes<zvMysteryToiletController>();
  return *gInstance;
}

void zvMysteryToiletController::Started() {
  // Counts the start as a flush, so with the default interval a loose body already in the bowl is
  // bobbed, not flushed, for the first half second.
  lastFlushObjectTime = Clock::Now();
  if (flushRenderer) flushRenderer->SetEnabled(false);
}

void zvMysteryToiletController::ProcessEntry(const Ref<Collider>& other) {
  const Ref<RigidBody> body = other ? other->AttachedBody() : nullptr;
  if (!body || zvFrogCarriedItem::ObjectIsHeld(body)) return;
  // Jointed bodies stay in the bowl: a limb of a shark is the one that goes through whole.
  if (body->Owner()->Get<Joint>() && !body->Owner()->Get<zvSharkEvents>()) return;
  // Paces flushes by the last successful one. With the default 0.5, a body that arrives at 10.3
  // after a flush at 10.0 is bobbed and tried again on later steps; at 10.6 it may go. A player's
  // frog waits without the lift.
  if (Clock::Now() - lastFlushObjectTime < minimumFlushInterval) {
    if (!zvLimbDetection::IsPlayerBody(body)) Bob(body);
    return;
  }
  // A false result leaves the timer alone, so a frog that has just gone limp can be handled again
  // on the next step instead of waiting out the interval.
  if (!ProcessBody(body)) return;
  lastFlushObjectTime = Clock::Now();
  StartFlush();
}

void zvMysteryToiletController::Bob(const Ref<RigidBody>& body) {
  // The exchange stores the current step and yields the previous one; when they differ, a new step
  // has begun and the list is emptied. A body with three colliders in the bowl thus gets one push
  // of 0.3, not three.
  if (std::exchange(_bobStep, Clock::StepCount()) != Clock::StepCount()) _bobbed.Clear();
  if (_bobbed.Contains(body)) return;
  _bobbed.Add(body);
  body->AddForce(kUp * kBobSpeed, ForceMode::VelocityChange);
}

void zvMysteryToiletController::StartFlush() {
  if (!isFlushing) Start(BeginFlush());
}

bool zvMysteryToiletController::ProcessBody(const Ref<RigidBody>& body) {
  const Ref<SceneObject> object = body->Owner();
  if (const auto receiver = object->Get<zvDummyReceiver>(); receiver && receiver->dummy) {
    receiver->dummy->RemoveAllBalloons();
    receiver->dummy->RemoveAllTethers();
    receiver->dummy->ThroughToilet();
    return true;
  }
  if (const auto npc = object->Get<zvNPCLightController>()) {
    npc->Collapse();
    return false;
  }
  if (zvLimbDetection::IsPlayerBody(body)) return ProcessPlayerFrog(zvLimbDetection::GetFrogPlayer(body));

  Ref<zvMysteryToiletObject> flushed = object->Get<zvMysteryToiletObject>();
  if (!flushed) {
    // A limb stands for the whole alligator: the flush goes to the component on its mystery
    // parent, and without one the limb is not flushed alone.
    if (const auto limb = object->Get<zvAlligatorLimb>()) {
      const Ref<SceneObject> alligator = limb->GetMysteryParent();
      flushed = alligator ? alligator->Get<zvMysteryToiletObject>() : nullptr;
      if (!flushed) return false;
    } else if (const auto shark = object->Get<zvSharkEvents>()) {
      shark->AddMystery();
      flushed = object->Get<zvMysteryToiletObject>();
    } else {
      // The component stays on the object after the flush, and its isMagic is what lets the next
      // flush turn the object back.
      flushed = object->Add<zvMysteryToiletObject>();
    }
  }
  if (!flushed) return false;
  flushed->OnFlush();
  return true;
}

bool zvMysteryToiletController::ProcessPlayerFrog(const Ref<zvFrogData>& frog) {
  if (!frog) return false;
  const zvFrogMovementState state = frog->GetMovementState();
  if (state == zvFrogMovementState::DONEFOR) {
    if (frog->IsNormalPig()) {
      LaunchTinyPig();
    } else if (frog->IsZombiePig()) {
      LaunchSteaks();
    }
    frog->ThroughToilet();
    return false;
  }
  frog->RemoveAllTethers();
  frog->RemoveAllBalloons();
  // Limp first, then empty-handed: the frog's later steps in the bowl bring it through.
  if (state != zvFrogMovementState::RAGDOLL) {
    frog->GoLimp();
    return false;
  }
  if (frog->IsHoldingSomething()) {
    frog->DropAllObjects();
    return false;
  }
  frog->ThroughToilet();
  // The else matters: a balloon pack becomes a jet pack here, and a separate second test would see
  // the new jet pack and swap it straight back.
  if (frog->HasBalloonPack()) {
    SwapPack(frog, true);
  } else if (frog->HasJetPack()) {
    zvTrophyManager::UnlockAndNotifyAccessory(kBalloonPack, kBalloonPackMessage);
    SwapPack(frog, false);
  }
  // With a placement the frog counts as a flush, so the water runs and the interval restarts.
  // Without one it is pushed along the bowl's up and reported as not flushed.
  if (placement) return true;
  if (const auto ragdoll = frog->ragdollController(); ragdoll && bowlThrow) {
    ragdoll->AddForce(bowlThrow->Up() * kFrogThrow);
  }
  return false;
}

void zvMysteryToiletController::LaunchTinyPig() {
  // Once six tiny pigs are counted, further calls fall back to steaks, which have their own limit
  // of 20.
  if (createdPigs >= kMostTinyPigs) {
    LaunchSteaks();
    return;
  }
  if (!tinyPigResource) tinyPigResource = Load<SceneObject>(kTinyPig);
  if (!tinyPigResource || !pipeExitParticleLocation) return;
  const Ref<SceneObject> pig =
      Instantiate(tinyPigResource, pipeExitParticleLocation->Position(), pipeExitParticleLocation->Rotation());
  if (pig) pig->SetName(std::string(kTinyPigName));
  ++createdPigs;
}

void zvMysteryToiletController::LaunchSteaks() {
  if (steaksLaunched >= kMostSteaks) return;
  StartFlush();
  if (MakeAt(zombieSteak, pipeExitParticleLocation, kSteakSuffix)) ++steaksLaunched;
}

// From a flush at 0, water, sound and camera start at once, the burst comes at 1 second, and at 3
// seconds the water is hidden and isFlushing drops, which lets StartFlush run a new sequence.
Routine zvMysteryToiletController::BeginFlush() {
  isFlushing = true;
  if (overrideCamera) overrideCamera->ActivateMovieCamera();
  const Vec3 pipe = pipeSpawnLocation ? pipeSpawnLocation->Position() : Owner()->Position();
  zvMusicChannelManager::SoundPlayOneTimeSpace(pipe, flushSound, 1, 1);
  if (flushRenderer) {
    if (const auto water = flushRenderer->OwnMaterial()) water->textureOffset = Vec2(0);
    flushRenderer->SetEnabled(true);
  }
  co_await Seconds(kWaterSeconds);

  MakeAt(particleToSpawn, pipeExitParticleLocation, "");
  zvMusicChannelManager::SoundPlayOneTimeSpace(pipe, spawnSound, 1, 1);
  co_await Seconds(kAfterBurstSeconds);

  if (flushRenderer) flushRenderer->SetEnabled(false);
  isFlushing = false;
  if (overrideCamera) overrideCamera->DeActivateMovieCamera();
}

void zvMysteryToiletTrigger::TriggerBegan(const Ref<Collider>& other) {
  if (toilet) toilet->ProcessEntry(other);
}

// Needed as well as the entry call: a waiting body gets its turn, and a frog goes from limp to
// empty-handed to through, on these repeated calls.
void zvMysteryToiletTrigger::TriggerStayed(const Ref<Collider>& other) {
  if (toilet) toilet->ProcessStay(other);
}

// What goes through.

void zvMysteryToiletObject::OnFlush() {
  constexpr int kLongestChain = 64;  // A chain that loops is followed no further than this.
  Ref<zvMysteryToiletObject> root = this;
  // Climbs to the top of the parent chain, so that flushing a part flushes the whole: with A under
  // B under C, C is flushed.
  for (int link = 0; root->parentMystery && link < kLongestChain; ++link) root = root->parentMystery;
  root->Flush();
}

void zvMysteryToiletObject::Flush() {
  const float now = Clock::Now();
  // The negative start value marks an object never flushed. The two seconds also outlast the
  // one-second wait in FlushProcess, so a second passage does not start while the first is still
  // waiting to flip isMagic.
  if (lastFlushTime > 0 && now - lastFlushTime < kReflushSeconds) return;
  lastFlushTime = now;
  const auto toilet = zvMysteryToiletController::GetInstance();
  if (!toilet) return;
  if (!accessoryUnlock.empty()) zvCostumeManager::UnlockAccessoryItemAll(accessoryUnlock, accessoryUnlock);

  if (replacePrefab) {
    // A parked car that hears of the flush makes its own replacement, in its paint: one made here as well would bring
    // two cars out of the pipe.
    if (!passTo || !passTo->Get<zvCarDummyBody>()) {
      const Ref<SceneObject> made = MakeAt(replacePrefab, toilet->pipeSpawnLocation, kSpawnSuffix);
      if (made && replaceID >= 0) {
        if (const auto car = made->Get<zvCarDummyBody>()) car->truckID = replaceID;
      }
      ProtectBreakables(made);
    }
    if (passTo) {
      passTo->Send("MysteryToiletPassthrough");
    } else {
      Destroy(Owner());
    }
    return;
  }
  if (passTo) {
    passTo->Send("MysteryToiletPassthrough");
    return;
  }
  const Ref<RigidBody> body = rb ? rb : Get<RigidBody>();
  if (!body) return;
  Init();
  Start(FlushProcess(body));
}

void zvMysteryToiletObject::Init() {
  // Runs once, before the first change of size. A second pass would record the enlarged scale and
  // mass as the originals, and the object could not return to its normal form.
  if (inited) return;
  inited = true;
  const Ref<RigidBody> body = rb ? rb : Get<RigidBody>();
  if (body) {
    origionalMass = body->Mass();
    origionalTag = body->Owner()->Tag();
    origionalScale = body->Owner()->LocalScale();
  }
  if (targetScale <= 0) targetScale = kDefaultScale;
  // With both targets unset, a 10 kg body gets scale 5 and then mass 10 × 5 × 2 = 100 kg. The
  // scale is settled first because the mass uses it.
  if (targetMass <= 0) targetMass = origionalMass * targetScale * kMassPerScale;
  const int small = LayerByName(kSmallLayer);
  for (const auto& child : Owner()->Children()) {
    // The children are remembered, not searched for at each flush, because their layer changes and
    // a later search for the small layer would miss them.
    if (child->Layer() == small) movableSmallObjects.Add(child);
  }
}

Routine zvMysteryToiletObject::FlushProcess(Ref<RigidBody> body) {
  const auto toilet = zvMysteryToiletController::GetInstance();
  co_await Seconds(zvMysteryToiletController::kWaterSeconds);
  if (!body || !toilet || !toilet->pipeSpawnLocation) co_return;

  // Read before forceKinematic alters the state. A body that was kinematic from the start is moved
  // but gets no speed reset, and it stays kinematic.
  const bool dynamic = !body->IsKinematic();
  if (dynamic && forceKinematic) body->SetKinematic(true);
  body->Owner()->SetPosition(toilet->pipeSpawnLocation->Position());
  if (dynamic && forceKinematic) body->SetKinematic(false);
  if (dynamic) {
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
  }

  const Ref<SceneObject> object = body->Owner();
  // Here isMagic still tells the form before this flush. By default a normal object at scale 1
  // grows to 5 and takes the nopickup tag; its next flush assigns the stored values instead of
  // dividing, so no rounding error builds up.
  if (isMagic) {
    object->SetLocalScale(origionalScale);
    body->SetMass(origionalMass);
    object->SetTag(origionalTag);
  } else {
    object->SetLocalScale(object->LocalScale() * targetScale);
    body->SetMass(retainMass ? origionalMass : targetMass);
    object->SetTag(std::string(kMagicTag));
  }
  isMagic = !isMagic;
  const int layer = LayerByName(isMagic ? kMediumLayer : kSmallLayer);
  for (const auto& child : movableSmallObjects) {
    if (child) child->SetLayer(layer);
  }
  if (const auto alligator = Get<zvAlligatorController>()) alligator->PrepareMagic(isMagic);
  ProtectBreakables(object);
}

// The key.

void zvMysteryToiletUnlock::Started() { Start(ReadKey()); }

Routine zvMysteryToiletUnlock::ReadKey() {
  co_await EndOfFrame();
  // One of the two calls runs either way, so the active states saved in the scene do not decide
  // which toilet is shown.
  if (zvSaveDataManager::GetBoolean(zvSaveDataManager::KEYS, kKey)) {
    UnlockMysteryToilet();
  } else {
    LockMysteryToilet();
  }
}

void zvMysteryToiletUnlock::UnlockMysteryToilet() {
  if (mysteryToilet) mysteryToilet->SetActive(true);
  if (littleToilet) littleToilet->SetActive(false);
}

void zvMysteryToiletUnlock::LockMysteryToilet() {
  if (mysteryToilet) mysteryToilet->SetActive(false);
  if (littleToilet) littleToilet->SetActive(true);
}

// Gifts.

void zvMysteryGiftSpawner::Init() {
  // Builds the lookup at the first gift, from copies of the entries, so later changes to
  // frogTypeSpawns have no effect.
  if (inited) return;
  inited = true;
  for (const auto& spawn : frogTypeSpawns) frogTypeSpawnsByType.Set(spawn.frogType, spawn);
}

void zvMysteryGiftSpawner::SpawnGift(zvNPCFrogType type, int spawnId) {
  Init();
  const zvFrogTypeMysterySpawn* spawn = frogTypeSpawnsByType.Find(type);
  if (!spawn) return;
  // A superfan needs an entry in the table too, but its prefab and amount go unused: the id picks
  // from gunSpawns. With four guns, ids 0 to 3 work, while 4 and -1 spawn nothing.
  if (type == zvNPCFrogType::SUPERFAN) {
    if (spawnId >= 0 && spawnId < gunSpawns.Count()) SpawnCopy(gunSpawns[spawnId]);
    return;
  }
  for (int copy = 0; copy < spawn->amount; ++copy) SpawnCopy(spawn->prefab);
}

void zvMysteryGiftSpawner::SpawnCopy(const Ref<SceneObject>& prefab) { MakeAt(prefab, Owner(), kSpawnSuffix); }

}  // namespace game
