/*
 * Registers the joints' fields and turns them into the rules that a Link works from. A Joint owns
 * its Link from construction on: enabling enters it, disabling leaves it, and the rest pose,
 * force, torque and twist angle are read back from it. Each kind of joint writes its settings over
 * rules that start out locked in every way, so whatever its FillRules leaves alone stays at that
 * default.
 */
#include "engine/physics/joint.h"

#include "engine/object/describe.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/link.h"

namespace engine {

ZV_DESCRIBE(LimitSpring, "") { ZV_FIELDS_IN(kStiffness, spring, damper); }
ZV_DESCRIBE(JointDrive, "") {
  ZV_FIELDS_IN(kStiffness, spring, damper);
  ZV_FIELDS_IN(kBreakingForces, maxForce);
}

ZV_DESCRIBE(Joint, "") {
  describe.Order(-1100);
  ZV_FIELDS(_connectedBody, axis, _autoConfigureConnectedAnchor, enableCollision, enableProjection);
  ZV_FIELDS_IN(kOffsets, anchor, _connectedAnchor);
  ZV_FIELDS_IN(kBreakingForces, breakForce, breakTorque);
  ZV_FIELDS_IN(kLengths, projectionDistance);
}
ZV_DESCRIBE(FixedJoint, "") {}
ZV_DESCRIBE(HingeJoint, "") {
  ZV_FIELDS(useLimits, useSpring, useMotor);
  ZV_FIELDS_IN(kAngles, minAngle, maxAngle, targetAngle);
  ZV_FIELDS_IN(kStiffness, spring, damper);
  ZV_FIELDS_IN(kTurningSpeeds, motorVelocity);
  ZV_FIELDS_IN(kForces, motorForce);
}
ZV_DESCRIBE(SpringJoint, "") {
  ZV_FIELDS_IN(kStiffness, spring, damper);
  ZV_FIELDS_IN(kLengths, minDistance, maxDistance);
}
ZV_DESCRIBE(CharacterJoint, "") {
  ZV_FIELDS(swingAxis, twistLimitSpring, swingLimitSpring);
  ZV_FIELDS_IN(kAngles, lowTwistLimit, highTwistLimit, swing1Limit, swing2Limit);
}
ZV_DESCRIBE(ConfigurableJoint, "") {
  ZV_FIELDS(secondaryAxis, xMotion, yMotion, zMotion, angularXMotion, angularYMotion, angularZMotion);
  ZV_FIELDS(linearLimitSpring, angularXLimitSpring, angularYZLimitSpring, targetRotation, slerpDrive);
  ZV_FIELDS_IN(kLengths, linearLimit);
  ZV_FIELDS_IN(kAngles, lowAngularXLimit, highAngularXLimit, angularYLimit, angularZLimit);
}

Joint::Joint() : _link(std::make_unique<Link>(*this)) {}
// Defined here, where Link is a complete type, because the unique_ptr has to delete it.
Joint::~Joint() = default;

void Joint::Enabled() { _link->Enter(); }
void Joint::Disabled() { _link->Leave(); }

void Joint::SetConnectedBody(const Ref<RigidBody>& body) {
  // The old body may be asleep in the joint's hold, and has to wake to notice that it was let go.
  if (_connectedBody) _connectedBody->WakeUp();
  _connectedBody = body;
  // Without a rest pose there is none to renew; the first enabling takes it.
  if (_link->HasRestPose()) TakeRestPose();
}

void Joint::TakeRestPose() { _link->TakeRestPose(); }

// A manual anchor wins, then the one recorded with the rest pose. Before there is a rest pose, the
// answer is worked out from where the objects are now, and stays a world point if there is no
// connected body.
Vec3 Joint::ConnectedAnchor() const {
  if (!_autoConfigureConnectedAnchor) return _connectedAnchor;
  if (_link->HasRestPose()) return _link->RestAnchor();
  const Vec3 point = Owner()->PointToWorld(anchor);
  return _connectedBody ? _connectedBody->Owner()->PointToLocal(point) : point;
}

void Joint::SetConnectedAnchor(const Vec3& point) {
  if (!IsFinite(point)) RaiseFault("a joint's anchor is not finite");
  _connectedAnchor = point;
}

void Joint::SetAutoConfigureConnectedAnchor(bool automatic) {
  // Must come before the flag changes, since ConnectedAnchor() chooses its source by that flag.
  // Switching off thus stores the automatic value as the manual one.
  _connectedAnchor = ConnectedAnchor();
  _autoConfigureConnectedAnchor = automatic;
}

Vec3 Joint::CurrentForce() const { return _link->force; }
Vec3 Joint::CurrentTorque() const { return _link->torque; }
float Joint::TwistAngle() const { return _link->TwistAngle(); }

void FixedJoint::FillRules(JointRules& /*rules*/) const {}

void HingeJoint::FillRules(JointRules& rules) const {
  rules.angular[0] = useLimits ? JointMotion::Limited : JointMotion::Free;
  rules.lowTwist = minAngle;
  rules.highTwist = maxAngle;
  if (useSpring) {
    // The drive's maxForce is not given, so it keeps its default of infinity and the spring is not
    // capped.
    rules.drive = {spring, damper};
    // The target is expressed in the joint's own axes, where x is the hinge, hence kRight and not
    // `axis`.
    rules.targetRotation = AngleAxis(targetAngle, kRight);
  }
  if (useMotor) {
    rules.motorVelocity = motorVelocity;
    rules.motorForce = motorForce;
  }
}

void SpringJoint::FillRules(JointRules& rules) const {
  // A limit whose spring is 0 counts as hard, so a joint without a spring has to be freed, or it
  // would hold the anchors rigidly.
  rules.linear.fill(spring > 0 ? JointMotion::Limited : JointMotion::Free);
  rules.angular.fill(JointMotion::Free);
  rules.minDistance = minDistance;
  // Keeps the range from being inverted: a minimum of 2 with a maximum of 0 gives 2 to 2.
  rules.maxDistance = std::max(minDistance, maxDistance);
  rules.distanceSpring = {spring, damper};
}

void CharacterJoint::FillRules(JointRules& rules) const {
  rules.isLimb = true;
  rules.secondaryAxis = swingAxis;
  // Only the turning is opened up; the linear motions stay locked, which keeps the anchors
  // together.
  rules.angular.fill(JointMotion::Limited);
  rules.lowTwist = lowTwistLimit;
  rules.highTwist = highTwistLimit;
  rules.twistSpring = twistLimitSpring;
  rules.swing = {swing1Limit, swing2Limit};
  rules.swingSpring = swingLimitSpring;
}

void ConfigurableJoint::FillRules(JointRules& rules) const {
  rules.secondaryAxis = secondaryAxis;
  rules.linear = {xMotion, yMotion, zMotion};
  rules.angular = {angularXMotion, angularYMotion, angularZMotion};
  // One distance serves the limited axes together: with all three limited to 5, an offset of 3
  // along x and 4 along y is just at the limit.
  rules.maxDistance = linearLimit;
  rules.distanceSpring = linearLimitSpring;
  rules.lowTwist = lowAngularXLimit;
  rules.highTwist = highAngularXLimit;
  rules.twistSpring = angularXLimitSpring;
  rules.swing = {angularYLimit, angularZLimit};
  rules.swingSpring = angularYZLimitSpring;
  rules.drive = slerpDrive;
  rules.targetRotation = targetRotation;
}

}  // namespace engine
