/*
 * Requests a path from the seeker and hands its points out one at a time. FindPath resets the
 * progress, IsValid or CheckValidPath copies the seeker's points into Path, and GetNextPosition
 * then steps Index through that copy. Until one of those two calls is made, Path keeps its former
 * points.
 */
#include "game/npc/town/npc_light_pathfinder.h"

#include "engine/navigation/path_seeker.h"

namespace game {

ZV_DESCRIBE(zvNPCLightPathfinder, "zvNPC") {
  ZV_FIELDS(pathfinding, homeTrans, minDist);
  ZV_OPERATIONS(SetNewTarget);
}

void zvNPCLightPathfinder::Created() {
  if (!pathfinding) pathfinding = Get<PathSeeker>();
}

void zvNPCLightPathfinder::SetNewTarget(const Vec3& destination) {
  destinationLoc = destination;
  FindPath(destination);
}

void zvNPCLightPathfinder::FindPath(const Vec3& destination) {
  if (!homeTrans) homeTrans = Owner();
  if (pathfinding) pathfinding->Seek(homeTrans->Position(), destination);
  pathRequestTime = Clock::Now();
  Index = 0;
  startedPath = true;
  unitDist = 1;
  destinationReached = false;
}

bool zvNPCLightPathfinder::IsValid() {
  if (pathfinding) Path = pathfinding->path;
  if (Clock::Now() - pathRequestTime <= kSearchGrace) return startedPath;
  startedPath = !Path.IsEmpty();
  return startedPath;
}

bool zvNPCLightPathfinder::CheckValidPath() {
  if (pathfinding) Path = pathfinding->path;
  return !Path.IsEmpty();
}

Vec3 zvNPCLightPathfinder::GetNextPosition(const Vec3& position) {
  if (!Path.HasIndex(Index)) return position;
  distanceToTarget = Distance(position, Path[Index]);
  if (distanceToTarget <= minDist) {
    if (Path.HasIndex(Index + 1)) unitDist = Distance(Path[Index], Path[Index + 1]);
    // At most one point is passed per call. At the end Index stays on the last point, so later
    // calls keep returning it.
    if (++Index >= Path.Count()) {
      Index = Path.Count() - 1;
      destinationReached = true;
    }
  }
  return Path[Index];
}

float zvNPCLightPathfinder::GetJourneyFactor() const {
  const int count = Path.Count();
  if (count <= 1 || Index >= count - 1) return 0;
  // With four points the factor runs 1, 0.75, 0.5, then 0 by the check above.
  return static_cast<float>(count - Index) / static_cast<float>(count);
}

float zvNPCLightPathfinder::GetJourneyY(const Vec3& point) {
  if (Path.IsEmpty()) destinationReached = true;
  return point.y;
}

}  // namespace game
