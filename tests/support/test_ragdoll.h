/*
 * Holds the measures of a simple human figure and builds it from jointed capsules. The plans give
 * each limb in the figure's own space, and the builder places, sizes and weighs a body for each,
 * then ties it to its parent's. Parents are looked up among the bodies made so far, so the order
 * of the plans matters.
 */
#pragma once

#include <array>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// One capsule of a figure that stands on the origin with its arms out.
struct LimbPlan {
  // Index of an earlier plan, or -1 for the root. A parent listed after its child would be read
  // before it exists.
  int parent;
  // Where the limb meets its parent; the tip is its far end.
  Vec3 joint;
  Vec3 tip;
  float radius;
  float mass;

  Vec3 Middle() const { return (joint + tip) / 2.0f; }
  float Height() const { return Distance(joint, tip); }
  /// The limb's x points from its joint to its tip.
  Quat Rotation() const { return FromToRotation(kRight, tip - joint); }
};

// Twist may go this far either way, and swing has the same limit on both of its axes.
inline constexpr float kLimbTwist = 25;
inline constexpr float kLimbSwing = 50;
inline constexpr std::array<LimbPlan, 11> kLimbPlans{{
    {-1, {0, 0.9f, 0}, {0, 1.2f, 0}, 0.14f, 10},
    {0, {0, 1.2f, 0}, {0, 1.55f, 0}, 0.15f, 10},
    {1, {0, 1.55f, 0}, {0, 1.85f, 0}, 0.13f, 5},
    {1, {0.18f, 1.45f, 0}, {0.5f, 1.45f, 0}, 0.06f, 2},
    {3, {0.5f, 1.45f, 0}, {0.85f, 1.45f, 0}, 0.05f, 1.5f},
    {1, {-0.18f, 1.45f, 0}, {-0.5f, 1.45f, 0}, 0.06f, 2},
    {5, {-0.5f, 1.45f, 0}, {-0.85f, 1.45f, 0}, 0.05f, 1.5f},
    {0, {0.1f, 0.9f, 0}, {0.1f, 0.47f, 0}, 0.08f, 5},
    {7, {0.1f, 0.47f, 0}, {0.1f, 0, 0}, 0.07f, 3},
    {0, {-0.1f, 0.9f, 0}, {-0.1f, 0.47f, 0}, 0.08f, 5},
    {9, {-0.1f, 0.47f, 0}, {-0.1f, 0, 0}, 0.07f, 3},
}};

/// Builds the figure as one tree of bodies, and answers them in the order of the plans.
inline List<Ref<RigidBody>> MakeTestRagdoll(const Vec3& position, const Quat& rotation = kIdentity) {
  List<Ref<RigidBody>> bodies;
  for (const LimbPlan& plan : kLimbPlans) {
    const Ref<SceneObject> limb = SceneObject::Create("limb", plan.parent < 0 ? nullptr : bodies[plan.parent]->Owner());
    // The pose comes from the figure's position and rotation and not from the parent's, because
    // plans are not relative to their parents.
    limb->SetPose(position + rotation * plan.Middle(), rotation * plan.Rotation());
    const Ref<CapsuleCollider> capsule = limb->Add<CapsuleCollider>();
    capsule->SetDirection(CapsuleAxis::X);
    capsule->SetRadius(plan.radius);
    capsule->SetHeight(plan.Height());
    const Ref<RigidBody> body = bodies.Add(limb->Add<RigidBody>());
    body->SetMass(plan.mass);
    body->SetDrag(0.1f);
    body->SetAngularDrag(0.1f);
    // The root has no parent to hold on to, so it gets no joint.
    if (plan.parent < 0) continue;

    const Ref<CharacterJoint> joint = limb->Add<CharacterJoint>();
    // The body sits at the limb's middle with x towards the tip, so the joint is half a length
    // back. The upper arm from x 0.18 to 0.5 has its middle at 0.34 and its anchor at -0.16, which
    // is 0.18 again.
    joint->anchor = kLeft * (plan.Height() / 2);
    joint->lowTwistLimit = -kLimbTwist;
    joint->highTwistLimit = kLimbTwist;
    joint->swing1Limit = joint->swing2Limit = kLimbSwing;
    joint->SetConnectedBody(bodies[plan.parent]);
  }
  return bodies;
}

}  // namespace engine
