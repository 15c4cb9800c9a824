/*
 * Applies forces to bodies over several physics steps: pushes that fade, torques and two kinds of
 * explosion. Each command wraps one push in a lambda and hands it to KeepPushing, which calls it
 * once per physics step with a Moment that tells how far the command has got. Points and
 * directions that should follow a body are turned into its own space before the first push and
 * back to the world at each one. The explosions find bodies with a physics query, then run the
 * same pushes on them, waiting for one body before going on to the next.
 */
#include "game/mechanics/physics/physics_tool_box.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/core/singleton.h"
#include "game/mechanics/physics/casting.h"

namespace game {
namespace {

constexpr float kForceScale = 500;

bool IsPushable(const Ref<RigidBody>& body) { return body && !body->IsKinematic(); }

// Gives zero for an empty body, which does no harm because KeepPushing then makes no push at all.
Vec3 PointOnBody(const Ref<RigidBody>& body, const Vec3& point) {
  return body ? body->Owner()->PointToLocal(point) : kZero;
}

Vec3 DirectionOnBody(const Ref<RigidBody>& body, const Vec3& direction) {
  return body ? body->Owner()->DirectionToLocal(direction) : kZero;
}

void PushAt(RigidBody& body, const Vec3& force, const Vec3& localPoint) {
  body.AddForceAtPosition(force, body.Owner()->PointToWorld(localPoint));
}

}  // namespace

/// Where a command stands at one of its pushes.
struct zvPhysicsToolBox::Moment {
  float step;
  float elapsed;  ///< This step included.
  float duration;

  // Both fall in a straight line, one step apart. With a duration of 1 s and steps of 0.02 s,
  // LeftBefore runs from 1 down to 0.02 and LeftAfter from 0.98 down to 0.
  float LeftBefore() const { return 1 - (elapsed - step) / duration; }
  float LeftAfter() const { return 1 - elapsed / duration; }
  // Works out as 2^(-10 * elapsed), in seconds and not as a share of the duration: half the force
  // is left after 0.1 s and a quarter after 0.2 s, however long the command runs.
  float Decay() const { return easeOutExpo(1, 0, elapsed); }
};

/// What the two kinds of explosion have in common.
struct zvPhysicsToolBox::Blast {
  Vec3 position;
  float radius;
  float force;
  float duration;
  float upward;
  LayerMask layers;

  // The lift is added before normalising, so it tilts the push without making it stronger: a body
  // 3 m to the side with an upward of 4 is pushed along 0.6 sideways and 0.8 up.
  Vec3 DirectionFor(const RigidBody& body) const { return Normalized(body.Position() - position + kUp * upward); }
};

ZV_DESCRIBE(zvPhysicsToolBox, "zvDepreciated.physics") {}

// Looked up by object name and not by type, so the name searched for and the name created have to
// be the same.
Ref<zvPhysicsToolBox> zvPhysicsToolBox::GetInstance() {
  constexpr std::string_view kObjectName = "_zvPhysicsToolBoxGameObject";
  return FindManager<zvPhysicsToolBox>({.byType = false, .byName = kObjectName, .create = kObjectName});
}

LayerMask zvPhysicsToolBox::DefaultLayers() {
  return zvCasting::MaskOf({"Default", "Ragdoll", "Avatar", "Building", "BuildingDetailed", "MovableSmall",
                            "MovableMedium", "MovableLarge", "Mechanics", "ParticlePhysics", "RagdollDeactivated",
                            "NoFlesh", "alpha", "beta", "gamma"});
}

// Starts exactly at start but ends just short of end: at a value of 1 about a thousandth of the
// way is left.
float zvPhysicsToolBox::easeOutExpo(float start, float end, float value) {
  return LerpUnclamped(start, end, 1 - std::exp2(-10 * value));
}

void zvPhysicsToolBox::RemoveAllJoints(const Ref<SceneObject>& object) {
  for (const Ref<Joint>& joint : object->GetAllInChildren<Joint>()) {
    // A hinge without a connected body stays, as do joints of other kinds.
    const bool isRemovable =
        joint.Is<SpringJoint>() || joint.Is<ConfigurableJoint>() || (joint.Is<HingeJoint>() && joint->ConnectedBody());
    if (!isRemovable || joint->breakForce <= 0) continue;
    // Zeroing the break force also marks the joint as handled, so a later call that still finds it
    // passes over it.
    joint->breakTorque = joint->breakForce = 0;
    Destroy(joint);
  }
}

// The ray starts nearestDistance behind the position and is twice as long, so it covers both
// sides: cast downward from y = 5 with a distance of 2, it runs from 7 to 3. This needs a
// castDirection of unit length. On a miss the target stays where it is.
bool zvPhysicsToolBox::LockToWalkableFloor(const Vec3& position, const Ref<SceneObject>& target, float nearestDistance,
                                           LayerMask layers, const Vec3& castDirection) {
  const auto hit = CastRay(position - castDirection * nearestDistance, castDirection, 2 * nearestDistance, layers);
  if (hit) target->SetPosition(hit->point - hit->normal);
  return hit.has_value();
}

// Body and push are taken by value because the routine outlives the call that started it. The body
// is tested before each push, so the command ends early when it is gone. A duration of zero or
// less gives no push, which also keeps Moment from dividing by zero.
Routine zvPhysicsToolBox::KeepPushing(Ref<RigidBody> body, float duration, Push push) {
  // Keeps rounding from adding a push to a duration that is a whole number of steps.
  constexpr float kTolerance = 1e-5f;
  for (float elapsed = 0; body && elapsed < duration - kTolerance;) {
    // Advanced before the push, since Moment counts the current step in elapsed.
    elapsed += _deltaPhysics;
    push(*body, {_deltaPhysics, elapsed, duration});
    co_await AfterPhysicsStep();
  }
  co_await NextFrame();
}

void zvPhysicsToolBox::StartAddingForceCommand(const Ref<RigidBody>& body, float force, float duration,
                                               const Vec3& direction) {
  Start(KeepPushing(body, duration, [=](RigidBody& pushed, const Moment& now) {
    // With a force of 2, a duration of 1 s and steps of 0.02 s, the first push is 500 * 2 * 1 *
    // 0.02 = 20 and the last is 0.4.
    pushed.AddForce(direction * (kForceScale * force * now.LeftBefore() * now.step));
  }));
}

void zvPhysicsToolBox::StartAddingForceDecreasingCommand(const Ref<RigidBody>& body, float force, float duration,
                                                         const Vec3& direction, bool isSelf) {
  Start(StartAddingForceDecreasing(body, force, duration, direction, isSelf));
}

// Not a coroutine itself: it builds the routine and returns it, so a command can start it and
// BlastOutward can await it. With isSelf set, direction is ignored and the body's current forward
// is used at each step.
Routine zvPhysicsToolBox::StartAddingForceDecreasing(const Ref<RigidBody>& body, float force, float duration,
                                                     Vec3 direction, bool isSelf) {
  return KeepPushing(body, duration, [=](RigidBody& pushed, const Moment& now) {
    pushed.AddForce((isSelf ? pushed.Owner()->Forward() : direction) * (kForceScale * force * now.Decay() * now.step));
  });
}

void zvPhysicsToolBox::StartAddingForcePositionCommand(const Ref<RigidBody>& body, float force, float duration,
                                                       const Vec3& direction, const Vec3& hitPoint) {
  Start(StartAddingForcePosition(body, force, duration, direction, hitPoint));
}

Routine zvPhysicsToolBox::StartAddingForcePosition(const Ref<RigidBody>& body, float force, float duration,
                                                   Vec3 direction, Vec3 hitPoint) {
  // Fixed to the body before the first push, so the point moves along with it, while the direction
  // stays as given in the world.
  const Vec3 localPoint = PointOnBody(body, hitPoint);
  return KeepPushing(body, duration, [=](RigidBody& pushed, const Moment& now) {
    PushAt(pushed, direction * (kForceScale * force * now.Decay() * now.step), localPoint);
  });
}

void zvPhysicsToolBox::StartAddingForcePositionRelativeCommand(const Ref<RigidBody>& body, float force, float duration,
                                                               const Vec3& direction, const Vec3& hitPoint) {
  const Vec3 localPoint = PointOnBody(body, hitPoint);
  // Here the direction turns with the body as well.
  const Vec3 localDirection = DirectionOnBody(body, direction);
  Start(KeepPushing(body, duration, [=](RigidBody& pushed, const Moment& now) {
    const Vec3 turned = pushed.Owner()->DirectionToWorld(localDirection);
    PushAt(pushed, turned * (kForceScale * force * now.LeftAfter() * now.step), localPoint);
  }));
}

void zvPhysicsToolBox::StartAddingForcePositionRelativeRDCommand(const Ref<RigidBody>& body, float force,
                                                                 float duration, const Vec3& direction,
                                                                 const Vec3& hitPoint) {
  constexpr float kScalePerKilogram = 10;
  constexpr float kFollowRate = 0.75f;
  const Vec3 localPoint = PointOnBody(body, hitPoint);
  const Vec3 localDirection = DirectionOnBody(body, direction);
  // The lambda is mutable so that eased carries over from step to step. It starts as the given
  // direction and moves toward the body's turned one by 0.75 of the time left, so by 0.375 of the
  // gap at half time. The body's mass is a factor, so heavy and light bodies respond alike.
  Start(KeepPushing(body, duration, [=, eased = direction](RigidBody& pushed, const Moment& now) mutable {
    eased = Lerp(eased, pushed.Owner()->DirectionToWorld(localDirection), kFollowRate * now.LeftAfter());
    PushAt(pushed, eased * (kScalePerKilogram * force * pushed.Mass() * now.LeftAfter() * now.step), localPoint);
  }));
}

void zvPhysicsToolBox::StartAddingVelocityChangeUpCommand(const Ref<RigidBody>& body, float force, float duration) {
  constexpr float kVelocityScale = 1000;
  Start(KeepPushing(body, duration, [=](RigidBody& pushed, const Moment& now) {
    // VelocityChange ignores mass: with a force of 1 and steps of 0.02 s, the first push adds 20
    // m/s.
    pushed.AddForce(pushed.Owner()->Up() * (kVelocityScale * force * now.LeftBefore() * now.step),
                    ForceMode::VelocityChange);
  }));
}

void zvPhysicsToolBox::StartAddingRelativeTorqueCommand(const Ref<RigidBody>& body, float force, float duration,
                                                        const Vec3& axis) {
  Start(KeepPushing(body, duration, [=](RigidBody& pushed, const Moment& now) {
    // The axis is in the body's own space, and the force is used without a scale.
    pushed.AddRelativeTorque(axis * (force * now.LeftBefore() * now.step));
  }));
}

void zvPhysicsToolBox::ImpactExplosion(const Vec3& position, const Vec3& direction, float radius, float distance,
                                       float force, float duration, float upward, LayerMask layers,
                                       List<Ref<RigidBody>> ignored) {
  Start(SweepImpact({position, radius, force, duration, upward, layers}, direction, distance, std::move(ignored)));
}

Routine zvPhysicsToolBox::SweepImpact(Blast blast, Vec3 direction, float distance, List<Ref<RigidBody>> ignored) {
  co_await AfterPhysicsStep();
  // Starting one direction's length further back lets the sweep meet bodies right at the blast's
  // position. The push directions are still measured from that position.
  const Vec3 origin = blast.position - direction;
  const List<RayHit> hits = CastSphereAll(origin, blast.radius, direction, distance, blast.layers);
  for (const RayHit& hit : hits) {
    // Tested at each body's turn, because time passes during the awaited pushes and a later body
    // may be gone or kinematic by then.
    if (!IsPushable(hit.body) || ignored.Contains(hit.body)) continue;
    // What the sphere overlaps from the start has no hit point; a push at the world's origin would only spin it.
    const Vec3 point = hit.distance > 0 ? hit.point : hit.body->ClosestPoint(origin);
    co_await StartAddingForcePosition(hit.body, blast.force, blast.duration, blast.DirectionFor(*hit.body), point);
  }
}

void zvPhysicsToolBox::PointExplosion(const Vec3& position, float innerRadius, float radius, float force,
                                      float duration, float upward, LayerMask layers) {
  Start(BlastOutward({position, radius, force, duration, upward, layers}, innerRadius));
}

Routine zvPhysicsToolBox::BlastOutward(Blast blast, float innerRadius) {
  const float reach = blast.radius + innerRadius;
  const List<Ref<Collider>> colliders = OverlapSphere(blast.position, reach);
  for (const Ref<Collider>& collider : colliders) {
    const Ref<RigidBody> body = collider ? collider->AttachedBody() : nullptr;
    // The layer that counts is that of the body's object, not the collider's, so the overlap query
    // runs without the mask.
    if (!IsPushable(body) || !blast.layers.Contains(body->Owner()->Layer())) continue;
    const float distance = Distance(body->Position(), blast.position);
    // A collider can touch the sphere while its body's position lies outside; such a body is left
    // alone.
    if (distance >= reach) continue;
    // Full force within innerRadius, then a sine fall to zero at reach. With an inner radius of 2
    // and a radius of 6, a body at 5 m gets sin(45°), about 0.71. With a radius of 0, what passes
    // the test above is within innerRadius, so the division is not reached.
    const float share = distance <= innerRadius ? 1 : std::sin((reach - distance) / blast.radius * kPi / 2);
    co_await StartAddingForceDecreasing(body, share * blast.force, blast.duration, blast.DirectionFor(*body), false);
  }
}

}  // namespace game
