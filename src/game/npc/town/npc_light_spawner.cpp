#include "game/npc/town/npc_light_spawner.h"

#include "game/npc/town/egg_timer.h"
#include "game/npc/town/npc_light_customizer.h"
#include "game/npc/town/npc_light_manager.h"
#include "game/npc/wildlife/alligator_controller.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvNPCLightSpawner, "zvNPC") {
  ZV_FIELDS(maxInterval, minInterval, spawnRange, npcPrefab, spawnLocation, initSpawn, spawnType, useWayPoints);
  ZV_OPERATIONS(SpawnNPC, CheckSpawning);
}
ZV_DESCRIBE(zvRotateEgg, "zvNPC") {}
ZV_DESCRIBE(zvSeekTargetNPC, "zvNPC") { ZV_FIELDS(npcCheckRange); }

namespace {

/// The spawner's scattering draws from its own stream, so that it never changes what else chance decides.
Random& Chance() {
  static Static<Random> chance{Random(0x5CA7)};
  return *chance;
}

float WholeDegrees() { return static_cast<float>(Chance().Range(0, 360)); }

}  // namespace

// The spawner.

void zvNPCLightSpawner::Started() {
  if (!useWayPoints || !npcPrefab) return;
  const auto manager = zvNPCLightManager::GetInstance();
  if (manager->wayPoints.IsEmpty()) return;  // the manager would answer its own place: there is no waypoint
  for (int made = 0; made < initSpawn; ++made) {
    const Ref<SceneObject> spot = manager->GetRandomTargetPosition();
    if (!spot) continue;
    const Vec3 aside = AngleAxis(WholeDegrees(), kUp) * kRight;
    Make(spot->Position() + aside, AngleAxis(WholeDegrees(), kUp));
  }
}

void zvNPCLightSpawner::SpawnNPC() {
  if (!zvNPCLightManager::HasInstance() || !npcPrefab || !spawnLocation) return;
  Make(spawnLocation->Position(), spawnLocation->Rotation());
}

Ref<SceneObject> zvNPCLightSpawner::Make(const Vec3& position, const Quat& rotation) {
  const auto npc = Instantiate(npcPrefab, position, rotation);
  npc->SetName(npc->Name() + "NPCSpawner");
  if (const auto customizer = npc->GetInChildren<zvNPCLightCustomizer>(Inactive::Include))
    customizer->SetCostume(spawnType, -1);
  return npc;
}

void zvNPCLightSpawner::CheckSpawning() {
  if (isSpawning) return;
  isSpawning = true;
  Start(CheckSpawningProcess());
}

Routine zvNPCLightSpawner::CheckSpawningProcess() {
  spawnInterval = Chance().Range(minInterval, maxInterval);
  co_await Seconds(spawnInterval);
}

// The egg dial.

void zvRotateEgg::Started() { t = Owner(); }

void zvRotateEgg::Frame() {
  if (!t) return;
  const float left = 1 - std::min(zvEggTimer::GetInstance()->GetEggPassed(), 1.0f);
  Vec3 angles = t->LocalEuler();
  angles.y = left * kFullTurn;
  t->SetLocalEuler(angles);
}

// The seek target of a creature that hunts townsfolk.

void zvSeekTargetNPC::UpdateTargeting() {
  if (isControlled) return;
  zvSeekTarget::UpdateTargeting();
  CheckForOtherTargets();
}

void zvSeekTargetNPC::CheckForOtherTargets() {
  // A nearer town NPC than the current target, within `npcCheckRange`, would take its place; no list of living ragdolls
  // or standing townsfolk is handed to it, so the target stays as the base chose it.
}

}  // namespace game
