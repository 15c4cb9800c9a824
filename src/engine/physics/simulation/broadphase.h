#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include <span>
#include <vector>

#include "engine/physics/simulation/shape.h"

namespace engine {

class Fixture;

/// The trees of all fixtures' bounds, and the pairs that are close and not both scenery.
///
/// Fixtures that can meet nothing, such as those of a body that detects no collisions, live in a tree of their own that
/// only queries look at. Moving them then costs no search for pairs, however many there are.
class Broadphase {
 public:
  Broadphase();

  /// Lists it where it belongs now: among those that meet others, or those that only queries find.
  void Add(Fixture& fixture);
  void Remove(Fixture& fixture);
  void Update(Fixture& fixture, const Vec3& motion);
  /// Whether it is listed where only queries find it.
  static bool IsQueryOnly(const Fixture& fixture);

  /// May hold pairs that have drifted apart: see `AreClose`.
  std::span<btBroadphasePair> Pairs();
  static bool AreClose(const btBroadphasePair& pair);
  /// Rebalances a little, and drops some of the pairs that have drifted apart.
  void Tidy();
  /// Drops the contact points that a pair has gathered.
  void Forget(btBroadphasePair& pair);
  btCollisionDispatcher& Dispatcher() { return _dispatcher; }

  // Fixtures whose bounds are met, in no particular order.

  std::vector<Fixture*> Within(const Bounds& region);
  std::vector<Fixture*> Near(const Fixture& fixture);
  std::vector<Fixture*> Along(const Sweep& sweep);

 private:
  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _tree;
  btDbvt _queryOnly;
  btAlignedObjectArray<const btDbvtNode*> _rayStack;
  uint32_t _listings = 0;
};

}  // namespace engine
