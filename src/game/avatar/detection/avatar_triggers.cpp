/*
 * Holds what happens to avatars at places in the scene: death, damage, a change of controller, an
 * achievement. Some components take the collider themselves in `TriggerBegan` and work out the
 * avatar through `ManagerOf`. The others leave that to a `zvAvatarDetection` and subscribe to its
 * `onAvatarEnter`, so its filters and repeat time decide how often they act. The damage components
 * subscribe from `LateFrame` once the scene and its managers are there, the post-load ones from
 * `Initialize`.
 */
#include "game/avatar/detection/avatar_triggers.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/avatar_entity_manager.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/core/objects/object.h"
#include "game/core/objects/physics_system.h"
#include "game/core/scenes/scene_loading.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/npc/bots/health_manager.h"
#include "game/props/faps/faps_manager.h"
#include "game/save/achievements/achievement_object.h"
#include "game/wraps/costumes/wraps_costume_entry.h"
#include "game/wraps/wraps_assembler.h"

namespace game {

ZV_DESCRIBE(zvDeathTriggerAvatarController, "zvIPACS") { ZV_FIELDS(deathSoundClip, particle, particleLocation); }
ZV_DESCRIBE(zvTriggerAvatarController, "zvIPACS") {
  ZV_FIELDS(requireActivePlayer, requireFrog, allowDead, allowHidden, targetController);
}
ZV_DESCRIBE(zvTriggerAvatarLadder, "zvIPACS") { ZV_FIELDS(targetController); }
ZV_DESCRIBE(zvInflictDamage, "zvIPACS") {
  ZV_FIELDS(impactSound, avatarDetection, damageValue, emitterManagerId, emitterId, impactPosition);
}
ZV_DESCRIBE(zvInflictZombieDamage, "zvIPACS") {}
ZV_DESCRIBE(zvLazerWallDamage, "zvIPACS") { ZV_FIELDS(impactSound, avatarDetection); }
ZV_DESCRIBE(zvSendToAvatarController, "zvIPACS") {
  ZV_FIELDS(avatarDetection, controllerTarget, useRandom, controllerTargets);
}
ZV_DESCRIBE(zvAwardAchievementsOnEntry, "zvIPACS") { ZV_FIELDS(avatarDetection, achievements); }

namespace {

/// The controller manager of the creature whose body `object` is, after the checks that every trigger makes.
Ref<zvAvatarControllerManager> ManagerOf(const Ref<zvObject>& object) {
  // The order matters: `physicsSystem()` is read only once the object is known to be one. Null, a
  // prop or a vehicle gives null, so callers need a single test.
  if (!object || !object->IsCreature()) return nullptr;
  LogInfo("Creature Detected");
  if (!object->IsPhysicsSystem()) return nullptr;
  LogInfo("phsyics system Detected");
  return object->physicsSystem()->avatarControllerManager;
}

Ref<zvObject> ObjectOf(const Ref<Collider>& collider) {
  const Ref<RigidBody> body = collider->AttachedBody();
  return body ? zvObject::FindzvObjectForBody(body) : nullptr;
}

/// The detection given, or else the first on the object or below it, inactive ones included.
Ref<zvAvatarDetection> FindDetection(const Component& owner, Ref<zvAvatarDetection>& given) {
  // `given` is the caller's own field, so a detection found here stays in it and later calls
  // return it without a search.
  if (!given) given = owner.GetInChildren<zvAvatarDetection>(Inactive::Include);
  if (!given) LogError("NO AVATAR DETECTION");
  return given;
}

/// The controller managers of the avatars seated in what `body` carries. A seated avatar's limbs take no part in
/// collisions, lest they fight their seat, so what enters a trigger is the vehicle's body and not the avatar's.
List<Ref<zvAvatarControllerManager>> SeatedIn(const Ref<RigidBody>& body) {
  List<Ref<zvAvatarControllerManager>> seated;
  if (!body) return seated;
  for (const Ref<zvAvatarController>& controller : body->GetAllInChildren<zvAvatarController>()) {
    const Ref<zvAvatarControllerManager> manager = controller->controllerManager;
    // A controller may name a manager that is now active elsewhere, so both sides must agree. As a
    // manager has one active controller, it is listed for that seat alone.
    if (manager && manager->activeController == controller && controller->isSeated()) seated.Add(manager);
  }
  return seated;
}

}  // namespace

void zvDeathTriggerAvatarController::TriggerBegan(const Ref<Collider>& other) {
  // A creature's own body is dealt with first and ends the call; a vehicle is no creature, gives
  // null here and goes on to the search for its seats.
  if (const Ref<zvAvatarControllerManager> manager = ManagerOf(ObjectOf(other))) {
    Kill(manager->avatar());
    return;
  }
  // Whoever sits in a vehicle that enters dies with it, once however many of its colliders enter.
  for (const Ref<zvAvatarControllerManager>& manager : SeatedIn(other->AttachedBody())) {
    const Ref<zvAvatar> avatar = manager->avatar();
    // `Kill` sets the health to 0, and that is what makes the vehicle's next collider pass over
    // this avatar. Without the test the sound and particle would start again for each collider.
    if (avatar && avatar->hasEntity() && avatar->avatarEntity()->health() > 0) Kill(avatar);
  }
}

void zvDeathTriggerAvatarController::Kill(const Ref<zvAvatar>& avatar) {
  // The entity carries the health, so an avatar without one is left alone, with no sound or
  // particle either.
  if (!avatar || !avatar->hasEntity()) return;
  avatar->avatarEntity()->SetHealth(0);
  // The particle needs both its prefab and a place; the sound below depends on neither and comes
  // from the trigger itself.
  if (particle && particleLocation) {
    Instantiate(particle, particleLocation->Position(), particleLocation->Rotation())->SetName("kill particle spawn");
  }
  if (deathSoundClip) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), deathSoundClip, 1, 1);
}

void zvTriggerAvatarController::TriggerBegan(const Ref<Collider>& other) {
  // A target that is taken ends the call before anything is looked up, so a second frog cannot
  // push out the first.
  if (!targetController || !targetController->available() || !other->AttachedBody()) return;
  const Ref<zvObject> object = ObjectOf(other);
  if (!object || !object->IsCreature() || (!allowDead && object->isDead())) return;
  const Ref<zvAvatarControllerManager> manager = ManagerOf(object);
  const Ref<zvAvatar> avatar = manager ? manager->avatar() : nullptr;
  if (!avatar) return;
  const auto assembler = avatar->WRAPSAssembler();
  if (!assembler || assembler->creatureType != zvCreatureType::FROG) return;
  if (requireActivePlayer && !avatar->isControlledByPlayer) return;
  if (!allowHidden && manager->isHidden()) return;
  // Still remembered from the last hand-over, this avatar has not yet moved clear, so touching the
  // trigger with another limb must not seat it again.
  if (manager == _handedOver) return;
  LogInfo("attemp to set active COntroller");
  manager->SetSceneActiveController(targetController);
  // Remembered only if the switch took effect. If the manager kept another controller, the avatar
  // may try again at its next entry.
  if (manager->activeController == targetController) _handedOver = manager;
}

void zvTriggerAvatarController::LateFrame() {
  // Metres between the avatar's core and the trigger at which its body no longer touches the trigger.
  constexpr float kClear = 0.6f;
  if (!_handedOver) return;
  // While the avatar is still in the target controller its distance says nothing, so the memory is
  // kept until it has left.
  if (_handedOver->activeController == targetController) return;
  const Ref<Collider> volume = Get<Collider>();
  const Vec3 core = _handedOver->GetCorePosition();
  // Measured to the nearest point of the collider, not its centre, so the size of the trigger does
  // not matter. A core 0.5 from it is still remembered, one at 0.7 is forgotten and can be handed
  // over anew. With no collider to measure, it is forgotten at once.
  if (!volume || Distance(volume->ClosestPoint(core), core) > kClear) _handedOver = nullptr;
}

void zvTriggerAvatarLadder::TriggerBegan(const Ref<Collider>& other) {
  const Ref<zvAvatarControllerManager> manager = ManagerOf(ObjectOf(other));
  if (!manager) return;
  LogInfo("attemp to set active COntroller");
  manager->SetActiveController("climbing_ladder_controller");
}

namespace {

bool ReadyToWire() {
  // All three must hold in the same frame; until then `LateFrame` of the damage components returns
  // early and asks again in the next one.
  return !zvSceneLoading::IsLoading() && zvFAPSManager::IsFound() && zvAvatarEntityManager::IsFound();
}

/// The detection given, or else the first below, for the reactions that wire themselves once loading is over.
Ref<zvAvatarDetection> FindToolDetection(const Component& owner, Ref<zvAvatarDetection>& given) {
  if (!given) given = owner.GetInChildren<zvAvatarDetection>(Inactive::Include);
  if (!given) LogError("zvTool Spawner no trigger found");
  return given;
}

std::shared_ptr<zvHealthManager> HealthOf(const Ref<zvAvatar>& avatar) {
  // Either step may be missing, so callers test the result once instead of the whole chain.
  const auto physiology = avatar ? avatar->physiology() : nullptr;
  return physiology ? physiology->health() : nullptr;
}

}  // namespace

void zvInflictDamage::LateFrame() {
  if (!isLoading || !ReadyToWire()) return;
  // Cleared before `Init`, which ends the polling for good, even if no detection is found.
  isLoading = false;
  Init();
}

void zvInflictDamage::Init() {
  // `Init` is public, so it may run before `LateFrame` gets to it; the flag makes the second call
  // do nothing.
  if (std::exchange(inited, true)) return;
  if (!impactPosition) impactPosition = Owner();
  if (FindToolDetection(*this, avatarDetection)) avatarDetection->onAvatarEnter.AddOnce(this, &Self::OnAvatarEnter);
}

void zvInflictDamage::OnAvatarEnter(Ref<zvAvatarControllerManager> manager) {
  const Ref<zvAvatar> avatar = manager ? manager->avatar() : nullptr;
  if (!avatar) return;
  // Sound and splash come before the health is looked up, so an avatar without a health manager
  // still sets them off and just takes no damage.
  if (impactSound) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), impactSound, 1, 1);
  // The splash is where the blades are, whatever `impactPosition` says.
  zvEmitterManager::Emit(emitterManagerId, emitterId, Owner()->Position(), Owner()->Rotation());
  if (const auto health = HealthOf(avatar)) health->InflictDamage(damageValue, avatar->location());
}

void zvLazerWallDamage::LateFrame() {
  if (!isLoading || !ReadyToWire()) return;
  isLoading = false;
  Init();
}

void zvLazerWallDamage::Init() {
  if (std::exchange(inited, true)) return;
  if (FindToolDetection(*this, avatarDetection)) avatarDetection->onAvatarEnter.AddOnce(this, &Self::OnAvatarEnter);
}

void zvLazerWallDamage::OnAvatarEnter(Ref<zvAvatarControllerManager> manager) {
  const Ref<zvAvatar> avatar = manager ? manager->avatar() : nullptr;
  if (!avatar) return;
  // Heard from where the avatar is, unlike the sound of `zvInflictDamage`, which comes from the
  // component's own object.
  if (impactSound) zvMusicChannelManager::SoundPlayOneTimeSpace(avatar->location(), impactSound, 1, 1);
  if (const auto health = HealthOf(avatar)) health->InstantKill();
}

void zvSendToAvatarController::Initialize() {
  if (FindDetection(*this, avatarDetection)) avatarDetection->onAvatarEnter.AddOnce(this, &Self::OnAvatarEnter);
  Base::Initialize();
  // Keeps `OnAvatarEnter` from drawing out of an empty list; `controllerTarget` is used instead.
  if (controllerTargets.IsEmpty()) useRandom = false;
}

void zvSendToAvatarController::OnAvatarEnter(Ref<zvAvatarControllerManager> manager) {
  const Ref<zvAvatarController> next =
      useRandom ? controllerTargets[RandomRange(0, controllerTargets.Count())] : controllerTarget;
  // If the chosen controller is taken, the avatar stays as it is: there is no second draw among
  // the other targets.
  if (next && next->available() && manager) manager->SetSceneActiveController(next);
}

void zvAwardAchievementsOnEntry::Initialize() {
  if (FindDetection(*this, avatarDetection)) avatarDetection->onAvatarEnter.AddOnce(this, &Self::OnAvatarEnter);
  Base::Initialize();
}

int zvAwardAchievementsOnEntry::NextAward() const {
  // Empty entries are passed over: for an unlocked, an empty and a locked one the answer is 2.
  // With none locked the draw covers the whole list, empty entries included, so the caller must
  // test what it gets. The list itself must not be empty.
  const int locked =
      achievements.IndexWhere([](const auto& achievement) { return achievement && !achievement->IsUnlocked(); });
  return locked >= 0 ? locked : RandomRange(0, achievements.Count());
}

void zvAwardAchievementsOnEntry::OnAvatarEnter(Ref<zvAvatarControllerManager> manager) {
  // Must come before `NextAward`, which draws an index from the list.
  if (achievements.IsEmpty() || !manager) return;
  const Ref<zvAvatar> avatar = manager->avatar();
  const Ref<zvAchievementObject> award = achievements[NextAward()];
  if (!avatar || !award) return;
  award->UnlockAchievement(avatar);
  // Given with every award, so an avatar that comes after all are unlocked still gets the costume
  // of the one drawn.
  if (award->costume) award->costume->AssignToAvatar(avatar);
}

}  // namespace game
