#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/object/component.h"

struct dtCrowdAgent;

namespace engine {

class Crowd;

/// Something that takes up room on the walkable mesh while it is enabled and near the ground.
class CrowdMember : public Component {
  ZV_TYPE(CrowdMember, Component);

 public:
  float radius = 0.4f;
  float height = 1.6f;

 protected:
  void Enabled() override;
  void Disabled() override;

  /// Takes the walkable spot nearest to `point`, without a path, or leaves the mesh when there is none nearby. Nearby
  /// is within 2 m up or down, and `below` more beneath it.
  bool PlaceAt(const Vec3& point, float below = 0);
  /// Null without a mesh.
  static Crowd* GetCrowd();

  virtual void BeforeMove(float seconds) = 0;
  virtual void AfterMove(float seconds) {}

  int _place = -1;  ///< In the crowd.

 private:
  friend class Navigation;

  void Leave();
};

/// A round thing that agents steer around. It may move, and grow or shrink. Its object may lie up to its radius above
/// the ground, as a ball's middle does.
class NavigationObstacle : public CrowdMember {
  ZV_TYPE(NavigationObstacle, CrowdMember);

 protected:
  void BeforeMove(float seconds) override;
};

/// Walks its object along the cheapest way to a destination, around other agents. It moves after the Frame phase.
class NavigationAgent : public CrowdMember {
  ZV_TYPE(NavigationAgent, CrowdMember);

 public:
  float speed = 3.5f;
  float acceleration = 8;
  float angularSpeed = 240;    ///< Degrees a second.
  float stoppingDistance = 0;  ///< It halts this far from the destination.
  /// While set, the agent writes its object's position, and moving the object by hand warps the agent.
  bool updatePosition = true;
  bool updateRotation = true;

  bool IsOnMesh();
  /// Where the agent is, even while it does not update its object.
  Vec3 Position();
  /// Jumps to the walkable spot nearest to `point`, and forgets the destination. False when there is none nearby.
  bool Warp(const Vec3& point);

  /// Finds the path at once. A place that cannot be reached is approached as nearly as possible.
  /// False, with nothing changed, when the agent or the point is not near the mesh.
  bool SetDestination(const Vec3& point);
  /// The agent's own position while it has never been given one.
  Vec3 Destination() { return _destination ? *_destination : Position(); }
  /// Along the path. Exactly 0 once it has arrived, and without a destination.
  float RemainingDistance();
  bool HasPath() const { return _isUnderway; }
  void ClearPath();

  /// A stopped agent stands still and keeps its path.
  bool IsStopped() const { return _isStopped; }
  void SetStopped(bool stopped) { _isStopped = stopped; }

  Vec3 Velocity() const { return _velocity; }
  /// Replaces the agent's own steering for its next move. The mesh still bounds it.
  void SetVelocity(const Vec3& velocity);
  /// What the agent would like to do, given its path and its neighbours.
  Vec3 DesiredVelocity() const { return _desiredVelocity; }

  bool IsOnLink() const { return _linkEnd.has_value(); }
  /// Puts the agent at the link's far end at once. Left alone, it glides there.
  void CompleteLink();

 protected:
  void Disabled() override;
  void BeforeMove(float seconds) override;
  void AfterMove(float seconds) override;

 private:
  /// Joins the crowd, or follows the object if something else has moved it. Answers whether it is on the mesh.
  bool CatchUp();
  void Steer();
  void LookPastCorner(const dtCrowdAgent& member);
  void CheckArrival(float seconds);
  void MoveObject();

  std::optional<Vec3> _destination;
  std::optional<Vec3> _linkEnd;
  Vec3 _velocity;
  Vec3 _desiredVelocity;
  Vec3 _objectPosition;    ///< As the agent last left it.
  float _secondsNear = 0;  ///< Spent close to the destination without reaching it.
  bool _isUnderway = false;
  bool _isHalted = false;  ///< Within the stopping distance.
  bool _isStopped = false;
  bool _velocityIsGiven = false;
};

}  // namespace engine
