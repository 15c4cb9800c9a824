#pragma once

#include "game/prelude.h"

namespace engine {
class PathSeeker;
}

namespace game {

/// Walks a town NPC frog from point to point along the ways that its path seeker finds.
///
/// A way is asked for and comes back on a later frame; for a second after asking, the follower takes it on trust.
class zvNPCLightPathfinder : public Component {
  ZV_TYPE(zvNPCLightPathfinder, Component);

 public:
  static constexpr float kSearchGrace = 1;  ///< Seconds after a request in which the path counts as valid.

  Ref<PathSeeker> pathfinding;  ///< On the same object; looked up when missing.
  List<Vec3> Path;              ///< The points of the current way, in the world.
  int Index = 0;                ///< Of the next point.
  Vec3 destinationLoc{0};       ///< The last destination asked for.
  Ref<SceneObject> homeTrans;   ///< Where ways start from; its own object when unset.
  float minDist = 1.5f;         ///< Metres within which a point counts as reached.
  bool destinationReached = false;
  float distanceToTarget = 0;  ///< Metres to the next point, at the last query.
  float unitDist = 1;          ///< Metres of the segment last passed.
  bool startedPath = false;
  float pathRequestTime = 0;  ///< Seconds of game time, at the last request.

  void SetNewTarget(const Vec3& destination);
  void FindPath(const Vec3& destination);
  /// Takes the seeker's latest way. Within a second of a request, whether one was asked for; later, whether it has
  /// points.
  bool IsValid();
  /// Whether the latest way answered has points, without looking for a new one: one asked for just now is answered
  /// on a later frame, so this tells of the one before.
  bool CheckValidPath();
  Vec3 GetTargetPosition() const { return destinationLoc; }
  bool HasReachedDestination() const { return destinationReached; }
  /// The point to walk to from `position`, moving on to the next within `minDist`.
  Vec3 GetNextPosition(const Vec3& position);
  /// How much of the way is still ahead, 1 at its start and 0 at its last point.
  float GetJourneyFactor() const;
  /// The height of the point; with no way left, the destination counts as reached.
  float GetJourneyY(const Vec3& point);

 protected:
  void Created() override;
};

}  // namespace game
