/*
 * Steers a held rigid body towards a target transform. `UpdatePlacement` works out the goal pose,
 * with corrections for a fixing point and for aiming, then either sets it outright or hands it to
 * `MoveToPosition`, which closes the gap through velocity so that physics still acts on the body.
 * `PrepareProp` and `ResetPotential` set the state this builds on: the smoothed target, the
 * stabilization and the time since pickup. `FocusPlacement` is a separate way to steer, which
 * pulls a point of the prop towards an aim point by force.
 */
#include "game/props/physics/prop_placement_physics.h"

#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/body_helper.h"

namespace game {

ZV_DESCRIBE(zvPropPlacementPhysics, "zvProps") {
  ZV_FIELDS(useLocalDisplacement, immediateRotation, immediatePositioning, rotationLimit, positionLimit,
            aimOrientationTransform, localPropFrameworkFixing, lerpSpeed, hasBodyHelper, useBodyPosition, pullFMode,
            pullPower, rVelocityFactor, pullLocation, barrelLength, armLength);
}

namespace {

constexpr float kSameRotation = 0.999999f;  ///< Dot products above this count as no rotation error.
constexpr float kNoDirection = 1e-5f;

Vec3 DirectionOrZero(const Vec3& from, const Vec3& to) {
  const Vec3 offset = to - from;
  return Length(offset) < kNoDirection ? Vec3(0) : Normalized(offset);
}

/// Degrees between two rotations.
float RotationError(const Quat& a, const Quat& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. A dot of 0.966
  // gives 2 * 15 = 30 degrees; errors below about 0.16 degrees count as none.
  const float dot = std::abs(Dot(a, b));
  return dot > kSameRotation ? 0 : Degrees(2 * std::acos(std::min(dot, 1.0f)));
}

}  // namespace

void zvPropPlacementPhysics::Started() {
  if (!localPropFrameworkFixing) useLocalDisplacement = false;
  if (!body) body = Get<RigidBody>();
}

zvStopWatch& zvPropPlacementPhysics::pickupTime() {
  if (!_pickupTime) _pickupTime.emplace().Restart();
  return *_pickupTime;
}

Ref<zvBodyHelper> zvPropPlacementPhysics::bodyHelper() {
  if (hasBodyHelper && !_bodyHelper) {
    _bodyHelper = Get<zvBodyHelper>();
    // A failed search clears the flag so that it is not repeated on each call; `CreateBodyHelper`
    // sets it again.
    hasBodyHelper = static_cast<bool>(_bodyHelper);
  }
  return _bodyHelper;
}

void zvPropPlacementPhysics::CreateBodyHelper() {
  if (!bodyHelper()) {
    _bodyHelper = Owner()->Add<zvBodyHelper>();
    if (stabilization) _bodyHelper->stabilization.CloneValues(*stabilization);
  }
  hasBodyHelper = true;
}

void zvPropPlacementPhysics::PrepareProp() {
  if (!body) body = Get<RigidBody>();
  if (!body) return;
  // Smoothing starts from where the body is now, so it is not drawn towards an old target.
  heldTargetPosition = body->Position();
  // Must come before `CreateBodyHelper`, which hands these values to a helper it adds.
  if (!stabilization) stabilization.emplace();  // its defaults: both speeds 8, both stabilities 1
  CreateBodyHelper();
}

void zvPropPlacementPhysics::ResetPotential() {
  // Starts the one-second ramp in `MoveToPosition` again, so a new hold begins gently.
  potential = 0;
  pickupTime().Restart();
}

void zvPropPlacementPhysics::SetLocalDisplacement(const Ref<SceneObject>& transform) {
  localPropFrameworkFixing = transform;
  useLocalDisplacement = static_cast<bool>(transform);
}

void zvPropPlacementPhysics::UpdatePlacement(const Ref<SceneObject>& target, bool /*immediate*/) {
  if (!body) body = Get<RigidBody>();
  if (!body) return LogInfo("attempt to direct view no body maybe find parent body");
  UpdatePlacement(body, target, false, false);
}

void zvPropPlacementPhysics::UpdatePlacement(const Ref<RigidBody>& steered, const Ref<SceneObject>& target,
                                             bool immediate, bool aimOnly) {
  if (!steered || !target) return;
  Vec3 goalPosition = target->Position();
  Quat goalRotation = target->Rotation();
  const bool kinematic = steered->IsKinematic();
  const SceneObject& own = *steered->Owner();
  const bool displaced = useLocalDisplacement && localPropFrameworkFixing;
  if (displaced) {
    // The fixing point, not the body's origin, lands on the target with the target's rotation.
    const Vec3 offset = own.PointToLocal(localPropFrameworkFixing->Position()) * own.WorldScale();
    const Quat relative = Inverse(own.Rotation()) * localPropFrameworkFixing->Rotation();
    goalRotation = target->Rotation() * Inverse(relative);
    // Needs the goal rotation from the line above. With no rotation and a fixing point 0.2 ahead
    // of the origin, the body goes 0.2 behind the target.
    goalPosition -= goalRotation * offset;
  }
  if (useAim) {
    // Measured from where the prop will be, not from where it is. If that is the aim point itself,
    // there is no direction and the rotation found so far stays.
    const Vec3 look = DirectionOrZero(goalPosition, aimPosition);
    if (Length(look) > 0) goalRotation = LookRotation(look, kUp);
    if (aimOrientationTransform) goalRotation = goalRotation * Inverse(aimOrientationTransform->LocalRotation());
  }
  // A kinematic body is not moved by velocity, so it is posed directly, as is an immediate
  // request. `PrepareProp` then restarts the smoothing from `body`.
  if (immediate || kinematic) {
    steered->SetPosition(displaced ? goalPosition : target->Position());
    steered->SetRotation(displaced || useAim ? goalRotation : target->Rotation());
    PrepareProp();
    return;
  }
  // Snaps only an error beyond the limit; a smaller one is left to the stabilization.
  if (immediateRotation || RotationError(steered->Rotation(), goalRotation) > rotationLimit) {
    steered->SetRotation(goalRotation);
  }
  const Vec3 forward = displaced ? goalRotation * kForward : target->Forward();
  const Vec3 up = displaced ? goalRotation * kUp : target->Up();
  if (aimOnly) {
    if (stabilization) stabilization->Stabilize(steered, forward, up);
    return;
  }
  MoveToPosition(steered, displaced ? goalPosition : target->Position(), forward, up);
}

void zvPropPlacementPhysics::MoveToPosition(const Ref<RigidBody>& steered, const Vec3& position, const Vec3& forward,
                                            const Vec3& up) {
  if (!steered) return;
  const float step = Clock::Delta();
  // Grows from 0 to 1 over the first second after pickup: at 0.25 s a step covers a quarter of the
  // gap.
  potential = std::min(pickupTime().Seconds(), 1.0f);
  // Clamped so that a long step cannot overshoot: a `lerpSpeed` of 6 over 0.02 s moves the held
  // target 12% of the way.
  heldTargetPosition = Lerp(heldTargetPosition, position, Clamp01(lerpSpeed * step));
  if (stabilization) stabilization->Stabilize(steered, forward, up);
  if (!immediatePositioning) {
    const Vec3 move = (heldTargetPosition - steered->Position()) * potential;
    if (Length(move) <= positionLimit) {
      // The speed that covers the move in one step: 0.05 metres in 0.02 s needs 2.5 metres a
      // second. A step of zero leaves the velocity as it was, avoiding a division by zero.
      if (step > 0) steered->SetVelocity(move / step);
      return;
    }
  }
  // Reached when positioning is immediate or the move exceeds `positionLimit`; the body then jumps
  // to the goal itself, not to the smoothed target.
  steered->SetPosition(position);
}

void zvPropPlacementPhysics::MoveToPosition(const Ref<RigidBody>& steered, const Vec3& position,
                                            const Vec3& /*forward*/, const Vec3& /*up*/, const Vec3& /*bodyForward*/,
                                            const Vec3& /*bodyUp*/, float pull) {
  const float step = Clock::Delta();
  // A pull of 1 closes the whole gap in one step and 0.5 closes half, with no smoothing, limit or
  // ramp.
  if (steered && step > 0) steered->SetVelocity((position - steered->Position()) * pull / step);
}

void zvPropPlacementPhysics::FocusPlacement(const Ref<RigidBody>& steered, const Vec3& corePosition, const Vec3& aimAt,
                                            const Vec3& aimUp, bool /*immediate*/) {
  if (!steered) return;
  const Vec3 localForward = GetLocalFwd();
  const Vec3 localUp = GetLocalUp();
  const auto helper = bodyHelper();
  const float toCore = LengthSquared(aimAt - corePosition);
  const float toBody = LengthSquared(aimAt - steered->Position());
  // The helper acts only while the body is farther from the aim point than the core is, and brings
  // it to arm's length in front of the core. Squared lengths are enough for the comparison.
  if (helper && toCore < toBody) {
    const Vec3 toward = DirectionOrZero(corePosition, aimAt);
    helper->overrideBody = steered;
    helper->lerpSpeed = kHandSmoothing;
    helper->MoveToPosition(corePosition + armLength * toward, toward, aimUp, localForward, localUp);
  }
  const Vec3 pullAt = GetPullPosition();
  // Applied at the pull point rather than the centre of mass, so it can turn the prop as well as
  // move it. It is zero once that point reaches the aim point.
  steered->AddForceAtPosition(pullPower * DirectionOrZero(pullAt, aimAt), pullAt, pullFMode);
}

Vec3 zvPropPlacementPhysics::GetLocalFwd() const {
  if (pullLocation) return pullLocation->Forward();
  return aimOrientationTransform ? aimOrientationTransform->Forward() : Owner()->Forward();
}

Vec3 zvPropPlacementPhysics::GetLocalUp() const {
  if (pullLocation) return pullLocation->Up();
  return aimOrientationTransform ? aimOrientationTransform->Up() : Owner()->Up();
}

Vec3 zvPropPlacementPhysics::GetPullPosition() const {
  if (pullLocation) return pullLocation->Position();
  const SceneObject& axis = aimOrientationTransform ? *aimOrientationTransform : *Owner();
  // Without a pull location, the point lies `barrelLength` ahead along the aiming transform, or
  // along the owner if there is none.
  return axis.Position() + barrelLength * axis.Forward();
}

}  // namespace game
