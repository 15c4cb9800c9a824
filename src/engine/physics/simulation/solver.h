#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <span>
#include <vector>

#include "engine/physics/simulation/pose.h"

namespace engine {

class Body;
class Carrier;
struct Contact;

/// One demand on the relative speed of two carriers along one direction. Joints and wheels are made of these.
struct Row {
  Carrier* a = nullptr;
  Carrier* b = nullptr;  ///< Null for the world.
  Vec3 linear;           ///< What a unit impulse gives to `a`, and takes from `b`.
  Vec3 angularA;
  Vec3 angularB;
  float speed = 0;     ///< The one that is wanted.
  float softness = 0;  ///< How far the speed may fall short for each unit of impulse.
  float least = -kInfinity;
  float most = kInfinity;
  float* impulse = nullptr;  ///< The first guess going in, the answer coming out.
  int iterations = 0;        ///< Passes over it, when it needs more than the solver's own.

  /// Along `direction`, between a point of each.
  static Row Linear(Carrier* a, const Vec3& pointA, Carrier* b, const Vec3& pointB, const Vec3& direction);
  static Row Angular(Carrier* a, Carrier* b, const Vec3& axis) { return {a, b, kZero, axis, axis}; }

  /// Makes it a spring that is displaced by `offset`. Being implicit, it is stable however stiff.
  void MakeSpring(float offset, float stiffness, float damping, float seconds);
};

/// The library's solver, taught rows that are soft and that start from their last impulse.
class Solver final : private btSequentialImpulseConstraintSolver {
 public:
  static constexpr int kIterations = 10;
  /// A body held by more links than this gets more passes over their rows, each further link `kIterationsPerLink`.
  static constexpr int kLinksWithinIterations = 4;
  static constexpr int kIterationsPerLink = 3;
  static constexpr int kMostIterations = 60;

  /// For the rows of links on a body that `links` hold: enough for them all to settle, as one pass over many rows
  /// that share a body leaves each of them short.
  static int IterationsFor(int links) {
    return std::min(kIterations + kIterationsPerLink * std::max(links - kLinksWithinIterations, 0), kMostIterations);
  }
  /// The share of an error that one substep mends.
  static constexpr float kCorrection = 0.2f;
  /// Resting contacts overlap this much, so that they are not lost and found in turn.
  static constexpr float kSlop = 0.001f;
  /// Slower impacts do not bounce.
  static constexpr float kBounceSpeed = 1;

  /// Changes the awake bodies' velocities to suit the contacts and `rows`, which it then empties.
  void Solve(std::span<Body* const> awake, std::span<const Contact> contacts, float seconds);

  std::vector<Row> rows;

 private:
  void convertJoints(btTypedConstraint** constraints, int count, const btContactSolverInfo& info) override;
  btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                         const btContactSolverInfo& info) override;
  void Convert(const Row& row, btSolverConstraint& constraint, float seconds);
  btRigidBody& NativeOf(Carrier* carrier);

  btRigidBody _world{0, nullptr, nullptr};
  std::vector<btCollisionObject*> _bodies;
  std::vector<btPersistentManifold*> _manifolds;
};

}  // namespace engine
