/*
 * Supplies the pieces around a zombie: its route, the relay on its limbs, its link to other fires,
 * and its spawner. The route is asked for by message and comes back through GetJSPath, after which
 * GetNextPosition steps along it as the zombie moves. The limb relay forwards what happens to one
 * limb to the shared controller, adding which limb it was for collisions and bullets. The spawner
 * makes a zombie only when SpawnZombie is called.
 */
#include "game/npc/creatures/zombie_parts.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/core/objects/object.h"
#include "game/npc/creatures/zombie_controller.h"
#include "game/weapons/ballistics/bullet_message.h"
#include "game/weapons/ballistics/projectile.h"

namespace game {

ZV_DESCRIBE(zvZombiePathfinder, "zvNPC") {
  ZV_FIELDS(Path, Index, pathFindingObject, destinationLoc, homeTrans, minDist);
  ZV_OPERATIONS(SetNewTarget, GetJSPath);
}
ZV_DESCRIBE(zvZombieReceiver, "zvNPC") {
  ZV_FIELDS(zombie, rb);
  ZV_OPERATIONS(HitExplosion, HitByBullet);
}
ZV_DESCRIBE(zvCHAPSBehaviourRagdoll, "zvNPC") { ZV_FIELDS(ragdoll); }
ZV_DESCRIBE(zvZombieSpawner, "zvNPC") {
  ZV_FIELDS(spawnInterval, maxInterval, minInterval, spawnRange, zombiePrefab, spawnLocation);
  ZV_OPERATIONS(SpawnZombie, CheckSpawning);
}

// The path finder.

void zvZombiePathfinder::SetNewTarget(const Vec3& destination) {
  destinationLoc = destination;
  FindPath(destination);
}

void zvZombiePathfinder::FindPath(const Vec3& destination) {
  CallJSPath(homeTrans ? homeTrans->Position() : Owner()->Position(), destination);
}

void zvZombiePathfinder::CallJSPath(const Vec3& start, const Vec3& end) {
  // Nothing answers it yet, so routes stay empty.
  Owner()->Send("FindJSPath", Value::Box(List<Vec3>{start, end}), IfUnheard::Ignore);
}

void zvZombiePathfinder::GetJSPath(const List<Vec3>& path) {
  // Starts the new route at its first point; an index left from a longer route could lie past its
  // end.
  Index = 0;
  Path = path;
}

Vec3 zvZombiePathfinder::GetNextPosition(const Vec3& position) {
  // Without a route the caller gets its own position back, and so has nowhere to go.
  if (Index < 0 || Index >= Path.Count()) return position;
  // Moves on by one point at most in a call, and never past the last, which stays the goal after
  // it is reached.
  if (Distance(position, Path[Index]) < minDist && Index < Path.Count() - 1) ++Index;
  return Path[Index];
}

// The receiver on each limb.

void zvZombieReceiver::Started() { rb = Owner()->Get<RigidBody>(); }

void zvZombieReceiver::CollisionBegan(const Collision& collision) {
  // Collisions are dropped until Started has found the limb's body, and for good if it has none.
  if (zombie && rb) zombie->ProcessCollision(collision, rb);
}

void zvZombieReceiver::HitByBullet(const zvBulletMessage& message) {
  if (zombie) zombie->HitByBullet(message.killPower, Owner()->Name());
}

void zvZombieReceiver::HitExplosion() {
  if (zombie) zombie->HitExplosion();
}

Ref<zvObject> zvZombieReceiver::obj() { return zvObject::ScanUpwardForzvObject(Owner()); }

// Fire among the avatars'.

void zvCHAPSBehaviourRagdoll::Ignite() {
  if (!ragdoll) ragdoll = Owner()->Get<zvDummyFrog>();
  // A ragdoll already alight is left alone, so repeated calls do not light it again.
  if (ragdoll && !ragdoll->IsBurning()) ragdoll->HitByFire();
}

// The spawner.

void zvZombieSpawner::SpawnZombie() {
  if (!zombiePrefab || !spawnLocation) return;
  const auto made = Instantiate(zombiePrefab, spawnLocation->Position(), spawnLocation->Rotation());
  made->SetName(made->Name() + "zombieSPawner");
}

}  // namespace game
