/*
 * Turns the broadphase's close pairs into the contacts that the solver works with, and afterwards
 * pushes back bodies that still went through something. `Find` examines each pair: real contacts
 * come from the library's algorithm, foreseen ones from casting a body's inner spheres along its
 * motion. If that wakes a body, the whole search starts over; materials are applied to the final
 * list. `UndoCrossings` relies on the starting positions that the last `Find` noted, so it belongs
 * after the bodies have moved and before the next `Find`.
 */
#include "engine/physics/simulation/contacts.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

/// The figures of a material, or of the lack of one.
struct Surface {
  explicit Surface(const Fixture& fixture) {
    const PhysicsMaterial* material = fixture.collider.material.Get();
    if (!material) return;
    sliding = material->dynamicFriction;
    sticking = material->staticFriction;
    bounce = material->bounciness;
    frictionCombine = material->frictionCombine;
    bounceCombine = material->bounceCombine;
  }

  float sliding = PhysicsMaterial::kDefaultFriction;
  float sticking = PhysicsMaterial::kDefaultFriction;
  float bounce = 0;
  Combine frictionCombine = Combine::Average;
  Combine bounceCombine = Combine::Average;
};

float Combined(float a, float b, Combine combine) {
  switch (combine) {
    case Combine::Minimum: return std::min(a, b);
    case Combine::Multiply: return a * b;
    case Combine::Maximum: return std::max(a, b);
    case Combine::Average: break;
  }
  return (a + b) / 2;
}

float DepenetrationSpeed(const Fixture& fixture) {
  return fixture.IsDynamic() ? fixture.body->component.maxDepenetrationVelocity : kInfinity;
}

/// Gives each point the friction, bounce and depth that the solver is to work with.
void ApplyMaterials(const Contact& contact, float seconds) {
  constexpr float kStickingSpeed = 0.2f;
  const Surface a(*contact.a);
  const Surface b(*contact.b);
  // Where the two materials name different rules, the enumerator with the greater value wins, so
  // the order of `Combine` is part of the behaviour.
  const Combine combine = std::max(a.frictionCombine, b.frictionCombine);
  const float sliding = std::max(0.0f, Combined(a.sliding, b.sliding, combine));
  // Sticking friction is never below sliding friction, so a body does not grip less when it slows
  // down.
  const float sticking = std::max(sliding, Combined(a.sticking, b.sticking, combine));
  const float bounce = Clamp01(Combined(a.bounce, b.bounce, std::max(a.bounceCombine, b.bounceCombine)));
  // Limits the depth that the solver sees, and so the push: correcting a share of `kCorrection` of
  // this depth within `seconds` goes at just the allowed speed. A side that is not dynamic sets no
  // limit.
  const float deepest =
      std::min(DepenetrationSpeed(*contact.a), DepenetrationSpeed(*contact.b)) * seconds / Solver::kCorrection;

  for (int index = 0; index < contact.manifold->getNumContacts(); ++index) {
    btManifoldPoint& point = contact.manifold->getContactPoint(index);
    point.m_distance1 = std::max(point.m_distance1, -deepest - Solver::kSlop);
    point.m_combinedFriction = sliding;
    // Points outlive a step, so the bounce of an earlier one has to be cleared before the shortcut
    // below.
    point.m_combinedRestitution = 0;
    if (bounce == 0 && sticking == sliding) continue;

    const Vec3 at = FromBullet(point.m_positionWorldOnB);
    const Vec3 normal = FromBullet(point.m_normalWorldOnB);
    const Vec3 velocity = contact.a->PointVelocity(at) - contact.b->PointVelocity(at);
    // The normal points from b to a, so closing is positive on approach. With a normal of (0, 1,
    // 0) and a velocity of (1, -3, 0), closing is 3 and the speed along the surface is 1: too fast
    // for sticking.
    const float closing = -Dot(velocity, normal);
    if (Length(velocity + normal * closing) < kStickingSpeed) point.m_combinedFriction = sticking;
    // The last condition asks whether the gap closes within this substep: at speed 3 for 0.01
    // seconds, a gap of 0.02 does and one of 0.04 does not.
    if (bounce > 0 && closing > Solver::kBounceSpeed && closing * seconds > point.m_distance1) {
      // Across a gap the solver would only slow it down, and leave nothing to bounce with.
      point.m_combinedRestitution = bounce;
      point.m_distance1 = std::min(point.m_distance1, -Solver::kSlop);
    }
  }
}

/// Keeps what slides over a mesh or terrain from catching on the seams between its triangles.
bool SmoothSeam(btManifoldPoint& point, const btCollisionObjectWrapper* mover, int /*moverPart*/, int /*moverIndex*/,
                const btCollisionObjectWrapper* triangle, int part, int index) {
  if (triangle->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return false;
  const auto& corners = *static_cast<const btTriangleShape*>(triangle->getCollisionShape());
  btVector3 face;
  corners.calcNormal(face);
  face = triangle->getWorldTransform().getBasis() * face;
  if (triangle->getCollisionObject()->getCollisionShape()->getShapeType() != TERRAIN_SHAPE_PROXYTYPE) {
    // The library leaves alone a normal that points even slightly behind the face, as an edge's often does.
    constexpr float kTilt = 0.02f;
    const float facing = point.m_normalWorldOnB.dot(face);
    const bool isInFront = face.dot(mover->getWorldTransform().getOrigin() - point.m_positionWorldOnB) > 0;
    if (isInFront && facing < kTilt) {
      // Raises the part along the face to exactly `kTilt` before normalizing: from -0.05, it adds
      // 0.07 of the face to reach 0.02. A mover behind the face is left alone.
      point.m_normalWorldOnB = (point.m_normalWorldOnB + face * (kTilt - facing)).normalized();
    }
    btAdjustInternalEdgeContacts(point, triangle, mover, part, index);
    constexpr float kAlongFace = 0.9999f;
    // More than about 0.8 degrees off the face, the normal belongs to a real edge and is kept.
    if (point.m_normalWorldOnB.dot(face) < kAlongFace) return true;
  }
  point.m_normalWorldOnB = face;
  // From here on the face's plane decides, always so for terrain. Depth and both forms of the
  // point on B must follow the new normal, because the library later refreshes a kept point from
  // its local positions.
  point.m_distance1 = face.dot(point.m_positionWorldOnA - triangle->getWorldTransform()(corners.m_vertices1[0]));
  point.m_positionWorldOnB = point.m_positionWorldOnA - point.m_normalWorldOnB * point.m_distance1;
  point.m_localPointB = triangle->getWorldTransform().invXform(point.m_positionWorldOnB);
  return true;
}

bool IsContinuous(const Fixture& fixture) {
  return fixture.body->component.collisionDetection != CollisionDetection::Discrete;
}

bool WakeIfAsleep(const Fixture& fixture) {
  if (!fixture.body || !fixture.body->IsAsleep()) return false;
  fixture.body->Wake();
  return true;
}

}  // namespace

// The callback is one global of the library, shared by all that use it in the process.
Contacts::Contacts(Broadphase& broadphase) : _broadphase(broadphase) { gContactAddedCallback = SmoothSeam; }

void Contacts::Find(float seconds, bool isFirstSubstep) {
  _broadphase.Tidy();
  // Those that were woken need the contacts that were passed over while they slept.
  for (bool woke = true; woke;) {
    woke = false;
    // Contacts point to manifolds in `_foreseen`, so the two are cleared together, and those
    // manifolds must not move in memory while the list grows.
    _found.clear();
    _approaches.clear();
    _foreseen.clear();
    for (btBroadphasePair& pair : _broadphase.Pairs()) woke |= Examine(pair, seconds, isFirstSubstep);
  }
  for (const Contact& contact : _found) ApplyMaterials(contact, seconds);
}

bool Contacts::Examine(btBroadphasePair& pair, float seconds, bool isFirstSubstep) {
  Fixture& a = Fixture::Of(*pair.m_pProxy0);
  Fixture& b = Fixture::Of(*pair.m_pProxy1);
  const int step = Simulation::Get().StepNumber();
  const bool isDisturbed = isFirstSubstep && std::max(a.disturbedAtStep, b.disturbedAtStep) == step;
  // A pair at rest is passed over but keeps its gathered points for when it moves again.
  if (!a.IsMoving() && !b.IsMoving() && !isDisturbed) return false;

  const bool collides =
      !a.isTrigger && !b.isTrigger && (a.IsDynamic() || b.IsDynamic()) && Broadphase::AreClose(pair) && a.MayMeet(b);
  // A pair that no longer collides must not keep old points, and a reshaped fixture may need
  // another algorithm. Later substeps of the same step keep what the first one gathered.
  if (!collides || (isFirstSubstep && std::max(a.reshapedAtStep, b.reshapedAtStep) == step)) _broadphase.Forget(pair);
  if (!collides) return false;

  const size_t before = _found.size();
  if (btPersistentManifold* manifold = Collide(pair, a, b)) {
    // The manifold may hold the two in the opposite order to the pair, and its normal follows its
    // own order, so the fixtures are read from it.
    _found.push_back({&Fixture::Of(*manifold->getBody0()), &Fixture::Of(*manifold->getBody1()), manifold});
  }
  if (!a.IsDynamic() || !b.IsDynamic()) {
    Fixture& mover = a.IsDynamic() ? a : b;
    Fixture& obstacle = a.IsDynamic() ? b : a;
    LookAhead(mover, obstacle, seconds);
    _approaches.push_back({&mover, &obstacle, mover.pose.position});
  } else if (IsContinuous(a) || IsContinuous(b)) {
    // Between two dynamic bodies, the one with the smaller inner radius is cast, as it is the one
    // that slips through more easily.
    a.shape->innerRadius < b.shape->innerRadius ? LookAhead(a, b, seconds) : LookAhead(b, a, seconds);
  }
  if (_found.size() == before) return false;
  // Called on its own line so that a sleeping b cannot keep a from being woken too.
  const bool wokeA = WakeIfAsleep(a);
  return WakeIfAsleep(b) || wokeA;
}

btPersistentManifold* Contacts::Collide(btBroadphasePair& pair, Fixture& a, Fixture& b) {
  const btCollisionObjectWrapper first(nullptr, &a.shape->Native(), &a.native, a.native.getWorldTransform(), -1, -1);
  const btCollisionObjectWrapper second(nullptr, &b.shape->Native(), &b.native, b.native.getWorldTransform(), -1, -1);
  if (!pair.m_algorithm) {
    pair.m_algorithm = _broadphase.Dispatcher().findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  }
  btManifoldResult result(&first, &second);
  pair.m_algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);
  // The library appends to the array, so the last pair's manifolds have to go first.
  _scratch.resizeNoInitialize(0);
  pair.m_algorithm->getAllContactManifolds(_scratch);
  return _scratch.size() > 0 && _scratch[0]->getNumContacts() > 0 ? _scratch[0] : nullptr;
}

void Contacts::LookAhead(Fixture& mover, Fixture& obstacle, float seconds) {
  // A contact across the gap stops the body at the surface, and unlike clamping its motion, the joints get to know.
  // The spheres are shrunk so that they clear the floor that the body is sliding on.
  constexpr float kShrink = 0.8f;
  const float radius = mover.shape->innerRadius * kShrink;
  for (const Vec3& inner : mover.shape->innerCenters) {
    const Vec3 origin = mover.pose.ToWorld(inner);
    const Vec3 motion = (mover.PointVelocity(origin) - obstacle.PointVelocity(origin)) * seconds;
    const float distance = Length(motion);
    // Slow movers are left to ordinary contacts: an inner radius of 0.5 gives a sphere of 0.4,
    // which must cover more than 0.2 in the substep. The test also keeps a zero length out of the
    // division below.
    if (!(distance > radius / 2)) continue;
    const std::optional<SurfaceHit> hit = obstacle.Cast({origin, motion / distance, distance, radius});
    if (!hit) continue;

    const Vec3 own = origin - hit->normal * radius;
    const float gap = Dot(own - hit->point, hit->normal);
    btManifoldPoint point(btVector3(0, 0, 0), btVector3(0, 0, 0), ToBullet(hit->normal), gap);
    point.m_positionWorldOnA = ToBullet(own);
    point.m_positionWorldOnB = ToBullet(hit->point);
    btPersistentManifold& manifold =
        _foreseen.emplace_back(&mover.native, &obstacle.native, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    manifold.addManifoldPoint(point, true);
    _found.push_back({&mover, &obstacle, &manifold});
  }
}

bool Contacts::UndoCrossings() {
  bool moved = false;
  for (const auto& [mover, obstacle, start] : _approaches) {
    const Vec3 motion = mover->pose.position - start;
    const float distance = Length(motion);
    const float clearance = mover->shape->innerRadius / 2;
    // With an inner radius of 0.4, clearance is 0.2: moves up to 0.05 are ignored, and longer ones
    // are checked 0.1 beyond their end.
    if (!(distance > clearance / 4)) continue;
    const std::optional<SurfaceHit> hit = obstacle->Cast({start, motion / distance, distance + clearance / 2});
    if (!hit) continue;
    // Leaves the fixture's origin `clearance` in front of the surface and keeps its motion along
    // it. With a floor at 0, an origin at -0.3 and a clearance of 0.2, the shift is 0.5 upwards.
    mover->body->Shift(hit->normal * (clearance + Dot(hit->point - mover->pose.position, hit->normal)));
    moved = mover->body->isBlocked = true;
  }
  return moved;
}

}  // namespace engine
