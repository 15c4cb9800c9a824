#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/list.h"

namespace engine {

/// Finds ways over the walkable mesh for an object that walks by itself, with no agent.
///
/// A search is answered on a later frame: the way then replaces `path`, which keeps the last answer meanwhile. Searches
/// asked before the mesh is built wait for it. Areas cost what they cost agents.
class PathSeeker : public Component {
  ZV_TYPE(PathSeeker, Component);

 public:
  float range = 4;  ///< Metres from the mesh that a start or an end may lie.
  /// The corners of the latest way found, from the point nearest the start to the one nearest the end. Empty when the
  /// latest search found none.
  List<Vec3> path;

  /// Replaces any search of this seeker that is still waiting.
  void Seek(const Vec3& from, const Vec3& to);
  /// Between `Seek` and its answer.
  bool IsSeeking() const { return _isSeeking; }

 private:
  friend class Navigation;

  /// Called by the navigation with the way found.
  void Answer(std::vector<Vec3> way);

  bool _isSeeking = false;
};

/// A place on a walk that others look up among the active objects: the corner of a round, a spot to stroll to.
class WaypointNode : public Component {
  ZV_TYPE(WaypointNode, Component);
};

}  // namespace engine
