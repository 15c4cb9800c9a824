#include "engine/navigation/crowd.h"

#include <array>
#include <span>
#include <utility>

namespace engine {
namespace {

/// One less than the library's crowd has room for. It finds the rest of a longer path on the way.
constexpr int kLongestPath = 255;

/// Beside the flag that all polygons have.
constexpr unsigned short kCostlyFlag = 2;

}  // namespace

std::unique_ptr<Crowd> Crowd::Make(std::shared_ptr<dtNavMesh> mesh, bool hasLinks) {
  constexpr int kMostMembers = 512;
  constexpr int kMostSearchNodes = 8192;
  constexpr float kUsualRadius = 1;
  if (!mesh) return nullptr;
  auto crowd = std::make_unique<Crowd>();
  crowd->_mesh = std::move(mesh);
  crowd->_hasLinks = hasLinks;
  if (dtStatusFailed(crowd->_query.init(crowd->_mesh.get(), kMostSearchNodes)) ||
      !crowd->_crowd.init(kMostMembers, kUsualRadius, crowd->_mesh.get())) {
    return nullptr;
  }

  // A third of the default's trial velocities is plenty for walkers.
  dtObstacleAvoidanceParams avoidance = *crowd->_crowd.getObstacleAvoidanceParams(0);
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveDepth = 2;
  avoidance.velBias = 0.5f;
  crowd->_crowd.setObstacleAvoidanceParams(0, &avoidance);
  return crowd;
}

std::optional<Crowd::Spot> Crowd::Nearest(const Vec3& point, const Vec3& reach) const {
  Spot spot;
  _query.findNearestPoly(&point.x, &reach.x, _crowd.getFilter(0), &spot.polygon, &spot.position.x);
  return spot.polygon ? std::optional(spot) : std::nullopt;
}

std::vector<Vec3> Crowd::Way(const Spot& from, const Spot& to) const {
  std::array<dtPolyRef, kLongestPath> path;
  int length = 0;
  const dtStatus status = _query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x,
                                          _crowd.getFilter(0), path.data(), &length, kLongestPath);
  if (dtStatusFailed(status) || length == 0) return {};
  Vec3 end = to.position;
  if (path[length - 1] != to.polygon) _query.closestPointOnPoly(path[length - 1], &to.position.x, &end.x, nullptr);
  std::array<float, 3 * kLongestPath> corners;
  int count = 0;
  _query.findStraightPath(&from.position.x, &end.x, path.data(), length, corners.data(), nullptr, nullptr, &count,
                          kLongestPath);
  std::vector<Vec3> way;
  for (int corner = 0; corner < count; ++corner) way.push_back(ToVec3(&corners[3 * corner]));
  return way;
}

void Crowd::SetAreaCost(int area, float cost) {
  _crowd.getEditableFilter(0)->setAreaCost(area, cost);
  for (int index = 0; index < _mesh->getMaxTiles(); ++index) {
    const dtMeshTile& tile = *std::as_const(*_mesh).getTile(index);
    for (dtPoly& polygon : std::span(tile.polys, tile.header ? tile.header->polyCount : 0)) {
      if (polygon.getArea() == area)
        polygon.flags = cost > 1 ? polygon.flags | kCostlyFlag : polygon.flags & ~kCostlyFlag;
    }
  }
}

int Crowd::Add(const Spot& spot) {
  const dtCrowdAgentParams unset{};
  const int place = _crowd.addAgent(&spot.position.x, &unset);
  if (place >= 0) Place(place, spot);
  return place;
}

void Crowd::Place(int place, const Spot& spot) {
  dtCrowdAgent& member = At(place);
  DropRoute(place);
  member.corridor.reset(spot.polygon, &spot.position.x);
  member.boundary.reset();
  member.state = DT_CROWDAGENT_STATE_WALKING;
  Store(spot.position, member.npos);
}

void Crowd::Route(int place, const Spot& goal) {
  dtCrowdAgent& member = At(place);
  std::array<dtPolyRef, kLongestPath> path;
  int length = 0;
  const dtStatus status = _query.findPath(member.corridor.getFirstPoly(), goal.polygon, member.corridor.getPos(),
                                          &goal.position.x, _crowd.getFilter(0), path.data(), &length, kLongestPath);
  if (dtStatusFailed(status) || length == 0) return DropRoute(place);

  Spot end{path[length - 1]};
  _query.closestPointOnPoly(end.polygon, &goal.position.x, &end.position.x, nullptr);
  member.corridor.setCorridor(&end.position.x, path.data(), length);
  const Spot& target = dtStatusDetail(status, DT_BUFFER_TOO_SMALL) ? goal : end;
  member.targetRef = target.polygon;
  Store(target.position, member.targetPos);
  member.targetState = DT_CROWDAGENT_TARGET_VALID;
  member.targetReplanTime = 0;
}

float Crowd::RouteLength(int place) {
  const dtCrowdAgent& member = At(place);
  if (member.targetState == DT_CROWDAGENT_TARGET_NONE) return 0;
  const dtPathCorridor& corridor = member.corridor;
  float corners[kLongestPath][3];
  int count = 0;
  _query.findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                          corners[0], nullptr, nullptr, &count, kLongestPath);

  // Measured over the ground: the corners lie at the heights of the mesh's coarse polygons, which on a rounded slope
  // may be a metre or more off the surface that the agent walks on, and an agent standing on its goal would still
  // count that height twice as a way to go.
  const auto along = [](const Vec3& from, const Vec3& to) { return Length(ProjectOnPlane(to - from, kUp)); };
  float length = 0;
  Vec3 from = ToVec3(member.npos);
  for (int corner = 0; corner < count; ++corner) {
    length += along(from, ToVec3(corners[corner]));
    from = ToVec3(corners[corner]);
  }
  return length + along(from, ToVec3(member.targetPos));
}

void Crowd::CutCorner(int place) {
  // The search goes by the midpoints of edges, and so makes detours. The library's own remedy ignores costs.
  constexpr float kFarthest = 30;
  dtCrowdAgent& member = At(place);
  if (member.ncorners < 2) return;
  dtQueryFilter plainGround;
  plainGround.setExcludeFlags(kCostlyFlag);
  // The ray stops short of the corner, which lies on the very edge of what it may cross.
  const Vec3 from = ToVec3(member.npos);
  const Vec3 corner = ToVec3(&member.cornerVerts[3 * (member.ncorners - 1)]);
  member.corridor.optimizePathVisibility(&corner.x, std::min(Distance(from, corner) * 0.98f, kFarthest), &_query,
                                         &plainGround);
}

std::optional<Vec3> Crowd::EnterLink(int place, float reach) {
  dtCrowdAgent& member = At(place);
  if (!_hasLinks || member.targetState != DT_CROWDAGENT_TARGET_VALID) return std::nullopt;
  const int last = member.corridor.findCorners(member.cornerVerts, member.cornerFlags, member.cornerPolys,
                                               DT_CROWDAGENT_MAX_CORNERS, &_query, _crowd.getFilter(0)) -
                   1;
  if (last < 0 || !(member.cornerFlags[last] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) return std::nullopt;
  if (Length(ProjectOnPlane(ToVec3(&member.cornerVerts[3 * last]) - ToVec3(member.npos), kUp)) > reach)
    return std::nullopt;

  dtPolyRef polygons[2];
  Vec3 start;
  Vec3 end;
  if (!member.corridor.moveOverOffmeshConnection(member.cornerPolys[last], polygons, &start.x, &end.x, &_query))
    return std::nullopt;
  member.state = DT_CROWDAGENT_STATE_OFFMESH;
  member.ncorners = member.nneis = 0;
  return end;
}

}  // namespace engine
