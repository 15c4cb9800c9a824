/*
 * Takes in collectables that enter a trigger and marks them collected. After loading, a receptacle
 * prepares its slots, registers with the manager and links the drop zones on its triggers. An
 * entering body then goes through ProcessTrigger, which checks availability and acceptance, to the
 * virtual CollectObject. The cabinet and the bin give the identity a target placement there before
 * the base collects it and fires OnNewCollection, to which the add-ons for emitters, sounds and
 * grinding respond.
 */
#include "game/save/collectables/collectable_repository.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "game/core/scenes/scene_loading.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/save/collectables/collectable_manager.h"
#include "game/save/collectables/collectable_repository_count.h"
#include "game/save/saved_information.h"

namespace game {

ZV_DESCRIBE(zvCollectableRepository, "zvCollectables") {
  ZV_FIELDS(OnNewCollection, OnCompleteRepository, repositoryType, collectionMask, extraParamter, updatedFromSaveFile);
  ZV_OPERATIONS(StartRepository, SetPlacements, FindTriggers);
}
ZV_DESCRIBE(zvRepositoryDropZone, "zvCollectables") { ZV_FIELDS(repository); }
ZV_DESCRIBE(zvCollectableRepositoryItems, "zvCollectables") { ZV_FIELDS(placements); }
ZV_DESCRIBE(zvCollectableRepositoryDisposal, "zvCollectables") {
  ZV_FIELDS(targetDisposal, managerId, emitterId);
  ZV_OPERATIONS(AwardOnesie);
}
ZV_DESCRIBE(zvRepositoryComponent, "zvCollectables") { ZV_FIELDS(repository); }
ZV_DESCRIBE(zvRepositoryEmitterOnDrop, "zvCollectables") { ZV_FIELDS(managerId, emitterId, emitLocation); }
ZV_DESCRIBE(zvRepositorySoundOnDrop, "zvCollectables") { ZV_FIELDS(emitLocation, dropSound); }
ZV_DESCRIBE(zvRepositoryGrindOnDrop, "zvCollectables") {
  ZV_FIELDS(topGrinder, bottomGrinder, spiner, emitterRef, sprayLoc, grindSound);
}

// The base receptacle.

int zvCollectableRepository::repositoryId() {
  // A negative value means that no id was given yet, so ids are handed out in the order of first
  // asking.
  if (_repositoryId < 0) _repositoryId = nextId();
  return _repositoryId;
}

void zvCollectableRepository::LateFrame() {
  // Frames after the world has loaded, so that the manager and the collectables are all there.
  constexpr int kFramesToWait = 10;
  if (!isWaiting || zvSceneLoading::IsLoading()) return;
  // Counting from 0, the start comes on the eleventh frame after loading at the earliest. If the
  // manager is not there by then, the test is repeated each frame until it is.
  if (++frames > kFramesToWait && zvCollectableManager::IsFound() && IsEnabled()) {
    isWaiting = false;
    StartRepository();
  }
}

void zvCollectableRepository::StartRepository() {
  // The slots and availability are settled before the manager can hand this receptacle out, and
  // the drop zones are linked last, when it is ready for deliveries.
  SetPlacements();
  zvCollectableManager::RegisterRepository(this);
  FindTriggers();
}

Routine zvCollectableRepository::WaitForComponents() {
  constexpr float kPoll = 0.025f;
  waiting = true;
  while (!zvCollectableManager::IsFound() && IsEnabled()) co_await RealSeconds(kPoll);
  if (IsEnabled()) StartRepository();
}

void zvCollectableRepository::FindTriggers() {
  const int frogInteraction = LayerByName("FrogInteraction");
  List<Ref<Collider>> colliders = GetAll<Collider>();
  colliders.AddAll(GetAllInChildren<Collider>());
  for (const Ref<Collider>& collider : colliders) {
    if (!collider->IsTrigger()) continue;
    const Ref<SceneObject> holder = collider->Owner();
    // Looked up before one is added, so a collider that turns up in both lists still gets a single
    // zone.
    Ref<zvRepositoryDropZone> zone = holder->Get<zvRepositoryDropZone>();
    // Triggers on the FrogInteraction layer are given no zone, but one already placed there is
    // still linked below.
    if (!zone && holder->Layer() != frogInteraction) zone = holder->Add<zvRepositoryDropZone>();
    if (zone) zone->repository = this;
  }
}

void zvCollectableRepository::TriggerBegan(const Ref<Collider>& other) { ProcessTrigger(other); }

void zvCollectableRepository::ProcessTrigger(const Ref<Collider>& collider) {
  if (!isAvailable()) {
    LogInfo("repo not available");
    return;
  }
  const Ref<RigidBody> body = collider ? collider->AttachedBody() : nullptr;
  if (!body) return;
  // A trigger on its own object reaches it both directly and through that trigger's drop zone: one entry, one delivery.
  if (body == _lastDelivered && Clock::StepCount() == _lastDeliveredStep) return;
  // Noted before the acceptance test, so a body that is refused is not tested again straight away
  // in the same step.
  _lastDelivered = body;
  _lastDeliveredStep = Clock::StepCount();
  const Ref<zvCollectableIdentity> identity = body->Owner()->Get<zvCollectableIdentity>();
  // A body without an identity is turned away here too, which is why CollectObject in the base can
  // use its argument unchecked.
  if (zvCollectableIdentity::IsCollectableObject(identity, this)) CollectObject(identity);
}

void zvCollectableRepository::CollectObject(const Ref<zvCollectableIdentity>& identity) {
  // Passes itself along so that the collectable's listeners know the receptacle; their events are
  // over before OnNewCollection fires.
  identity->Collect(this);
  OnNewCollection();
}

bool zvCollectableRepository::IsComplete() {
  // Run first so that a receptacle which works out its availability there answers for its present
  // state.
  SetPlacements();
  return !isAvailable();
}

void zvRepositoryDropZone::TriggerBegan(const Ref<Collider>& other) {
  if (repository) repository->ProcessTrigger(other);
}

// The cabinet.

void zvCollectableRepositoryItems::Enabled() {
  // The markers only lend their position and rotation to the slots, so they need not be active.
  for (const Ref<SceneObject>& marker : placements) {
    if (marker) marker->SetActive(false);
  }
}

void zvCollectableRepositoryItems::SetPlacements() {
  // Both StartRepository and IsComplete come through here; a second pass would append the slots
  // again and declare a full cabinet available.
  if (madePlacements) return;
  madePlacements = true;
  for (int i = 0; i < placements.Count(); ++i) {
    zvCollectablePlacement& placement = collectionPlacements.Add({});
    placement.placementId = i;
    // An empty marker still gets its slot, so ids match marker indexes: three markers with the
    // second empty give 0, 1 and 2.
    if (placements[i]) {
      placement.position = placements[i]->Position();
      placement.rotation = placements[i]->Rotation();
    }
  }
  SetisAvailable(true);
}

// Gives the first free slot in marker order, or null when the cabinet is full. The pointer leads
// into collectionPlacements, so it must not be kept across a change to that list.
zvCollectablePlacement* zvCollectableRepositoryItems::NextPlacement() {
  for (zvCollectablePlacement& placement : collectionPlacements) {
    if (!placement.occupied) return &placement;
  }
  return nullptr;
}

void zvCollectableRepositoryItems::UpdateAvailability() {
  SetisAvailable(collectionPlacements.IndexWhere([](const auto& slot) { return !slot.occupied; }) >= 0);
}

void zvCollectableRepositoryItems::CollectObject(const Ref<zvCollectableIdentity>& identity) {
  // An item already sent to a slot is refused as well, or it would occupy a second one.
  if (!identity || identity->collected() || identity->isSetToPlacement) return;
  if (zvCollectablePlacement* placement = NextPlacement()) {
    LogInfo("Send Placement ");
    // Marked, and availability updated, before the base fires any event, so listeners see the
    // cabinet as it is with this item in it.
    placement->occupied = true;
    identity->SetToPlacement(*placement);
    UpdateAvailability();
  }
  // Reached without a free slot too: the item is then collected with no new placement, and so gets
  // hidden.
  Base::CollectObject(identity);
}

// The bin.

void zvCollectableRepositoryDisposal::CollectObject(const Ref<zvCollectableIdentity>& identity) {
  if (!identity || identity->collected()) return;
  LogInfo("Send Placement ");
  if (!targetPlacement) targetPlacement.emplace();
  const Ref<SceneObject> point = targetDisposal ? targetDisposal : Owner();
  targetPlacement->position = point->Position();
  targetPlacement->rotation = point->Rotation();
  targetPlacement->scale = point->LocalScale();
  identity->SetToPlacement(*targetPlacement);
  // Emitted where the collectable is, not at the disposal point.
  zvEmitterManager::Emit(managerId, emitterId, identity->Owner()->Position(), identity->Owner()->Rotation());
  Base::CollectObject(identity);
  CheckAward(identity);
}

void zvCollectableRepositoryDisposal::CheckAward(const Ref<zvCollectableIdentity>& identity) {
  switch (identity->collectableType) {
    case zvCollectableType::RUBBISH:
      ++disposed;
      // Equality asks for the award only at the moment the count reaches kRubbishForOnesie, not
      // for each piece after it.
      if (++*rubbishCollected == kRubbishForOnesie) AwardOnesie();
      break;
    case zvCollectableType::GIFT:
      for (const Ref<zvCollectableRepository>& box :
           zvCollectableManager::GetRepositoriesByType(zvRepositoryType::VALENTINE_GIFT)) {
        // Compares the exact type, so a box of a class derived from zvCollectableRepositoryCount
        // is left out; the match is also what makes the cast below valid.
        if (box && &box->GetType() == &zvCollectableRepositoryCount::StaticType())
          box.As<zvCollectableRepositoryCount>()->IncreaseCount("bad");
      }
      break;
    default: break;
  }
}

void zvCollectableRepositoryDisposal::AwardOnesie() {
  const std::string id(kOnesieId);
  // AwardOnesie is also exposed as an operation, so it can run when the item is already unlocked.
  if (!zvSavedInformation::IsItemUnlocked(id)) zvSavedInformation::UnlockItemById(id);
}

// The add-ons.

void zvRepositoryComponent::Enabled() {
  if (!repository) repository = Get<zvCollectableRepository>();
  if (repository) repository->OnNewCollection.AddOnce(this, &Self::NewCollection);
}

void zvRepositoryComponent::Disabled() {
  if (repository) repository->OnNewCollection.Remove(this, &Self::NewCollection);
}

void zvRepositoryEmitterOnDrop::NewCollection() {
  if (!emitLocation) emitLocation = Owner();
  zvEmitterManager::Emit(managerId, emitterId, emitLocation->Position(), emitLocation->Rotation());
}

void zvRepositorySoundOnDrop::NewCollection() {
  if (!emitLocation) emitLocation = Owner();
  if (dropSound) zvMusicChannelManager::SoundPlayOneTimeSpace(emitLocation->Position(), dropSound);
}

// Only starts the clock; Frame does the turning. A collection during a grind sets the progress
// back to zero and so prolongs it.
void zvRepositoryGrindOnDrop::NewCollection() {
  isGrinding = true;
  grindTime = Clock::Now();
}

void zvRepositoryGrindOnDrop::Frame() {
  constexpr float kRate = 0.5f;  ///< Of the grind's progress a second: it lasts two.
  constexpr float kSpinnerTurn = 1440;
  constexpr float kGrinderTurn = 3880;
  if (!isGrinding) return;
  // One second after the drop this is 0.5, which turns the spinner to 720 degrees and the grinders
  // to 1940 and -1940.
  const float t = (Clock::Now() - grindTime) * kRate;
  const auto turnAbout = [](const Ref<SceneObject>& part, int axis, float degrees) {
    if (!part) return;
    Vec3 euler = part->LocalEuler();
    // Replaces one axis and keeps the other two as the part has them.
    euler[axis] = degrees;
    part->SetLocalEuler(euler);
  };
  if (t > 1) {
    isGrinding = false;
    // The full 1440 degrees are four whole turns, so zero is the same pose as the end of the spin.
    // The grinders are not reset and stay at the angle of this last frame.
    turnAbout(spiner, 1, 0);
  } else {
    turnAbout(spiner, 1, t * kSpinnerTurn);
  }
  turnAbout(topGrinder, 0, t * kGrinderTurn);
  turnAbout(bottomGrinder, 0, -t * kGrinderTurn);
  // Repeated on each frame of the grind, including the one that ends it.
  if (sprayLoc) {
    zvEmitterManager::Emit(emitterRef.manager, emitterRef.material, sprayLoc->Position(), sprayLoc->Rotation());
    if (grindSound) zvMusicChannelManager::SoundPlayOneTimeSpace(sprayLoc->Position(), grindSound, 1, 1, "default");
  }
}

}  // namespace game
