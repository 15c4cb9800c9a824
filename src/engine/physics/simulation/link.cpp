/*
 * Turns a joint into rows for the solver and reads the load back from them. `BeginStep` takes in
 * the joint's settings, finds the bodies and marks them as linked; `AddRows` then writes the rows,
 * `SumImpulses` adds their impulses up into `force` and `torque`, and `IsOverloaded` compares
 * those with the breaking limits. `Project` closes gaps by moving bodies directly. An impulse has
 * a fixed slot in `_impulses` that its row points into, so it carries over from one solve to the
 * next. While the link holds nothing, `own` and `other` are both null.
 */
#include "engine/physics/simulation/link.h"

#include <glm/matrix.hpp>

#include "engine/object/clock.h"
#include "engine/object/scene_object.h"
#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

constexpr std::array kAllLocked{JointMotion::Locked, JointMotion::Locked, JointMotion::Locked};
constexpr std::array kAllFree{JointMotion::Free, JointMotion::Free, JointMotion::Free};
/// Errors are mended no faster than this, in metres or radians per second.
constexpr float kTopCorrection = 10;

// Builds right-angled axes with x along `axis` and y as close to `secondary` as that allows. (0,
// 2, 0) and (1, 1, 0) give x = (0, 1, 0), y = (1, 0, 0) and z = (0, 0, -1). A zero axis falls back
// to `kRight`, and a secondary parallel to x to some perpendicular.
Quat AxesOf(const Vec3& axis, const Vec3& secondary) {
  const Vec3 x = Normalized(axis) == kZero ? kRight : Normalized(axis);
  Vec3 y = Normalized(ProjectOnPlane(secondary, x));
  if (y == kZero) y = Perpendicular(x);
  return glm::quat_cast(glm::mat3(x, y, Cross(x, y)));
}

/// Radians about x, in -pi..pi.
float TwistOf(const Quat& rotation) { return 2 * std::atan2(rotation.x * Sign(rotation.w), std::abs(rotation.w)); }

/// A hard limit that leaves no room would only rattle.
void LockTightLimits(JointRules& rules) {
  constexpr float kLeastDistance = 1e-3f;
  constexpr float kLeastAngle = 0.5f;
  // A limit with a spring gives way, so it stays a limit however tight it is.
  const auto lockIf = [](JointMotion& motion, bool isTight, const LimitSpring& spring) {
    if (motion == JointMotion::Limited && isTight && spring.spring <= 0) motion = JointMotion::Locked;
  };
  for (JointMotion& motion : rules.linear) lockIf(motion, rules.maxDistance < kLeastDistance, rules.distanceSpring);
  // In degrees, and both sides must be tight: -0.2 to 0.3 locks, -0.2 to 5 does not.
  lockIf(rules.angular[0], std::max(-rules.lowTwist, rules.highTwist) < kLeastAngle, rules.twistSpring);
  lockIf(rules.angular[1], rules.swing.x < kLeastAngle, rules.swingSpring);
  lockIf(rules.angular[2], rules.swing.y < kLeastAngle, rules.swingSpring);
}

bool HasDrive(const JointDrive& drive) { return (drive.spring > 0 || drive.damper > 0) && drive.maxForce > 0; }

}  // namespace

Link::~Link() {
  if (_isEntered && Simulation::Exists()) std::erase(Simulation::Get().links, this);
}

void Link::Enter() {
  // Taken the first time and kept, so leaving and entering again does not make the current pose
  // the new rest.
  if (!_hasRestPose) TakeRestPose();
  _isEntered = true;
  Simulation::Get().links.push_back(this);
}

void Link::Leave() {
  _isEntered = false;
  std::erase(Simulation::Get().links, this);
  // What hung on this link has to start falling, even if it was asleep.
  WakeBodies();
  own = other = nullptr;
}

void Link::WakeBodies() {
  // Goes by the components and not by `own` and `other`, which are null while the link holds
  // nothing.
  for (Body* body : {Body::Of(_ownBody), Body::Of(joint.ConnectedBody())}) {
    if (body) body->Wake();
  }
}

void Link::TakeRestPose() {
  // From the true poses, since interpolated objects lag by different amounts.
  const auto matrixOf = [](const SceneObject& object, Quat& rotation) {
    const Ref<RigidBody> body = object.Get<RigidBody>();
    const bool lags = body && body->interpolate;
    rotation = lags ? body->Rotation() : object.Rotation();
    return ComposeMatrix(lags ? body->Position() : object.Position(), rotation, object.WorldScale());
  };
  // Remembered, so that a link whose connected body disappears later stops holding instead of
  // being tied to the world.
  _isToWorld = !joint.ConnectedBody();
  _restMatrix = matrixOf(*joint.Owner(), _restRotation);
  if (!_isToWorld) {
    Quat rotation;
    // Both become relative to the connected body, so the rest pose travels with it.
    _restMatrix = glm::inverse(matrixOf(*joint.ConnectedBody()->Owner(), rotation)) * _restMatrix;
    _restRotation = Inverse(rotation) * _restRotation;
  }
  _hasRestPose = true;
  // Impulses found for the old rest pose would be a wrong start for the new one.
  _impulses = {};
  WakeBodies();
}

float Link::TwistAngle() const {
  const Ref<RigidBody>& connected = joint.ConnectedBody();
  const Quat rest = (connected ? connected->Owner()->Rotation() : kIdentity) * _restRotation;
  const Quat axes = AxesOf(joint.axis, kUp);
  // The turn since rest, seen in the joint's axes. Which secondary axis is used makes no
  // difference, since turning the axes about x leaves the twist about x as it is.
  return _hasRestPose ? Degrees(TwistOf(Inverse(rest * axes) * joint.Owner()->Rotation() * axes)) : 0;
}

void Link::FindBodies() {
  if (!Body::Of(_ownBody)) _ownBody = joint.Get<RigidBody>();
  const bool wasHolding = own != nullptr;
  own = Body::Of(_ownBody);
  other = Body::Of(joint.ConnectedBody());

  const JointRules& rules = _setup.rules;
  const bool isSlack = rules.linear == kAllFree && rules.angular == kAllFree && !HasDrive(rules.drive);
  const bool isSound = IsFinite(_setup.anchor) && IsFinite(_setup.connectedAnchor) && IsFinite(_axes);
  // Both are cleared together, so that testing one of them is enough elsewhere. A link without a
  // body of its own, from a body to itself, to a lost partner, with nothing to enforce or with
  // figures that are not finite holds nothing.
  if (!own || own == other || (!other && !_isToWorld) || isSlack || !isSound) own = other = nullptr;
  // Waking at the change alone lets jointed bodies fall asleep otherwise.
  if (wasHolding != (own != nullptr)) WakeBodies();
}

void Link::BeginStep() {
  // Between bodies that only go where they are put, it holds nothing, and its rules can wait for one to be dynamic.
  if (!Body::Of(_ownBody)) _ownBody = joint.Get<RigidBody>();
  const Body* mine = Body::Of(_ownBody);
  const Body* theirs = Body::Of(joint.ConnectedBody());
  if (!(mine && mine->IsDynamic()) && !(theirs && theirs->IsDynamic())) {
    own = other = nullptr;
    force = torque = kZero;
    _loadIsOld = true;
    return;
  }

  Setup setup{{}, joint.anchor, joint.ConnectedAnchor(), joint.axis};
  joint.FillRules(setup.rules);
  // Before the comparison, so that the stored rules are the locked ones and an unchanged joint
  // compares equal.
  LockTightLimits(setup.rules);
  if (setup != _setup) {
    _setup = setup;
    // Follow from the settings, so they are worked out again just when those differ.
    _axes = AxesOf(setup.axis, setup.rules.secondaryAxis);
    WakeBodies();
  }
  FindBodies();
  // Asleep, it still bears its last load.
  _loadIsOld = true;
  if (!own || !(own->IsDynamic() || (other && other->IsDynamic()))) force = torque = kZero;
  if (!own) return;

  own->isLimb = own->isLimb || _setup.rules.isLimb;
  ++own->links;
  if (other) ++other->links;
  // The side that is not dynamic is told that something dynamic hangs on it.
  if (other && own->IsDynamic() != other->IsDynamic()) (own->IsDynamic() ? other : own)->isJointedToDynamic = true;
  const int jumps = own->jumps + (other ? other->jumps : 0);
  // When either body has jumped, the impulses from its old place no longer fit, and both bodies
  // must react.
  if (std::exchange(_jumps, jumps) != jumps) {
    _impulses = {};
    WakeBodies();
  }
  if (other && !joint.enableCollision) {
    // `Fixture::MayMeet` looks the partner up here to leave the pair out of collision.
    own->jointed.push_back(other);
    other->jointed.push_back(own);
  }
}

bool Link::MayHold() const { return own && (own->IsDynamic() || (other && other->IsDynamic())); }

void Link::SpreadWaking() {
  // `other` is not set without `own`, so this check covers both.
  if (!other) return;
  // The partner has to be moving; being merely awake does not spread, or the two would keep each
  // other up.
  if (own->IsAsleep() && other->IsMoving()) own->Wake();
  if (other->IsAsleep() && own->IsMoving()) other->Wake();
}

bool Link::IsSolved() const { return own && (own->IsAwake() || (other && other->IsAwake())); }

// The body's pose carries no scale, so the anchor is scaled here.
Pose Link::OwnFrame() const { return own->GetPose() * Pose{_setup.anchor * own->Scale(), _axes}; }

Pose Link::OtherFrame() const {
  // The joint's axes as they lay at rest, in the other side's space. At rest both frames therefore
  // have the same rotation.
  const Quat axes = _restRotation * _axes;
  return other ? other->GetPose() * Pose{_setup.connectedAnchor * other->Scale(), axes}
               : Pose{_setup.connectedAnchor, axes};
}

void Link::AddRows(Solver& solver, float seconds) {
  // Before the early return, so that a link that wakes up after this has no slots in use and adds
  // no stale load.
  _usedSlots = 0;
  if (!IsSolved()) return;
  _solver = &solver;
  _seconds = seconds;
  // The body with more links decides, as its rows disturb one another more.
  _iterations = Solver::IterationsFor(std::max(own->links, other ? other->links : 0));
  const Pose ownFrame = OwnFrame();
  const Pose otherFrame = OtherFrame();

  // The turn from the rest pose is a twist about x followed by a swing of x.
  const Quat relative = Inverse(otherFrame.rotation) * ownFrame.rotation;
  const float twist = TwistOf(relative);
  const Vec3 ownX = ownFrame.rotation * kRight;
  const Vec3 halfway = Normalized(ownX + otherFrame.rotation * kRight);
  AddDriveRows(relative, otherFrame.rotation);
  // The twist axis lies midway between the two x axes. If they point in opposite directions their
  // sum is zero, and the own one is used.
  AddTwistRows(twist, halfway == kZero ? ownX : halfway);
  // Undoes the twist first, which leaves the swing.
  AddSwingRows(relative * FromRotationVector({-twist, 0, 0}), otherFrame.rotation);
  // Last, so that they have the last word.
  AddLinearRows(ownFrame, otherFrame);
}

void Link::AddLinearRows(const Pose& ownFrame, const Pose& otherFrame) {
  const JointRules& rules = _setup.rules;
  const Vec3 offset = ownFrame.position - otherFrame.position;
  Vec3 limited;
  for (int index = 0; index < 3; ++index) {
    Vec3 axis;
    axis[index] = 1;
    // With three locks the directions do not matter, so the world's axes do. Otherwise they must
    // be the other side's, in which the motions are given.
    const bool isBall = rules.linear == kAllLocked;
    if (!isBall) axis = otherFrame.rotation * axis;
    if (rules.linear[index] == JointMotion::Limited) limited += axis * Dot(offset, axis);
    if (rules.linear[index] != JointMotion::Locked) continue;
    // With a free or limited axis the anchors can be apart, and opposite impulses at two points
    // out of line would turn the pair. Acting at one shared point avoids that.
    const Vec3& otherPoint = isBall ? otherFrame.position : ownFrame.position;
    AddLock(kLinear + index, Row::Linear(own, ownFrame.position, other, otherPoint, axis), Dot(offset, axis));
  }

  // The limited axes share one distance: an offset of 3 on one and 4 on another counts as 5, so
  // with a maximum of 4 a single row pulls it back by 1.
  const float distance = Length(limited);
  // With no distance there is no direction to push along.
  if (distance < kTinyLength) return;
  const auto along = [&](const Vec3& direction) {
    return Row::Linear(own, ownFrame.position, other, otherFrame.position, direction);
  };
  AddLimit(kFar, along(-limited / distance), rules.maxDistance - distance, rules.distanceSpring);
  if (rules.minDistance > 0)
    AddLimit(kNear, along(limited / distance), distance - rules.minDistance, rules.distanceSpring);
}

void Link::AddTwistRows(float angle, const Vec3& axis) {
  const JointRules& rules = _setup.rules;
  if (rules.motorForce > 0) {
    Row motor = Row::Angular(own, other, axis);
    motor.speed = Radians(rules.motorVelocity);
    // A force over the substep makes the largest impulse allowed, in either direction.
    motor.most = rules.motorForce * _seconds;
    motor.least = -motor.most;
    Add(kMotor, motor);
  }
  // Can share the slot of the lower limit, since the twist is either locked or limited.
  if (rules.angular[0] == JointMotion::Locked) AddLock(kTwistLow, Row::Angular(own, other, axis), angle);
  if (rules.angular[0] != JointMotion::Limited) return;

  const float middle = Radians(rules.lowTwist + rules.highTwist) / 2;
  const float halfRange = Radians(rules.highTwist - rules.lowTwist) / 2;
  // Wraps the difference into half a turn either way. For limits of 100 and 200 degrees the middle
  // is 150; a twist of 190 reads as -170, the difference -320 wraps to 40, and 10 degrees of room
  // are left.
  const float fromMiddle = std::remainder(angle - middle, 2 * kPi);
  const bool isLow = fromMiddle < 0;
  // Just the nearer end gets a row, with the axis turned so that a positive impulse leads back
  // into the range.
  AddLimit(isLow ? kTwistLow : kTwistHigh, Row::Angular(own, other, isLow ? axis : -axis),
           halfRange - std::abs(fromMiddle), rules.twistSpring);
}

void Link::AddSwingRows(const Quat& swing, const Quat& frame) {
  const JointRules& rules = _setup.rules;
  const Vec3 turn = ToRotationVector(swing);
  // The axis about which turning changes `turn` along `direction`: that direction, half swung.
  const Quat halfSwung = frame * FromRotationVector(turn / 2.0f);
  const auto about = [&](const Vec3& direction) { return Row::Angular(own, other, halfSwung * direction); };

  Vec3 reach;  // For each limited axis, the turn as a share of its limit.
  Vec3 outward;
  for (int index = 1; index < 3; ++index) {
    if (rules.angular[index] == JointMotion::Locked) {
      AddLock(kSwing + index - 1, about(index == 1 ? kUp : kForward), turn[index]);
    } else if (rules.angular[index] == JointMotion::Limited) {
      // A limit of zero with a spring is not locked and gets this far, so the division needs a
      // floor.
      const float limit = std::max(Radians(rules.swing[index - 1]), 1e-3f);
      reach[index] = turn[index] / limit;
      outward[index] = reach[index] / limit;
    }
  }
  // The limits form an ellipse, and 1 is its edge.
  const float share = Length(reach);
  if (share < kTinyLength) return;
  // How fast the share grows per radian straight outward, which turns what is left of it into an
  // angle. Turned 0.4 about one axis with limit 0.5, the share is 0.8 and the slope 2, so the room
  // is 0.2 / 2 = 0.1.
  const float slope = Length(outward) / share;
  // If the first axis is locked, its lock already has the first slot.
  const int slot = rules.angular[1] == JointMotion::Limited ? kSwing : kSwing + 1;
  AddLimit(slot, about(-glm::normalize(outward)), (1 - share) / slope, rules.swingSpring);
}

void Link::AddDriveRows(const Quat& relative, const Quat& frame) {
  const JointRules& rules = _setup.rules;
  if (!HasDrive(rules.drive)) return;
  // The turn still left from the target to where it is, in the other side's axes; zero once it is
  // reached.
  const Vec3 error = ToRotationVector(relative * Inverse(Normalized(rules.targetRotation)));
  const glm::mat3 axes = glm::mat3_cast(frame);
  for (int index = 0; index < 3; ++index) {
    // A lock already holds this axis, and the drive would work against it.
    if (rules.angular[index] == JointMotion::Locked) continue;
    Row row = Row::Angular(own, other, axes[index]);
    row.MakeSpring(error[index], rules.drive.spring, rules.drive.damper, _seconds);
    row.most = rules.drive.maxForce * _seconds;
    row.least = -row.most;
    Add(kDrive + index, row);
  }
}

void Link::AddLock(int slot, Row row, float error) {
  // Mends a share of the error per substep. The cap keeps a large error from flinging the bodies:
  // what would need a speed of 50 closes at 10.
  row.speed = Clamp(-error * Solver::kCorrection / _seconds, -kTopCorrection, kTopCorrection);
  Add(slot, row);
}

void Link::AddLimit(int slot, Row row, float room, const LimitSpring& spring) {
  // A limit pushes back and does not pull, and this still holds when the row goes on to `AddLock`.
  row.least = 0;
  if (spring.spring > 0) {
    if (room >= 0) return;
    row.MakeSpring(room, spring.spring, spring.damper, _seconds);
  } else if (room > 0) {
    // Short of the limit, it allows just the speed that uses up the room: 0.02 left in a substep
    // of 0.01 s allows closing at 2 per second, so the limit is reached and not passed.
    row.speed = -room / _seconds;
  } else {
    return AddLock(slot, row, room);
  }
  Add(slot, row);
}

void Link::Add(int slot, Row row) {
  // The slot stays unused, so `SumImpulses` clears its impulse as well.
  if (!IsFinite(row.speed + row.softness)) return ReportFault(&joint, "the physics step", "a figure is not finite");
  // The row points into this link, which must stay where it is until the solver is done.
  row.impulse = &_impulses[slot];
  row.iterations = _iterations;
  // Slots below `kTwistLow` must be the linear ones; `SumImpulses` splits force from torque by the
  // same rule.
  _directions[slot] = slot < kTwistLow ? row.linear : row.angularA;
  _usedSlots |= 1u << slot;
  _solver->rows.push_back(row);
}

void Link::SumImpulses() {
  if (!IsSolved()) return;
  // The first sum after `BeginStep` drops the previous load, and later ones in the step add to it.
  // Dividing by the whole step makes the total an average force.
  if (std::exchange(_loadIsOld, false)) force = torque = kZero;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (_usedSlots & 1u << slot) {
      (slot < kTwistLow ? force : torque) += _directions[slot] * (_impulses[slot] / Clock::kStep);
    } else {
      // A limit that was not near gets no row, and must not start from an old impulse when it
      // comes back.
      _impulses[slot] = 0;
    }
  }
}

bool Link::Project() {
  constexpr float kLeastShift = 1e-3f;
  if (!joint.enableProjection || !IsSolved() || _setup.rules.linear != kAllLocked) return false;
  const Vec3 gap = OtherFrame().position - OwnFrame().position;
  // The part of the gap beyond what is tolerated: a gap of 0.3 with a tolerance of 0.1 shifts by
  // 0.2.
  const float excess = Length(gap) - std::max(joint.projectionDistance, 0.0f);
  if (!(excess > kLeastShift)) return false;
  const Vec3 shift = glm::normalize(gap) * excess;
  // What scenery stops, or code has just put in its place, stays: the chain comes to it.
  const bool holds = own->isBlocked || (own->isPlaced && !(other && other->isPlaced));
  // The own body moves unless it is asleep, or must hold while the other is awake to move instead.
  const bool movesOther = !own->IsAwake() || (holds && other && other->IsAwake());
  if (!movesOther) {
    own->Shift(shift);
    return true;
  }
  other->Shift(-shift);
  // Makes it hold in turn, so that the next link of a chain brings its own far end along and does
  // not pull this one back.
  other->isBlocked = true;
  return true;
}

bool Link::IsOverloaded() const {
  // A limit this low breaks the joint without any load; otherwise either the force or the torque
  // is enough.
  return std::min(joint.breakForce, joint.breakTorque) <= Joint::kBreaksAtOnce || Length(force) > joint.breakForce ||
         Length(torque) > joint.breakTorque;
}

}  // namespace engine
