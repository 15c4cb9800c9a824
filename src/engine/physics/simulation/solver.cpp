/*
 * Solves one substep's constraint rows together with the contacts in Bullet's sequential impulse
 * solver. Rows gather in `rows` before `Solve`, which hands over the awake bodies and manifolds.
 * Bullet then calls back into `convertJoints`, which turns each row into a solver constraint, and
 * into the finish, which writes the results out. A row's `impulse` is both last time's result,
 * used as a first guess, and the place for the new one, so it must stay valid until `Solve`
 * returns.
 */
#include "engine/physics/simulation/solver.h"

#include "engine/physics/simulation/contacts.h"
#include "engine/physics/simulation/fixture.h"

namespace engine {

// The speed of A's point against B's along `direction`. `a` must not be null; a null `b` is the
// world and adds no turning.
Row Row::Linear(Carrier* a, const Vec3& pointA, Carrier* b, const Vec3& pointB, const Vec3& direction) {
  return {a, b, direction, Cross(pointA - a->WorldCenter(), direction),
          b ? Cross(pointB - b->WorldCenter(), direction) : kZero};
}

// Treats the spring implicitly, by the speed at the substep's end, so stiff springs stay stable.
// With offset 0.1, stiffness 100, damping 10 and 0.01 s, resistance is 11, speed -0.91 and
// softness 9.1. With neither stiffness nor damping, the floor avoids a division by zero and leaves
// a row that hardly pushes.
void Row::MakeSpring(float offset, float stiffness, float damping, float seconds) {
  constexpr float kLeastResistance = 1e-6f;
  const float resistance = std::max(damping + stiffness * seconds, kLeastResistance);
  speed = -offset * stiffness / resistance;
  softness = 1 / (resistance * seconds);
}

btRigidBody& Solver::NativeOf(Carrier* carrier) { return carrier && carrier->IsMoving() ? carrier->Native() : _world; }

void Solver::Solve(std::span<Body* const> awake, std::span<const Contact> contacts, float seconds) {
  btContactSolverInfo info;
  info.m_timeStep = seconds;
  info.m_numIterations = kIterations;
  info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  info.m_erp2 = kCorrection;
  info.m_warmstartingFactor = 1;
  info.m_linearSlop = kSlop;
  info.m_splitImpulsePenetrationThreshold = 0;  // No overlap ever turns into speed.
  info.m_restitutionVelocityThreshold = kBounceSpeed;

  _bodies.clear();
  for (Body* body : awake) _bodies.push_back(&body->Native());
  // The points were found between fixtures, and are solved between what carries them.
  _manifolds.clear();
  for (const Contact& contact : contacts) {
    contact.manifold->setBodies(&NativeOf(contact.a->carrier), &NativeOf(contact.b->carrier));
    _manifolds.push_back(contact.manifold);
  }
  solveGroup(_bodies.data(), static_cast<int>(_bodies.size()), _manifolds.data(), static_cast<int>(_manifolds.size()),
             nullptr, 0, info, nullptr, nullptr);
  // Undoes the swap above, so that outside the solve the manifolds name the fixtures again.
  for (const Contact& contact : contacts) contact.manifold->setBodies(&contact.a->native, &contact.b->native);
  rows.clear();
}

void Solver::convertJoints(btTypedConstraint** /*constraints*/, int /*count*/, const btContactSolverInfo& info) {
  m_tmpSolverNonContactConstraintPool.resizeNoInitialize(static_cast<int>(rows.size()));
  // Bullet runs as many rounds as the most demanding row asks for; the other rows and the contacts
  // stop at their own count.
  m_maxOverrideNumSolverIterations = kIterations;
  for (int index = 0; const Row& row : rows) {
    Convert(row, m_tmpSolverNonContactConstraintPool[index++], info.m_timeStep);
    m_maxOverrideNumSolverIterations = std::max(m_maxOverrideNumSolverIterations, row.iterations);
  }
}

void Solver::Convert(const Row& row, btSolverConstraint& constraint, float seconds) {
  btRigidBody& a = NativeOf(row.a);
  btRigidBody& b = NativeOf(row.b);
  constraint.m_solverBodyIdA = getOrInitSolverBody(a, seconds);
  constraint.m_solverBodyIdB = getOrInitSolverBody(b, seconds);
  // Taken only once both ids exist, since adding a body can move the pool.
  btSolverBody& solverA = m_tmpSolverBodyPool[constraint.m_solverBodyIdA];
  btSolverBody& solverB = m_tmpSolverBodyPool[constraint.m_solverBodyIdB];

  const btVector3 linear = ToBullet(row.linear);
  const btVector3 angularA = ToBullet(row.angularA);
  const btVector3 angularB = -ToBullet(row.angularB);
  constraint.m_contactNormal1 = linear;
  constraint.m_contactNormal2 = -linear;
  constraint.m_relpos1CrossNormal = angularA;
  constraint.m_relpos2CrossNormal = angularB;
  constraint.m_angularComponentA = a.getInvInertiaTensorWorld() * angularA;
  constraint.m_angularComponentB = b.getInvInertiaTensorWorld() * angularB;

  // The speed that a unit impulse gives along the row. Two bodies of 2 kg without turning yield 1;
  // with softness 1, `mass` is 0.5.
  const float yield = linear.dot(linear * (solverA.m_invMass + solverB.m_invMass)) +
                      angularA.dot(constraint.m_angularComponentA) + angularB.dot(constraint.m_angularComponentB);
  const float speed = linear.dot(a.getLinearVelocity() - b.getLinearVelocity()) + angularA.dot(a.getAngularVelocity()) +
                      angularB.dot(b.getAngularVelocity());
  // Zero when neither side can move, which leaves the row without effect.
  const float mass = yield > SIMD_EPSILON * SIMD_EPSILON ? 1 / (yield + row.softness) : 0;
  constraint.m_jacDiagABInv = mass;
  constraint.m_rhs = (row.speed - speed) * mass;
  constraint.m_cfm = row.softness * mass;
  constraint.m_lowerLimit = std::max(row.least, -SIMD_INFINITY);
  constraint.m_upperLimit = std::min(row.most, SIMD_INFINITY);
  constraint.m_overrideNumSolverIterations = std::max(kIterations, row.iterations);

  // A little less than all of it, or the correction that is in it would ring on.
  constexpr float kWarmStart = 0.85f;
  // A last impulse of 10 with `most` at 6 becomes 8.5, then 6.
  const float guess = mass > 0 ? Clamp(*row.impulse * kWarmStart, row.least, row.most) : 0;
  constraint.m_appliedImpulse = guess;
  // The guess counts as already applied, so both bodies must receive it before the first round.
  solverA.internalApplyImpulse(linear * solverA.m_invMass, constraint.m_angularComponentA, guess);
  solverB.internalApplyImpulse(-linear * solverB.m_invMass, constraint.m_angularComponentB, guess);
}

btScalar Solver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count, const btContactSolverInfo& info) {
  for (int index = 0; const Row& row : rows) {
    // Pool entries lie in the order of `rows`. A result that isn't finite becomes 0, or it would
    // return as the next guess.
    const float impulse = m_tmpSolverNonContactConstraintPool[index++].m_appliedImpulse;
    *row.impulse = IsFinite(impulse) ? impulse : 0;
  }
  // Emptied first, because Bullet's finish looks for a `btTypedConstraint` behind each entry, and
  // these have none.
  m_tmpSolverNonContactConstraintPool.resizeNoInitialize(0);
  return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, info);
}

}  // namespace engine
