#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include <span>
#include <vector>

#include "engine/physics/simulation/shape.h"

namespace engine {

class Fixture;

/// The tree of all fixtures' bounds, and the pairs in it that are close and not both scenery.
class Broadphase {
 public:
  Broadphase();

  void Add(Fixture& fixture);
  void Remove(Fixture& fixture);
  void Update(Fixture& fixture, const Vec3& motion);

  /// May hold pairs that have drifted apart: see `AreClose`.
  std::span<btBroadphasePair> Pairs();
  static bool AreClose(const btBroadphasePair& pair);
  /// Rebalances a little, and drops some of the pairs that have drifted apart.
  void Tidy() { _tree.calculateOverlappingPairs(&_dispatcher); }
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
  uint32_t _listings = 0;
};

}  // namespace engine
