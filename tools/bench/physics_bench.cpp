/*
 * Throws the same fifty ragdolls about in two worlds, so that the engine's whole frame can be read
 * against the physics library alone. Both take their start poses, throw, step length and number of
 * steps from the same constants, and the bare world builds its limbs from a table of limb plans.
 * Each loop throws on its first step and then steps once per iteration. What is changed for one
 * world has to be changed for the other, or the two times no longer compare.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "bench_application.h"
#include "engine/physics/collision.h"
#include "engine/physics/simulation/simulation.h"
#include "support/test_ragdoll.h"

namespace engine {
namespace {

constexpr int kRagdolls = 50;
/// They are thrown up again this often, so that both runs see falling, landing and lying.
constexpr int kStepsPerThrow = 100;
// Four whole throws, at steps 0, 100, 200 and 300. The count is fixed for both benchmarks, so
// neither stops partway through a fall.
constexpr int kMeasuredSteps = 4 * kStepsPerThrow;
constexpr Vec3 kThrow{0, 5, 0};
constexpr Vec3 kGroundSize{200, 1, 200};

// A grid of ten by five, 4 m apart, each figure turned differently. The division by ten is in
// whole numbers: ragdoll 23 stands at x = 3 * 4 - 20 = -8 and z = 2 * 4 - 10 = -2.
Pose StartOf(int ragdoll) {
  return {{ragdoll % 10 * 4.0f - 20, 2.5f, ragdoll / 10 * 4.0f - 10}, FromEuler(ragdoll * 7.0f, ragdoll * 31.0f, 0)};
}

// Gives each limb a listener, so that the engine's run includes delivering collisions to
// components; the bare world has no counterpart.
class ImpactCounter : public Component {
  ZV_TYPE(ImpactCounter, Component);

 protected:
  void CollisionBegan(const Collision& collision) override { _speeds += Length(collision.relativeVelocity); }

 private:
  float _speeds = 0;
};

ZV_DESCRIBE(ImpactCounter, "bench") {}

/// Whole frames of one step each.
void Ragdolls(benchmark::State& state) {
  BenchApplication application;
  const Ref<BoxCollider> ground = SceneObject::Create("ground")->Add<BoxCollider>();
  ground->SetSize(kGroundSize);
  List<Ref<RigidBody>> limbs;
  for (int index = 0; index < kRagdolls; ++index) {
    limbs.AddAll(MakeTestRagdoll(StartOf(index).position, StartOf(index).rotation));
  }
  for (const Ref<RigidBody>& limb : limbs) {
    // Goes with DISABLE_DEACTIVATION in the bare world: figures that lie still should go on
    // costing time in both.
    limb->sleepThreshold = 0;
    limb->GetOrAdd<ImpactCounter>();
  }
  for (int step = 0; auto _ : state) {
    if (step++ % kStepsPerThrow == 0) {
      for (const Ref<RigidBody>& limb : limbs) limb->SetVelocity(kThrow);
    }
    application.RunFrame(Clock::kStep);
  }
}
BENCHMARK(Ragdolls)->Name("Physics/Ragdolls50")->Iterations(kMeasuredSteps)->Unit(benchmark::kMillisecond);

/// The same figures in the library's own world.
class BareWorld {
 public:
  BareWorld() {
    _world.setGravity({0, -9.81f, 0});
    _world.getSolverInfo().m_numIterations = Solver::kIterations;
    _world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    _world.addRigidBody(&_ground);
    for (int index = 0; index < kRagdolls; ++index) AddRagdoll(StartOf(index));
  }

  ~BareWorld() {
    // The joints are destroyed before the limbs, and a body keeps a list of the joints that hold
    // it. Removing them from the world first clears those lists while both ends still exist.
    for (btTypedConstraint& joint : _joints) _world.removeConstraint(&joint);
  }

  void Throw() {
    for (btRigidBody& limb : _limbs) limb.setLinearVelocity(ToBullet(kThrow));
  }
  void Step() {
    for (int substep = 0; substep < Simulation::kSubsteps; ++substep) {
      // With 0 as the most substeps, Bullet advances by exactly the time given instead of saving
      // it up for fixed steps of its own.
      _world.stepSimulation(Clock::kStep / Simulation::kSubsteps, 0);
    }
  }

 private:
  void AddRagdoll(const Pose& start) {
    const size_t first = _limbs.size();
    for (const LimbPlan& plan : kLimbPlans) {
      // Bullet's capsule height leaves out the round ends: a limb 0.5 long with a radius of 0.1
      // gets 0.3.
      btCapsuleShapeX& shape = _shapes.emplace_back(plan.radius, plan.Height() - 2 * plan.radius);
      btVector3 inertia;
      shape.calculateLocalInertia(plan.mass, inertia);
      btRigidBody& limb = _limbs.emplace_back(plan.mass, nullptr, &shape, inertia);
      limb.setCenterOfMassTransform(ToBullet(start * Pose{plan.Middle(), plan.Rotation()}));
      limb.setActivationState(DISABLE_DEACTIVATION);
      limb.setDamping(0.1f, 0.1f);
      _world.addRigidBody(&limb);
      // `plan.parent` counts within one figure, hence the offset by `first`. A parent must come
      // before its children in `kLimbPlans`, since its body has to exist here; a negative parent
      // means no joint.
      if (plan.parent >= 0)
        Join(_limbs[first + plan.parent], limb, ToBullet(start * Pose{plan.joint, plan.Rotation()}));
    }
  }

  void Join(btRigidBody& parent, btRigidBody& limb, const btTransform& frame) {
    // `frame` is in world space. Bringing it into each body's own space makes the two frames
    // coincide at the start, so every joint begins at zero angle, midway between its limits.
    btGeneric6DofSpring2Constraint& joint = _joints.emplace_back(
        parent, limb, parent.getWorldTransform().inverseTimes(frame), limb.getWorldTransform().inverseTimes(frame));
    const btVector3 limits(Radians(kLimbTwist), Radians(kLimbSwing), Radians(kLimbSwing));
    joint.setAngularLowerLimit(-limits);
    joint.setAngularUpperLimit(limits);
    // True stops the two joined limbs from colliding with each other.
    _world.addConstraint(&joint, true);
  }

  btBoxShape _groundShape{ToBullet(kGroundSize / 2.0f)};
  btRigidBody _ground{0, nullptr, &_groundShape};
  // Deques, because the bodies, joints and world keep the addresses of these elements and a vector
  // would move them as it grew.
  std::deque<btCapsuleShapeX> _shapes;
  std::deque<btRigidBody> _limbs;
  std::deque<btGeneric6DofSpring2Constraint> _joints;
  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  // Declared last so that it is destroyed first, while the bodies, solver and broadphase it points
  // to still exist.
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

void RagdollsBare(benchmark::State& state) {
  BareWorld world;
  for (int step = 0; auto _ : state) {
    if (step++ % kStepsPerThrow == 0) world.Throw();
    world.Step();
  }
}
BENCHMARK(RagdollsBare)->Name("Physics/Ragdolls50Bare")->Iterations(kMeasuredSteps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
