#pragma once

#include "game/body/physiology/chaps_behaviour.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/ballistic_impact.h"
#include "game/weapons/ballistics/bullet_message.h"
#include "game/weapons/ballistics/explosion_impact.h"

namespace engine {
struct Collision;
}  // namespace engine

namespace game {

class zvDummyFrog;
class zvZombieController;

/// Asks an outside path finder for a zombie's route with the named message "FindJSPath", and walks the answer.
class zvZombiePathfinder : public Component {
  ZV_TYPE(zvZombiePathfinder, Component);

 public:
  List<Vec3> Path;  ///< The route's points, from the answer.
  int Index = 0;    ///< The point it heads for.
  Ref<SceneObject> pathFindingObject;
  Vec3 destinationLoc = kZero;
  bool hasSaught = false;
  Ref<SceneObject> homeTrans;  ///< Where the route starts.
  float minDist = 1.5f;        ///< Metres from a point at which it heads for the next.

  void SetNewTarget(const Vec3& destination);
  void FindPath(const Vec3& destination);
  void CallJSPath(const Vec3& start, const Vec3& end);
  /// The answer to "FindJSPath".
  void GetJSPath(const List<Vec3>& path);
  bool CheckValidPath() const { return !Path.IsEmpty(); }
  /// The point to head for from `position`; `position` itself without a usable route.
  Vec3 GetNextPosition(const Vec3& position);
  Vec3 GetTargetPosition() const { return destinationLoc; }
};

/// On each limb of a zombie: passes its collisions, shots and blasts on to the zombie. A round reaches it by its
/// message "HitByBullet"; as a receiver of the hit test it only names the hit, and an explosion reaches it as a blast.
class zvZombieReceiver : public Component, public zvIBallistics, public zvIExplosive {
  ZV_TYPE(zvZombieReceiver, Component);

 public:
  Ref<zvZombieController> zombie;
  Ref<RigidBody> rb;  ///< The limb's body, taken when it starts.

  void HitByBullet(const zvBulletMessage& message);
  void HitExplosion();

  /// The round's message does the harm.
  void BallisticImpact(const zvBallisticImpact& /*impact*/, float /*impactMultiplier*/) override {}
  std::string GetImpactName() override { return "blood"; }
  Ref<SceneObject> ballisticImpactParent() override { return Owner(); }
  Ref<zvObject> obj() override;
  void ExplosiveImpact(const zvExplosionImpact& /*impact*/) override { HitExplosion(); }

 protected:
  void Started() override;
  void CollisionBegan(const Collision& collision) override;
};

/// The fire of an NPC ragdoll among the avatars' fires: what would light it sets its ragdoll alight, which then burns
/// by its own rules.
class zvCHAPSBehaviourRagdoll : public zvCHAPSBehaviour {
  ZV_TYPE(zvCHAPSBehaviourRagdoll, zvCHAPSBehaviour);

 public:
  Ref<zvDummyFrog> ragdoll;  ///< On its object, found when it is first lit.

  void Ignite() override;
};

/// Makes a zombie from its template at a spot, when told to.
class zvZombieSpawner : public Component {
  ZV_TYPE(zvZombieSpawner, Component);

 public:
  float spawnInterval = 5;  ///< Seconds; not used.
  float maxInterval = 15;   ///< Seconds; not used.
  float minInterval = 10;   ///< Seconds; not used.
  bool isSpawning = false;
  float spawnRange = 10;  ///< Metres; not used.
  Ref<SceneObject> zombiePrefab;
  Ref<SceneObject> spawnLocation;

  void SpawnZombie();
  void CheckSpawning() { isSpawning = true; }

 protected:
  void Started() override { CheckSpawning(); }
  void Disabled() override { isSpawning = false; }
};

}  // namespace game
