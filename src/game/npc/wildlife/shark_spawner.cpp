/*
 * Keeps a roster of sharks or beasts filled up to its caps. `Check` wakes at each interval and
 * starts one `PlaceShark` search per frog, or a single one round the spawner; the search asks the
 * derived class for a drop point and hands it to `SpawnShark`, which applies the caps and enters
 * the new shark on the roster. A shark's `id` is its index there, so adding and deleting both end
 * in `Renumber`.
 */
#include "game/npc/wildlife/shark_spawner.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/terrain.h"
#include "game/core/zone_detection.h"
#include "game/environment/water/water_manager.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/npc/wildlife/shark_controller.h"

namespace game {

ZV_DESCRIBE(zvSharkRoster, "zvNPC") {
  ZV_FIELDS(checkInterval, maxSharks, maxSharksPerFrog, sharkSpawnDistance, sharkVoidDistance, spawnWaterLevel,
            isSpawning, useFixedLoc);
  ZV_OPERATIONS(PlaceShark, DeleteShark);
}
ZV_DESCRIBE(zvSharkSpawner, "zvNPC") { ZV_FIELDS(sharkPrefab, noSharkZone); }
ZV_DESCRIBE(zvBeastSpawner, "zvNPC") { ZV_FIELDS(beastPrefab); }

namespace {

/// The ground's height under `location`: the active terrain's, else a ray down onto "Terrain", else 0.
float GroundHeight(const Vec3& location) {
  constexpr float kRayStart = 400;
  constexpr float kRayLength = 500;
  for (const Ref<Terrain>& terrain : Terrain::All()) {
    if (terrain->Owner()->IsActive()) return terrain->HeightAt(location);
  }
  // The ray runs from height 400 down to -100; ground outside that span is not found and counts as
  // 0.
  const auto hit = CastRay({location.x, kRayStart, location.z}, -kUp, kRayLength, LayerMask::Named({"Terrain"}));
  return hit ? hit->point.y : 0;
}

}  // namespace

// The roster and its periodic check.

void zvSharkRoster::Started() {
  isSpawning = true;
  Start(Check());
}

void zvSharkRoster::Disabled() { isSpawning = false; }

Routine zvSharkRoster::Check() {
  while (isSpawning) {
    co_await Seconds(checkInterval);
    // The spawner may have been disabled during the wait, so the flag is tested again before any
    // search starts.
    if (!isSpawning) break;
    // One search for each older frog; a spawner at a fixed place needs no frog to search round.
    if (useFixedLoc) {
      Start(PlaceShark(nullptr));
      continue;
    }
    for (const Ref<zvFrogData>& frog : zvDepreciated::zvFrogManager::GetInstance()->GetPlayerFrogs())
      Start(PlaceShark(frog));
  }
}

Routine zvSharkRoster::PlaceShark(Ref<zvFrogPlayer> frog) {
  if (!frog && !useFixedLoc) co_return;
  float angle = _chance.Range(0.f, 360.f);
  // Read once, so all 36 tries circle the same point even if the frog moves on during those
  // frames.
  const Vec3 centre = useFixedLoc ? Owner()->Position() : frog->GetLocation();
  for (int attempt = 0; attempt < kSearchTries; ++attempt) {
    const Vec3 direction = AngleAxis(angle, kUp) * kRight;
    if (const auto drop = TryDropPoint(centre, direction)) {
      SpawnShark(drop->position, LookRotation(drop->facing, kUp), frog);
      co_return;
    }
    angle += kSearchStep;
    co_await NextFrame();
  }
}

int zvSharkRoster::SharksFor(const Ref<zvFrogPlayer>& frog) const {
  int count = 0;
  for (const Ref<zvSharkController>& shark : sharks)
    if (shark && shark->spawnTarget == frog) ++count;
  return count;
}

Ref<zvSharkController> zvSharkRoster::SpawnShark(const Vec3& position, const Quat& rotation,
                                                 const Ref<zvFrogPlayer>& frog) {
  // The caps are tested here, after the search, because several searches can run at once. A
  // fractional cap rounds up: at 2.5, two sharks still allow a third. Sharks of a fixed spawner
  // have no frog and are counted together under null.
  if (static_cast<float>(SharksFor(frog)) >= maxSharksPerFrog || sharks.Count() >= maxSharks) return nullptr;
  const Ref<SceneObject> original = prefab();
  if (!original) return nullptr;
  const Ref<SceneObject> made = Instantiate(original, position, rotation);
  made->SetLocalScale(Vec3(kLeastScale + _chance.Range(0.f, kScaleSpread)));
  const Ref<zvSharkController> shark = made->GetInChildren<zvSharkController>();
  if (!shark) {
    Destroy(made);
    return nullptr;
  }
  shark->spawnTarget = frog;
  Own(shark);
  sharks.Add(shark);
  Renumber();
  return shark;
}

void zvSharkRoster::DeleteShark(int id) {
  if (sharks.HasIndex(id) && sharks[id]) {
    // The object is fetched before `RemoveAt`, since afterwards the index names the next shark.
    // Deleting 1 from 0, 1, 2 moves the last shark to 1, and `Renumber` gives it that `id`.
    const Ref<SceneObject> object = sharks[id]->Owner();
    sharks.RemoveAt(id);
    Destroy(object->Root());
  }
  Renumber();
}

void zvSharkRoster::Renumber() {
  for (int index = 0; index < sharks.Count(); ++index)
    if (sharks[index]) sharks[index]->id = index;
}

// The two searches.

void zvSharkSpawner::Started() {
  constexpr float kAboveWater = 5;
  // Set before the base starts the periodic check.
  spawnWaterLevel = zvWaterManager::GetWaterLevel() + kAboveWater;
  Base::Started();
}

std::optional<zvSharkRoster::DropPoint> zvSharkSpawner::TryDropPoint(const Vec3& centre, const Vec3& direction) {
  const auto hit = CastRay(centre + direction * sharkSpawnDistance, -kUp);
  // With the centre at height 10, ground at 7 is refused and ground at 6.9 is taken.
  if (!hit || hit->point.y >= centre.y - kLeastDepth) return std::nullopt;
  if (noSharkZone && noSharkZone->IsValid(hit->point)) return std::nullopt;
  const Vec3 lifted = hit->point + kUp;
  const Vec3 inward = Normalized(centre - lifted);
  // The shark starts 1 m above the ground and 3 m in toward the centre, facing it.
  return DropPoint{lifted + inward * 3.f, inward};
}

void zvSharkSpawner::Own(const Ref<zvSharkController>& shark) { shark->sharkSpawner = this; }

void zvBeastSpawner::Started() {
  spawnWaterLevel = Owner()->Position().y;
  spawnLocations.Clear();
  for (const Ref<SceneObject>& child : Owner()->Children()) {
    if (!child->IsActive()) continue;
    if (const auto sphere = child->Get<SphereCollider>()) spawnLocations.Add(sphere);
  }
  Base::Started();
}

std::optional<zvSharkRoster::DropPoint> zvBeastSpawner::TryDropPoint(const Vec3& centre, const Vec3& direction) {
  const auto hit = CastRay(centre + direction * sharkSpawnDistance + kUp * kSearchHeight, -kUp);
  if (!hit) return std::nullopt;
  const Vec3 inward = Normalized(centre - hit->point);
  return DropPoint{hit->point + inward * 2.f, inward};
}

void zvBeastSpawner::Own(const Ref<zvSharkController>& shark) { shark->beastSpawner = this; }

bool zvBeastSpawner::IsInBeastZone(const Vec3& location) {
  for (const Ref<SphereCollider>& sphere : spawnLocations) {
    if (!sphere) continue;
    if (Distance(location, sphere->Owner()->Position()) >= sphere->Radius()) continue;
    // The first sphere that holds the point decides; the height test does not depend on the
    // sphere, so another one would give the same answer.
    return location.y - GroundHeight(location) < kMostZoneHeight;
  }
  return false;
}

}  // namespace game
