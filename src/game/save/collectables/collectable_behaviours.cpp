/*
 * Supplies the reactions that a collectable can carry: searching for a receptacle, saving, moving
 * into place, removal, sound and payment to a counter. They override hooks such as OnCollectObject
 * and OnResolveObject and share the collectable, whose targetPlacement says where it should go.
 * Work that takes time runs in routines, which flags such as isWaitingForRepository and
 * isAnimating keep from overlapping. Separate components respond to shots, avatars and touching
 * bodies, or give the collectable a random look.
 */
#include "game/save/collectables/collectable_behaviours.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/core/counters/nads_object.h"
#include "game/core/objects/creature_object_handler.h"
#include "game/core/objects/object.h"
#include "game/core/scenes/scene_loading.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/props/prop_item.h"
#include "game/save/collectables/collectable_manager.h"
#include "game/save/collectables/collectable_repository.h"
#include "game/save/saved_information.h"
#include "game/weapons/ballistics/projectile.h"

namespace game {

ZV_DESCRIBE(zvCollectableAddToRepository, "zvCollectables") {}
ZV_DESCRIBE(zvCollectableSavedItem, "zvCollectables") {}
ZV_DESCRIBE(zvCollectableRemoveAtPlacement, "zvCollectables") { ZV_FIELDS(removeTime, tweenMode); }
ZV_DESCRIBE(zvCollectableRemoveOnCollect, "zvCollectables") { ZV_FIELDS(hideOnly); }
ZV_DESCRIBE(zvCollectableSetToPlacement, "zvCollectables") { ZV_FIELDS(isImmediate); }
ZV_DESCRIBE(zvCollectableSoundOnCollect, "zvCollectables") { ZV_FIELDS(sound); }
ZV_DESCRIBE(zvCollectableTemplate, "zvCollectables") {}
ZV_DESCRIBE(zvCollectableNADS, "zvCollectables") {
  ZV_FIELDS(nadsValue, nads, checkRepoType, rewardRepos, penaltyRepos);
  ZV_OPERATIONS(ForceDeposited);
}
ZV_DESCRIBE(zvCollectableCollectOnShoot, "zvCollectables") { ZV_FIELDS(OnShot); }
ZV_DESCRIBE(zvCollectableAvatarDetection, "zvCollectables") { ZV_FIELDS(collectable, avatarDetection); }
ZV_DESCRIBE(zvCollectableBodyCollect, "zvCollectables") { ZV_FIELDS(collectable, targetCreatureType); }
ZV_DESCRIBE(zvCollectableCustomizer, "zvCollectables") { ZV_FIELDS(meshes, visual); }

namespace {

// Used both while the scene is loading and while no receptacle has been found.
constexpr float kRepositoryPoll = 0.5f;  ///< Seconds between two searches for a receptacle.

/// It stops colliding and moving by itself, so that it can be placed.
void Freeze(const Ref<RigidBody>& body) {
  if (!body) return;
  body->SetDetectCollisions(false);
  body->SetKinematic(true);
}

/// Destroys the world object above `component`, or else hides the component's object.
void RemoveWorldObject(const Component& component) {
  if (const Ref<zvObject> found = zvObject::ScanUpwardForzvObject(component.Owner())) {
    found->Destroy();
  } else {
    LogError("ATTEMPT TO HIDE COLLECTED OBJECT ON POST COLLECT");
    component.Owner()->SetActive(false);
  }
}

}  // namespace

// Finding a receptacle.

void zvCollectableAddToRepository::OnResolveObject() {
  // Takes up the search again only for an item that was collected but has no receptacle yet.
  if (collectable && collectable->collected() && !inRepository) SeekRepository();
}

void zvCollectableAddToRepository::SeekRepository() {
  constexpr float kDelay = 0.1f;
  if (isSeeking) return;
  // Raised before the routine starts, since its loop runs only while the flag is set; it also
  // keeps a second call from starting another routine.
  isSeeking = true;
  Start(FindRepository(kDelay));
}

Routine zvCollectableAddToRepository::FindRepository(float delay) {
  while (isSeeking && IsEnabled()) {
    zvCollectableManager::SeekRepository(collectable);
    co_await Seconds(delay);
  }
}

void zvCollectableSavedItem::OnCollectObject() {
  // Without an asset id there is nothing to record the unlock under.
  if (collectable && !collectable->assetId.empty()) zvSavedInformation::UnlockItemById(collectable->assetId);
}

void zvCollectableSavedItem::OnResolveObject() {
  // An item that was not unlocked earlier stays where it is, waiting to be collected.
  if (!collectable || !zvSavedInformation::IsItemUnlocked(collectable->assetId)) return;
  // What was delivered before pays no counter again as it is put back.
  for (const Ref<zvCollectableNADS>& counter : GetAllInChildren<zvCollectableNADS>()) counter->deposited = true;
  // Comes after the counters are marked, because the receptacle that is found collects the item
  // again.
  SeekRepository();
}

void zvCollectableSavedItem::SeekRepository() {
  if (!isWaitingForRepository) Start(WaitForRepository());
}

Routine zvCollectableSavedItem::WaitForRepository() {
  // Set before the first wait, so that calls to SeekRepository during loading don't start a second
  // routine.
  isWaitingForRepository = true;
  while (IsEnabled() && zvSceneLoading::IsLoading()) co_await Seconds(kRepositoryPoll);
  // No receptacle on the first try is not final: the search repeats every half second until one is
  // found or the component is disabled.
  while (isWaitingForRepository && IsEnabled()) {
    const Ref<zvCollectableRepository> repository = zvCollectableManager::SeekRepository(collectable);
    if (!repository) {
      co_await Seconds(kRepositoryPoll);
      continue;
    }
    // Lowering the flag ends the loop after this pass and lets a later SeekRepository start anew.
    // It happens before the hand-over, so the search already counts as finished while the
    // receptacle takes the item.
    isWaitingForRepository = false;
    repository->CollectObject(collectable);
  }
}

// Going into place.

void zvCollectableRemoveAtPlacement::OnCollectObject() {
  if (!IsEnabled() || !collectable) return;
  // Carried into a receptacle, it leaves the hand to glide in.
  const Ref<zvObject> found = zvObject::ScanUpwardForzvObject(Owner());
  if (found && found->prop && found->prop->IsHeld()) found->prop->ReleaseObject();
  // Physics must let go of the item first, or it would work against the poses that the glide sets.
  Freeze(Get<RigidBody>());
  // With no place to glide to, the item is removed at once.
  if (!collectable->targetPlacement) {
    RemoveCollectable();
  } else if (!isAnimating) {
    // A collect that arrives during the glide is ignored rather than starting a second one.
    Start(AnimationAway());
  }
}

Routine zvCollectableRemoveAtPlacement::AnimationAway() {
  constexpr float kStep = 0.05f;
  isAnimating = true;
  dropTimer().Restart();
  // The target is copied once, so the glide heads for where the placement was at the start, even
  // if it moves meanwhile.
  targetPos = collectable->targetPlacement->position;
  targetRot = collectable->targetPlacement->rotation;
  targetScale = collectable->targetPlacement->scale;
  const Ref<SceneObject> self = Owner();
  const Vec3 startPos = self->Position();
  const Quat startRot = self->Rotation();
  const Vec3 startScale = self->LocalScale();
  while (isAnimating) {
    // With a removeTime of 0.4, 0.1 seconds gives t = 0.25. At 0.45 seconds t would be 1.125; it
    // is cut to 1, and that last pass still sets the pose before the loop ends.
    float t = dropTimer().Seconds() / removeTime;
    if (t > 1) {
      isAnimating = false;
      t = 1;
    }
    // The clamp keeps a tween curve that overshoots from carrying the item beyond its target.
    const float e = Clamp01(zvTween::Float(t, tweenMode));
    self->SetPose(startPos + (targetPos - startPos) * e, Lerp(startRot, targetRot, e));
    self->SetLocalScale(startScale + (targetScale - startScale) * e);
    co_await Seconds(kStep);
  }
  RemoveCollectable();
}

void zvCollectableRemoveAtPlacement::EndComponent() {
  Base::EndComponent();
  // Ends the glide's loop and allows a new glide on a later collect.
  isAnimating = false;
}

void zvCollectableRemoveAtPlacement::RemoveCollectable() { RemoveWorldObject(*this); }

void zvCollectableRemoveOnCollect::OnPostCollectObject() {
  LogError("looking to destroy objecvt ");
  const Ref<zvObject> found = zvObject::ScanUpwardForzvObject(Owner());
  // Hiding serves two cases: hideOnly is set, or there is no world object above to destroy.
  if (found && !hideOnly) {
    found->Destroy();
  } else {
    LogError("ATTEMPT TO HIDE COLLECTED OBJECT ON POST COLLECT");
    Owner()->SetActive(false);
  }
}

void zvCollectableSetToPlacement::OnCollectObject() {
  if (!isImmediate || !collectable) return;
  if (const Ref<RigidBody> body = Get<RigidBody>()) {
    const Ref<zvObject> found = zvObject::FindzvObjectForBody(body);
    // The hand and then the projectile must give the body up before it is frozen and placed, so
    // that neither goes on moving it.
    if (found && found->prop) found->prop->ReleaseObject();
    if (const Ref<zvProjectile> projectile = body->Owner()->Get<zvProjectile>()) projectile->ForceEndProjectile();
    Freeze(body);
  }
  // Applies without a rigid body too, as the body matters only for releasing and freezing.
  // Position and rotation are set, while the scale is left alone, unlike in the glide.
  if (collectable->targetPlacement)
    Owner()->SetPose(collectable->targetPlacement->position, collectable->targetPlacement->rotation);
}

void zvCollectableSoundOnCollect::OnCollectObject() {
  if (sound) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), sound);
}

// Counters.

void zvCollectableNADS::OnCollectObject() {
  if (!deposited) CollectNADS(nullptr);
}

void zvCollectableNADS::CollectNADS(const Ref<zvAvatar>& avatar) {
  // Marked before the amount is known, so a delivery that turns out to be worth 0 also uses up the
  // one payment.
  deposited = true;
  int amount = nadsValue;
  bool penalty = false;
  if (checkRepoType) {
    // From here the value has to be earned: no receptacle, or one whose type is in neither list,
    // leaves the amount at 0.
    amount = 0;
    if (const Ref<zvCollectableRepository> repo = collectable ? collectable->repo() : nullptr) {
      if (rewardRepos.Contains(repo->repositoryType)) amount = nadsValue;
      // Tested last, so a type in both lists counts as a penalty.
      if (penaltyRepos.Contains(repo->repositoryType)) {
        amount = nadsValue;
        penalty = true;
      }
      LogInfo("check and addvalue {}", amount);
    } else {
      LogInfo("repo not found ");
    }
  }
  // With a nadsValue of 5, a rewarded type adds 5, a penalized one adds -5, and an unlisted one
  // doesn't touch the counter.
  if (nads && amount != 0) nads->AddToValue(penalty ? -amount : amount, avatar);
}

// Touches and shots.

void zvCollectableCollectOnShoot::BallisticImpact(const zvBallisticImpact& /*impact*/, float /*impactMultiplier*/) {
  // Listeners get an empty avatar: they learn that a shot hit, not who fired it.
  if (OnShot.HasSubscribers()) OnShot(nullptr);
}

Ref<zvObject> zvCollectableCollectOnShoot::obj() {
  // Looked up on first use and kept, so this works before any other hook has run.
  if (!collectable) collectable = Get<zvCollectableIdentity>();
  return collectable ? zvObject::ScanUpwardForzvObject(collectable->Owner()) : nullptr;
}

void zvCollectableAvatarDetection::Init() {
  // Enabled can run many times, and each further pass would subscribe the handler again.
  if (std::exchange(inited, true)) return;
  if (!collectable) collectable = Get<zvCollectableIdentity>();
  if (!avatarDetection) avatarDetection = GetInChildren<zvAvatarDetection>(Inactive::Include);
  if (avatarDetection) {
    avatarDetection->onAvatarEnter.Add(this, &Self::OnAvatarEnter);
  } else {
    LogError("zvTool Spawner no trigger found");
  }
}

void zvCollectableAvatarDetection::OnAvatarEnter(const Ref<zvAvatarControllerManager>& controllerManager) {
  if (controllerManager) ApplyToAvatar(controllerManager->avatar());
}

void zvCollectableBodyCollect::Enabled() {
  if (!collectable) collectable = Get<zvCollectableIdentity>();
}

void zvCollectableBodyCollect::CollisionBegan(const Collision& collision) {
  if (collision.body) ProcessCollision(collision.body);
}

void zvCollectableBodyCollect::TriggerBegan(const Ref<Collider>& other) {
  // A trigger reports a collider, which may have no body, as with fixed scenery; those are
  // ignored. Otherwise it takes the same path as a collision.
  if (other && other->AttachedBody()) ProcessCollision(other->AttachedBody());
}

void zvCollectableBodyCollect::ProcessCollision(const Ref<RigidBody>& body) {
  LogInfo("COLLIDED WITH {}", body->Owner()->Name());
  if (!collectable) return;
  const Ref<zvObject> found = zvObject::FindzvObjectForBody(body);
  // These tests go from general to specific, and each makes the next step possible: the physics
  // system is used only once it is known to exist, and its avatarControllerManager only after
  // hasAvatarControllerManager.
  if (!found || !found->IsCreature() || !found->physicsSystem()) return;
  const Ref<zvPhysicsSystem> system = found->physicsSystem();
  if (!system->hasRigManager() || !system->hasAvatarControllerManager()) return;
  const Ref<zvCreatureObjectHandler> creature = system.As<zvCreatureObjectHandler>();
  if (!creature || creature->creatureType() != targetCreatureType) return;
  const Ref<zvAvatar> avatar = system->avatarControllerManager->Owner()->Get<zvAvatar>();
  // A creature of the right type that no player controls collects nothing.
  if (avatar && avatar->isControlledByPlayer) collectable->Collect();
}

void zvCollectableCustomizer::Started() {
  constexpr float kFullTurn = 360;
  if (visual) {
    Vec3 euler = visual->LocalEuler();
    // Only the turn about the vertical axis is random; the tilt set in the scene is kept.
    euler.y = RandomRange(0.0f, kFullTurn);
    visual->SetLocalEuler(euler);
  }
  // Leaves before an index is drawn, since an empty list has nothing to pick. The heading has been
  // set by then.
  if (meshes.IsEmpty()) return;
  const int picked = RandomRange(0, meshes.Count());
  // Switching all of them off first leaves at most one look visible, whichever were enabled in the
  // scene.
  for (const Ref<Renderer>& mesh : meshes) {
    if (mesh) mesh->SetEnabled(false);
  }
  if (meshes[picked]) meshes[picked]->SetEnabled(true);
}

}  // namespace game
