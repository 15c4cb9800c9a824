#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/list.h"
#include "engine/object/ordered_map.h"
#include "engine/object/ref.h"
#include "engine/object/service.h"

class dtNavMesh;

namespace engine {

class Crowd;
class CrowdMember;
class PathSeeker;
struct WalkableSource;

/// The walkable mesh of the loaded world, and the crowd that moves on it.
class Navigation : public Service<Navigation> {
 public:
  Navigation();
  ~Navigation();

  /// The walkable point nearest to `point`, if there is one within `range` metres.
  std::optional<Vec3> NearestPoint(const Vec3& point, float range);
  /// The corners of the cheapest walk between the walkable points nearest to `from` and `to` (each within `range`
  /// metres), from the first to the last, which is as near `to` as the walk gets. Empty when either is off the mesh.
  std::vector<Vec3> FindWay(const Vec3& from, const Vec3& to, float range);

  /// What a metre of the area costs a path, where plain ground costs 1. Areas are named in `project.json`.
  float AreaCost(std::string_view area) const { return _areaCosts.Get(area, 1); }
  /// Holds for paths found from now on, until the mesh goes. An unknown area is logged.
  void SetAreaCost(std::string_view area, float cost);

  /// Moves the agents on by the frame's time, and answers the path seekers that have waited longest.
  void Update();

 private:
  friend class CrowdMember;
  friend class NavigationSurface;
  friend class PathSeeker;

  /// A search that a seeker asked for, answered in the order asked.
  struct Search {
    Ref<PathSeeker> seeker;
    Vec3 from;
    Vec3 to;
    float range = 0;
  };

  void Ask(PathSeeker& seeker, const Vec3& from, const Vec3& to, float range);
  void Forget(const PathSeeker& seeker);
  /// A few each frame, in the order asked.
  void AnswerSearches();

  /// Starts on a mesh in the background. Whoever needs it first waits for it, so timing never shows in the game.
  void Build(WalkableSource source);
  void Clear();
  /// Null without a mesh.
  Crowd* GetCrowd();
  /// The area's number in the mesh; 0, which cannot be walked on, for an unknown name.
  int AreaNumber(std::string_view area) const;
  void ResetAreaCosts();
  void ApplyAreaCosts();

  OrderedMap<std::string, float> _areaCosts;
  std::future<std::shared_ptr<dtNavMesh>> _building;
  bool _buildingHasLinks = false;
  std::unique_ptr<Crowd> _crowd;
  List<Ref<CrowdMember>> _members;
  std::vector<Search> _searches;
};

}  // namespace engine
