/*
 * Fills an area with agents one by one and counts their deaths. Started seeds the random stream
 * and fixes the spawn box, and Frame adds an agent whenever the interval has passed and fewer than
 * crowdSize are active. Each member later comes back through GetDestination for somewhere to walk
 * and through RemoveAgent when it dies, which frees its place for another.
 */
#include "game/npc/creatures/crowd_generation.h"

#include "engine/canvas/text.h"
#include "engine/physics/queries.h"
#include "game/core/zone_detection.h"
#include "game/npc/creatures/mesh_agent.h"

namespace game {

ZV_DESCRIBE(zvObjectPlacement, "zvNavigation") {}
ZV_DESCRIBE(zvObjectPlacementFrog, "zvNavigation") {}
ZV_DESCRIBE(zvCrowdGeneration, "zvNavigation") {
  ZV_FIELDS(character, crowdSize, autoStart, gatherZones, zones, destinations, placements, bWidth, bDepth,
            createAgentInterval, totalKilled);
  ZV_OPERATIONS(GenerateCrowd, CreateCrowdAgent, UpdateText);
}

void zvCrowdGeneration::Started() {
  _chance = Random(std::hash<std::string>{}(Owner()->Label()) ^ static_cast<uint64_t>(Serial()));
  lastAgentCreateTime = Clock::Now();
  if (!autoStart) return;
  if (gatherZones) {
    zones = GetAllInChildren<zvZoneDetection>();
    if (destinations) placements = destinations->GetAllInChildren<zvObjectPlacement>();
  }
  GenerateCrowd();
  lastAgentCreateTime = Clock::Now();
}

// Makes no agent itself; Frame does that. The box is worked out from the position at this moment
// and does not follow the object later: at x = 100 with a width of 600 it runs from -200 to 400.
void zvCrowdGeneration::GenerateCrowd() {
  const Vec3 at = Owner()->Position();
  rLeft = at.x - bWidth / 2;
  rRight = at.x + bWidth / 2;
  rBack = at.z - bDepth / 2;
  rFront = at.z + bDepth / 2;
  dropY = at.y;
}

void zvCrowdGeneration::Frame() {
  if (Clock::Now() - lastAgentCreateTime > createAgentInterval && activeAgents < crowdSize) CreateCrowdAgent();
}

void zvCrowdGeneration::CreateCrowdAgent() {
  if (!character) return;
  const Vec3 at = GetRandomLocation();
  // Off the mesh nothing is made, and the next frame tries again.
  if (!zvAgent::IsOnNavMesh(at)) return;
  const Quat turn = AngleAxis(_chance.Range(0.0f, 360.0f), kUp);
  const Ref<SceneObject> made = Instantiate(character, at, turn);
  if (const Ref<zvAgentCrowd> member = made->GetInChildren<zvAgentCrowd>(Inactive::Include)) {
    // The member asks this generator for destinations and reports its death under this id, so it
    // needs both.
    member->SetCrownGeneration(Ref<zvCrowdGeneration>(this));
    member->crowdId = nextId;
    crowd.Set(nextId, member);
  }
  ++nextId;
  ++activeAgents;
  lastAgentCreateTime = Clock::Now();
  UpdateText();
}

Vec3 zvCrowdGeneration::GetRandomLocation() {
  Vec3 at(_chance.Range(rLeft, rRight), dropY, _chance.Range(rBack, rFront));
  if (gatherZones && !zones.IsEmpty()) {
    // An empty zone slot leaves the box point drawn above in use.
    if (const auto& zone = zones[_chance.Range(0, zones.Count())]) at = zone->GetRandomPosition();
  }
  static const LayerMask kGround =
      LayerMask::Named({"Terrain", "Building", "BuildingDetailed", "BuildingNoCamera", "Mechanics"});
  // The ray starts 3 m above the point and runs down without limit, to land on the ground or a
  // building. With no hit the point keeps its height.
  const auto hit = CastRay(at + kUp * 3.0f, -kUp, kInfinity, kGround, QueryTriggers::Ignore);
  return hit ? hit->point : at;
}

Vec3 zvCrowdGeneration::GetDestination() {
  if (!gatherZones || placements.IsEmpty()) return GetRandomLocation();
  const auto& placement = placements[_chance.Range(0, placements.Count())];
  if (!placement) return GetRandomLocation();
  const Vec2 way = _chance.InCircle();
  // A draw too close to the centre has no usable direction to normalise, so forward stands in.
  const Vec3 along = LengthSquared(way) > 1e-10f ? Normalized(Vec3(way.x, 0, way.y)) : kForward;
  return placement->Owner()->Position() + along * _chance.Range(kLeastOffset, kMostOffset);
}

void zvCrowdGeneration::RemoveAgent(int id) {
  // An id that is no longer held is ignored, so reporting the same death twice counts it once.
  if (!crowd.Find(id)) return;
  ++destroyedAgents;
  crowd.Remove(id);
  activeAgents = std::max(activeAgents - 1, 0);
  UpdateText();
}

void zvCrowdGeneration::UpdateText() {
  if (totalKilled) totalKilled->SetText(std::to_string(destroyedAgents));
  // Sent at every refresh past the threshold, those after a spawn included, so receivers must bear
  // repeats. The first goes out at 50 kills, the second at 200.
  if (destroyedAgents >= kCatInTheHatKills) Owner()->Broadcast("NotifyCatInTheHat", {}, IfUnheard::Ignore);
  if (destroyedAgents > kGrinchKills) Owner()->Broadcast("NotifyGrinch", {}, IfUnheard::Ignore);
}

}  // namespace game
