#pragma once

#include <DetourCrowd.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/walkable_mesh.h"

namespace engine {

inline Vec3 ToVec3(const float* parts) { return {parts[0], parts[1], parts[2]}; }
inline void Store(const Vec3& vector, float* parts) { std::copy_n(&vector.x, 3, parts); }

/// A walkable mesh with the library's crowd on it. Only the navigation sources include this.
class Crowd {
 public:
  struct Spot {
    dtPolyRef polygon = 0;
    Vec3 position;
  };

  /// Null when there is nothing to walk on.
  static std::unique_ptr<Crowd> Make(std::shared_ptr<dtNavMesh> mesh, bool hasLinks);

  std::optional<Spot> Nearest(const Vec3& point, const Vec3& reach) const;
  /// The corners of the cheapest walk from one spot to the other, the last as near `to` as the walk gets; empty when
  /// no walk leaves `from`.
  std::vector<Vec3> Way(const Spot& from, const Spot& to) const;
  void SetAreaCost(int area, float cost);

  /// Answers the new member's place, or -1 when the crowd is full.
  int Add(const Spot& spot);
  void Remove(int place) { _crowd.removeAgent(place); }
  dtCrowdAgent& At(int place) { return *_crowd.getEditableAgent(place); }
  /// Puts a member somewhere else, without a path.
  void Place(int place, const Spot& spot);

  /// Finds the path at once; to the nearest reachable point when `goal` cannot be reached.
  void Route(int place, const Spot& goal);
  void DropRoute(int place) { _crowd.resetMoveTarget(place); }
  float RouteLength(int place);
  /// Drops the next corners of the path if the last one in view can be walked to straight, over plain ground.
  void CutCorner(int place);
  /// When a link starts within `reach`, takes the path over it and answers its far end.
  std::optional<Vec3> EnterLink(int place, float reach);

  void Update(float seconds) { _crowd.update(seconds, nullptr); }

 private:
  std::shared_ptr<dtNavMesh> _mesh;
  dtNavMeshQuery _query;
  dtCrowd _crowd;
  bool _hasLinks = false;
};

}  // namespace engine
