/*
 * Finds surfaces for a frog's hands and places the hand targets on them. The scanner gives its
 * sensors a shared transform at the start and passes calls on to them. A sensor sweeps a sphere,
 * either along its rest direction or towards a touch target, and stores the hit in the local space
 * of the object hit, so that the grip follows a moving host. A miss does not end a grip at once:
 * it lasts while the host exists and passes the reach and angle test. The hand is then posed from
 * the stored grip.
 */
#include "game/frog/ragdoll/hand_scanner.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/ragdoll/ragdoll_controller.h"

namespace game {

ZV_DESCRIBE(zvHandSensor, "") {
  ZV_FIELDS(hand, sourceTransform, sphereCastRadius, sphereCastDistance, touchLayers, LRFact, targetLimb, debugHands,
            enabled, largeGrabSize, scaleTouch, surfaceDisplacement, palmDisplacement, flexAngleDisplace);
}

ZV_DESCRIBE(zvFrogHandScanner, "zvCharacter") {
  ZV_FIELDS(jumpLayers, sensors);
  ZV_OPERATIONS(UpdateHandScanners, ReleaseObject, ReleaseFromObject, ResetSphereCastRadius);
}

namespace {

constexpr float kRightAngle = 90;
constexpr float kSmallReachShare = 0.7f;
constexpr float kLiftShare = 0.35f;
constexpr float kSmallRadiusShare = 1.0f / 14;
constexpr float kSmallTargetRadius = 0.1f;

bool IsGripHost(const Ref<SceneObject>& host) { return host->Tag() == "FocusBody" || host->Tag() == "FrogInteraction"; }

// Drops the height, so that directions are compared as seen from above.
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

// The sensor.

void zvHandSensor::Initialize(const Ref<SceneObject>& sensor) {
  sensorTransform = sensor;
  // The authored offset of the hand serves as the sweep direction. Both rest values have to be
  // taken before the hand is first placed, since placing moves sourceTransform.
  if (sourceTransform) localDirection = sourceTransform->LocalPosition();
  if (sensor && sourceTransform) _restRotation = Inverse(sensor->Rotation()) * sourceTransform->Rotation();
}

void zvHandSensor::UpdateSensor() {
  // Shows the hand at its rest offset from the sensor, with no sweep and no grip.
  if (debugHands) {
    hasChanged = true;
    found = false;
    isAttached = false;
    if (!sensorTransform || !sourceTransform) return;
    targetPosition = sensorTransform->Position() + sensorTransform->Rotation() * localDirection;
    targetRotation = sourceTransform->Rotation();
    sourceTransform->SetPosition(targetPosition);
    return;
  }
  // The search has already placed the hand when it succeeds. Placing it again starts from the same
  // rest pose and so ends in the same place.
  if (FindTouchPlacements()) PlaceOnSurface();
}

bool zvHandSensor::FindTouchPlacements() {
  // A disabled sensor keeps its last results, including found and the contact flag.
  if (!enabled) return false;
  bool wasFound = found;
  // With no touchTarget the grip is dropped before every sweep, so a miss then leaves the hand
  // free at once. ReleaseObject does not clear touchTarget, so after it a grip can still outlast a
  // miss.
  if (!sensorTransform || !touchTarget) {
    found = false;
    isAttached = false;
    hasChanged = true;
    hasTouchTarget = false;
    wasFound = false;
  }
  if (!sensorTransform) return false;

  const Vec3 direction = sensorTransform->Rotation() * localDirection;
  const Vec3 start = sensorTransform->Position();
  const Vec3 forward = sensorTransform->Forward();
  const Vec3 right = sensorTransform->Right();
  const Vec3 up = sensorTransform->Up();

  Vec3 origin = start;
  Vec3 sweep = direction;
  if (hasTouchTarget) {
    const Vec3 target = touchTarget->Position();
    const Vec3 toTarget = Normalized(target - start);
    // A small target is swept from close by it, a large one from beside and below the sensor.
    const bool small = grabSize < largeGrabSize * scaleTouch;
    handUpVector = small ? forward : right * LRFact;
    if (small) {
      Vec3 offset = kZero;
      float reach = 0;
      // Reached only when scaleTouch is above 1: with largeGrabSize 1 and scaleTouch 2, a size of
      // 1.5 is small yet over 1, and the sweep starts a further 2 back.
      if (grabSize >= largeGrabSize) {
        offset = -forward * scaleTouch;
        reach = 0.8f * scaleTouch;
      } else {
        // With largeGrabSize and scaleTouch 1, a size of 0.2 gives a reach of 0.45 * 1.5 = 0.675,
        // a lift of 0.35 and a side step of 0.2. The sweep then starts 0.47 short of the target,
        // 0.35 below it, and aims 0.35 above it.
        reach = std::min(scaleTouch, scaleTouch * (grabSize / largeGrabSize + 0.25f) * 1.5f);
      }
      const float lift = std::min(scaleTouch, std::max(kLiftShare * scaleTouch, kLiftShare * grabSize));
      const float side = std::min(scaleTouch, scaleTouch * (0.25f * grabSize + 0.15f));
      origin = target - toTarget * kSmallReachShare * reach + LRFact * side * right + offset - Vec3(0, lift, 0);
      sweep = Normalized(target + Vec3(0, lift, 0) - origin);
      sphereCastRadius = grabSize * kSmallRadiusShare;
    } else {
      // LRFact carries the sign of the sideways step, so it decides on which side of the sensor
      // the upward sweep runs.
      origin = start + LRFact * 0.4f * scaleTouch * right - 0.5f * scaleTouch * up;
      sweep = up;
      sphereCastRadius = 0.25f * scaleTouch;
    }
  } else {
    // Uses the normal of the last hit, as this sweep has not run yet. Facing the surface squarely
    // (0 degrees) gives the sensor's up, 90 or more gives its side, and 45 lies halfway.
    const float angle = Angle(-hit.normal, forward);
    const float towardsUp = std::clamp(1 - angle / kRightAngle, 0.0f, 1.0f);
    handUpVector = right * LRFact + towardsUp * (up - right * LRFact);
  }

  const auto swept = CastSphere(origin, sphereCastRadius, sweep, sphereCastDistance, touchLayers);
  found = swept.has_value();
  // Cleared before each sweep, so a grip kept after a miss does not count as wall contact.
  isContactingJumpLayer = false;
  if (swept && swept->collider) {
    hit = *swept;
    const Ref<SceneObject> colliderObject = hit.collider->Owner();
    if (jumpLayers.Contains(colliderObject->Layer())) {
      isContactingJumpLayer = true;
      wallNormal = hit.normal;
    }
    // The attached body is preferred to the collider's own object, so the grip is stored relative
    // to what actually moves.
    hostTransform = hit.collider->AttachedBody() ? hit.collider->AttachedBody()->Owner() : colliderObject;
    bool gripped = false;
    if (IsGripHost(hostTransform)) {
      // There is no early exit, so where several grips suit this hand the last one wins. A grip's
      // left axis stands in for the surface normal.
      for (const auto& grip : hostTransform->GetAllInChildren<zvFocusIKLocation>()) {
        if (grip->attraction != hand && grip->attraction != zvHand::BOTH) continue;
        localHitPosition = hostTransform->PointToLocal(grip->Owner()->Position());
        localHitNormal = hostTransform->DirectionToLocal(-grip->Owner()->Right());
        gripped = true;
      }
    }
    if (!gripped) {
      localHitPosition = hostTransform->PointToLocal(hit.point);
      localHitNormal = hostTransform->DirectionToLocal(hit.normal);
    }
    isAttached = true;
  } else {
    // The stored grip and host are left as they were, so a grip that still holds is placed again
    // from them below.
    found = isAttached = CheckStillAttached();
    if (!found) {
      // True only in the update that loses the grip, not in those that go on missing.
      hasChanged = wasFound;
      return false;
    }
  }
  PlaceOnSurface();
  hasChanged = wasFound != found;
  return found;
}

void zvHandSensor::PlaceOnSurface() {
  if (!hostTransform || !sourceTransform) return;
  const Vec3 normal = Normalized(hostTransform->DirectionToWorld(localHitNormal));
  const Vec3 point = hostTransform->PointToWorld(localHitPosition);
  const Ref<SceneObject>& target = sourceTransform;

  targetPosition = point + normal * surfaceDisplacement;
  // Turned from the hand's rest pose on the sensor, not from where it is: the roll below would otherwise add up
  // each time the hand is placed, and spin it on a slope.
  const Quat rest = sensorTransform ? sensorTransform->Rotation() * _restRotation : target->Rotation();
  // Turns the hand by the shortest way so that its left axis points along the surface normal.
  target->SetPose(targetPosition, FromToRotation(-(rest * kRight), normal) * rest);
  // A wall gives 0, a level floor or ceiling -180, and a 45 degree slope about -127.
  sideAngleDisplace = -180 * std::abs(Dot(normal, kUp));
  yawAngleDisplace = 0;
  // Each turn is about the hand's own position, along its axes as they are at that moment.
  target->SetRotation(AngleAxis(sideAngleDisplace, -target->Right()) * target->Rotation());
  target->SetRotation(AngleAxis(yawAngleDisplace, target->Up()) * target->Rotation());
  target->SetRotation(AngleAxis(flexAngleDisplace, target->Forward()) * target->Rotation());
  // Has to follow the turns, because the shift runs along the hand's final up axis.
  target->SetPosition(target->Position() - target->Up() * palmDisplacement);
  // Read back so that the target includes the palm shift, which the value set above did not.
  targetPosition = target->Position();
  targetRotation = target->Rotation();
}

void zvHandSensor::SetTouchTarget(const Ref<RigidBody>& body, float size, float mass) {
  grabSize = size;
  grabMass = mass;
  // Holds until the next sweep at the target, which works out a radius of its own.
  if (size < largeGrabSize * scaleTouch) sphereCastRadius = kSmallTargetRadius * scaleTouch;
  touchTarget = body;
  hasTouchTarget = true;
}

// Leaves touchTarget, isAttached and the radius as they are; the next sweep goes along the rest
// direction again.
void zvHandSensor::ReleaseObject() {
  hasTouchTarget = false;
  found = false;
  hasChanged = true;
}

void zvHandSensor::ReleaseFromTouchTarget() {
  // Has to come before ReleaseObject clears hasTouchTarget. A second call then does not release
  // the limb again.
  if (touchTarget && targetLimb && hasTouchTarget) targetLimb->ReleaseBody();
  ReleaseObject();
}

bool zvHandSensor::CheckStillAttached() {
  if (!isAttached) return false;
  if (!hostTransform || hostTransform->IsDoomed()) {
    isAttached = false;
    return false;
  }
  return CheckArmStretchAngle();
}

bool zvHandSensor::CheckArmStretchAngle() const {
  if (!sensorTransform || !hostTransform) return false;
  const Vec3 grip = hostTransform->PointToWorld(localHitPosition);
  if (Distance(grip, sensorTransform->Position()) >= kReach) return false;
  const Vec3 toGrip = Flat(grip - sensorTransform->Position());
  const Vec3 normal = Flat(hostTransform->DirectionToWorld(localHitNormal));
  // With the grip straight above or below, or on a level surface, no horizontal direction is left
  // to compare, so reach alone decides.
  if (Length(toGrip) <= kTinyLength || Length(normal) <= kTinyLength) return true;
  return Angle(toGrip, normal) < kRightAngle;
}

// The scanner.

void zvFrogHandScanner::Started() {
  for (auto& sensor : sensors) {
    // All sensors measure from the scanner's own object and differ in their sourceTransform.
    sensor.Initialize(Owner());
    sensor.SetJumpLayers(jumpLayers);
  }
}

void zvFrogHandScanner::UpdateHandScanners() {
  for (auto& sensor : sensors) sensor.UpdateSensor();
}

// An index past the end is ignored, so a frog may have fewer sensors; a negative index must not be
// passed.
void zvFrogHandScanner::Update(int index) {
  if (sensors.Count() > index) sensors[index].UpdateSensor();
}

void zvFrogHandScanner::Release(int index) {
  if (sensors.Count() > index) sensors[index].ReleaseObject();
}

void zvFrogHandScanner::ReleaseObject() {
  for (auto& sensor : sensors) sensor.ReleaseObject();
}

void zvFrogHandScanner::ReleaseFromObject() {
  for (auto& sensor : sensors) sensor.ReleaseFromTouchTarget();
}

// Gives both hands the same body; sensors at other indexes are left alone.
void zvFrogHandScanner::TargetDynamicObject(const Ref<RigidBody>& body, float size, float mass) {
  for (int index : {kLeft, kRight}) {
    if (sensors.Count() > index) sensors[index].SetTouchTarget(body, size, mass);
  }
}

// Sweeps at a touch target change the radius and releasing does not restore it, so it is put back
// here.
void zvFrogHandScanner::ResetSphereCastRadius() {
  for (auto& sensor : sensors) sensor.sphereCastRadius = kResetRadius;
}

// Reads the flags of the last sweeps. If several sensors touch, the last one gives the normal;
// with no contact wallNormal keeps its old value.
bool zvFrogHandScanner::IsContactingWall() {
  bool contact = false;
  for (const auto& sensor : sensors) {
    if (!sensor.isContactingJumpLayer) continue;
    contact = true;
    wallNormal = sensor.wallNormal;
  }
  return contact;
}

}  // namespace game
