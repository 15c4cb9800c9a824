#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <deque>
#include <vector>

#include "engine/physics/simulation/broadphase.h"

namespace engine {

/// The points between two solid fixtures in one substep. Their normals point at `a`.
struct Contact {
  Fixture* a;
  Fixture* b;
  btPersistentManifold* manifold;
};

/// Finds what touches, and what fast bodies are about to hit, before each substep.
class Contacts {
 public:
  explicit Contacts(Broadphase& broadphase);

  /// Wakes the sleepers that are touched.
  void Find(float seconds, bool isFirstSubstep);
  std::span<const Contact> Found() const { return _found; }
  /// After the bodies have moved: takes back any whose middle went into scenery, and answers whether there was one.
  bool UndoCrossings();

 private:
  /// A moving fixture close to an obstacle, and where its middle was.
  struct Approach {
    Fixture* mover;
    Fixture* obstacle;
    Vec3 start;
  };

  /// Answers whether it woke a body.
  bool Examine(btBroadphasePair& pair, float seconds, bool isFirstSubstep);
  btPersistentManifold* Collide(btBroadphasePair& pair, Fixture& a, Fixture& b);
  void LookAhead(Fixture& mover, Fixture& obstacle, float seconds);

  Broadphase& _broadphase;
  std::vector<Contact> _found;
  std::vector<Approach> _approaches;
  std::deque<btPersistentManifold> _foreseen;
  btAlignedObjectArray<btPersistentManifold*> _scratch;
};

}  // namespace engine
