/*
 * Creates objects or weapons on demand, mostly when a player enters a trigger. The object spawner
 * scatters random picks around a place while keeping the number of living ones under a cap, and
 * its trigger admits only avatars under player control, at a limited rate. The weapon spawner
 * works as a cycle: it displays a weapon already chosen, hands it to a frog, hides, waits and
 * displays again. Its trigger decides which frogs may take one.
 */
#include "game/weapons/guns/object_spawners.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/objects/object.h"
#include "game/core/objects/physics_system.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/frog/player/frog_player.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/npc/wildlife/limb_detection.h"
#include "game/props/carried/carry_item.h"

namespace game {

ZV_DESCRIBE(zvSpawnObjects, "zvWeapons") {
  ZV_FIELDS(spawnOnStart, applyForce, minSpawnRadius, maxSpawnRadius, spawnAngleLimit, maxSpawn, minSpawn, spawnForce,
            spawnObjects, spawnLoc, maxActive, destroyAfterSpawn, spawnAudioClip, emptyAudioCLip, useRandomSpawn,
            likelyhood);
  ZV_OPERATIONS(SpawnObjects);
}
ZV_DESCRIBE(zvTriggerSpawn, "zvWeapons") { ZV_FIELDS(targetSpawner, minSpawnInterval); }
ZV_DESCRIBE(zvWeaponSpawner, "zvWeapons") {
  ZV_FIELDS(beams, weapons, spawnLocation, weaponInterval, isReady, totalSpawned, maximumSpawn, nextId);
  ZV_OPERATIONS(DisplayWeapon, HideWeapon);
}
ZV_DESCRIBE(zvWeaponSpawnerTrigger, "zvWeapons") { ZV_FIELDS(weaponSpawner); }

namespace {

// The outward push of a spawning.
constexpr float kPushRadius = 1;  ///< Metres.
constexpr float kPushSeconds = 0.1f;
constexpr float kPushUpward = 0.2f;

}  // namespace

// Objects.

void zvSpawnObjects::Started() {
  if (!spawnLoc) spawnLoc = Owner();
  if (spawnOnStart) SpawnObjects();
}

void zvSpawnObjects::SpawnObjects() {
  // Whole-number draws leave out the upper bound, so a likelihood of 4 lets one call in four
  // through. A call that loses the draw makes no sound.
  if (useRandomSpawn && RandomRange(0, likelyhood) != 0) return;
  if (!spawnLoc) spawnLoc = Owner();
  // Destroyed objects are dropped first, so the cap below counts only those that still exist.
  trackedObjects.RemoveWhere([](const Ref<SceneObject>& object) { return !object; });
  // The 1 is added so that the maximum itself can be drawn. With a cap of 10, 8 still alive and 4
  // drawn, the count is cut to 2.
  int count = RandomRange(minSpawn, maxSpawn + 1);
  if (trackedObjects.Count() + count > maxActive) count = maxActive - trackedObjects.Count();
  if (count < 1 || spawnObjects.IsEmpty()) {
    if (emptyAudioCLip) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), emptyAudioCLip, 1, 1);
    return;
  }
  const Vec3 up = spawnLoc->Up();
  for (int i = 0; i < count; ++i) {
    const float turn = RandomRange(-spawnAngleLimit, spawnAngleLimit);
    const float r = RandomRange(minSpawnRadius, maxSpawnRadius);
    const Vec3 dir = AngleAxis(turn, up) * spawnLoc->Forward();
    const Ref<SceneObject>& chosen = spawnObjects[RandomRange(0, spawnObjects.Count())];
    // An empty entry uses up its turn, so fewer objects than the count may appear.
    if (!chosen) continue;
    const Ref<SceneObject> made = Instantiate(chosen, spawnLoc->Position() + dir * r, LookRotation(dir, up));
    trackedObjects.Add(made);
    // Parented beside the spawner and not under it, so destroying the spawner afterwards doesn't
    // take the new objects along.
    made->SetParent(Owner()->Parent());
  }
  if (applyForce) {
    if (const Ref<zvPhysicsToolBox> toolBox = zvPhysicsToolBox::GetInstance()) {
      // The push comes after the loop, when all new objects are already in place around its
      // centre.
      toolBox->PointExplosion(spawnLoc->Position(), 0, kPushRadius, spawnForce, kPushSeconds, kPushUpward);
    }
  }
  if (spawnAudioClip) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), spawnAudioClip, 1, 1);
  if (destroyAfterSpawn) Destroy(Owner());
}

// Counting from the start makes the first spawning wait a full interval too.
void zvTriggerSpawn::Started() { lastSpawn = Clock::Now(); }

void zvTriggerSpawn::TriggerBegan(const Ref<Collider>& other) {
  if (!targetSpawner || Clock::Now() - lastSpawn <= minSpawnInterval) return;
  const Ref<RigidBody> body = other ? other->AttachedBody() : nullptr;
  if (!body) return;
  const Ref<zvObject> object = zvObject::FindzvObjectForBody(body);
  if (!object || !object->IsCreature()) return;
  const Ref<zvPhysicsSystem> system = object->physicsSystem();
  if (!system || !system->hasRigManager() || !system->hasAvatarControllerManager()) return;
  const Ref<zvAvatar> avatar = system->avatarControllerManager->Get<zvAvatar>();
  if (!avatar || !avatar->isControlledByPlayer) return;
  targetSpawner->SpawnObjects();
  // Only an admitted player restarts the interval; bodies turned away above leave it running. It
  // restarts even if the spawner produced nothing.
  lastSpawn = Clock::Now();
}

// Weapons.

void zvWeaponSpawner::DisplayWeapon() {
  isReady = true;
  if (beams) beams->SetEnabled(true);
  // The pick is made on display, not on taking, so nextId already names the coming weapon while it
  // is on offer.
  nextId = weapons.IsEmpty() ? 0 : RandomRange(0, weapons.Count());
}

void zvWeaponSpawner::HideWeapon() {
  isReady = false;
  if (beams) beams->SetEnabled(false);
}

void zvWeaponSpawner::TakeAvailableWeapon(const Ref<zvFrogPlayer>& frog) {
  if (!isReady) return;
  // Hiding clears the ready flag at once, so another collider of the same frog, or a second frog,
  // can't take a weapon twice.
  HideWeapon();
  const Ref<SceneObject> at = spawnLocation ? spawnLocation : Owner();
  // The index test also covers an empty list, where nextId is 0. A missing weapon still counts
  // toward the total and starts the wait.
  if (weapons.HasIndex(nextId) && weapons[nextId]) {
    const Ref<SceneObject> weapon = Instantiate(weapons[nextId], at->Position(), at->Rotation());
    if (const Ref<zvCarryItem> carry = weapon->Get<zvCarryItem>()) carry->SetForAutoAttachment(frog);
  }
  ++totalSpawned;
  Start(RevealWeapon());
}

Routine zvWeaponSpawner::RevealWeapon() {
  // A maximum of -1 means no limit. With 3, the third taking ends here before the wait, and the
  // spawner stays hidden.
  if (maximumSpawn != -1 && totalSpawned >= maximumSpawn) co_return;
  co_await Seconds(weaponInterval);
  DisplayWeapon();
}

void zvWeaponSpawnerTrigger::TriggerBegan(const Ref<Collider>& other) {
  const Ref<RigidBody> body = other ? other->AttachedBody() : nullptr;
  if (!weaponSpawner || !zvLimbDetection::IsPlayerBody(body)) return;
  const Ref<zvFrogPlayer> frog = zvLimbDetection::GetFrogPlayer(body);
  // Tested before the weapon is taken, so a frog that isn't walking or has its hands full doesn't
  // use up the offer.
  if (!frog || frog->GetMovementState() != zvFrogMovementState::WALKING || frog->IsHoldingSomething()) return;
  weaponSpawner->TakeAvailableWeapon(frog);
}

}  // namespace game
