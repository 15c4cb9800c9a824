/*
 * Measures what a car's wheels and body are doing and publishes it for others, CarSound among
 * them. Each frame reads the wheels' spin, slip and suspension and poses the wheel pivots.
 * Collision callbacks only gather contacts, in the car's own space; the next frame turns them into
 * a one-frame impact and a smoothed drag, then clears what it used.
 */
#include "game/legacy/cars/car_visuals.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"

namespace game::Trelvane {

ZV_DESCRIBE(CarVisuals, "Trelvane") {
  ZV_FIELDS(car, softMaterials, impactInterval, impactIntervalRandom, PivotFL, PivotFR, PivotRL, PivotRR);
}

namespace {

constexpr float kRpmToRadians = 2 * kPi / 60;
constexpr float kSliding = 0.001f;  ///< Squared metres per second above which a contact slides.

// The share of a gap to close this frame: rate 20 over 0.02 s gives 0.4, and the limit of 1
// prevents overshooting.
float Ease(float seconds, float rate) { return Clamp(rate * seconds, 0, 1); }

}  // namespace

// Ground without a collider or material counts as hard.
bool CarVisuals::IsSoft(const Ref<Collider>& ground) const {
  return ground && ground->material && softMaterials.Contains(ground->material);
}

void CarVisuals::Started() {
  if (!car) car = Owner()->Get<CarControl>();
  // Lets the very first impact through without waiting for an interval.
  _nextImpactTime = Clock::Now();
}

// A wheel without a collider reports zeros and leaves its pivot where it is; one in the air still
// reports spin and moves its pivot.
void CarVisuals::UpdateWheel(int index, const Ref<CarWheel>& wheel, const Ref<SceneObject>& pivot) {
  WheelVisualData& data = wheelData[index];
  const Ref<WheelCollider> collider = wheel ? wheel->getWheelCollider() : nullptr;
  float spin = 0;
  float skid = 0;
  float stress = 0;
  if (collider) {
    spin = collider->Rpm() * kRpmToRadians;
    const auto& hit = wheel->groundHit();
    if (hit) {
      const Ref<RigidBody> body = collider->AttachedBody();
      const Vec3 velocity = body ? body->PointVelocity(hit->point) : kZero;
      data.groundSpeed = velocity;
      // Soft ground is marked by a negative value, which CarSound relies on to separate rolling
      // from skidding.
      if (IsSoft(hit->collider)) {
        // Off-road: the sound rolls with the tyre's speed over the soft ground.
        skid = -Length(velocity);
      } else {
        const float ratio = std::max(std::abs(wheel->getForwardSlipRatio()), std::abs(wheel->getSidewaysSlipRatio()));
        skid = std::max(ratio - kSkidFrom, 0.0f);
      }
      // Only a rise in force counts: 5000 N followed by 9000 N gives 4000, and a falling force
      // gives 0. Clearing the last force in the air makes a landing report its full force.
      stress = std::max(hit->force - data.lastSuspensionForce, 0.0f);
      data.lastSuspensionForce = hit->force;
    } else {
      data.lastSuspensionForce = 0;
    }
    if (pivot) pivot->SetPose(collider->HubPosition(), collider->HubRotation());
  }
  data.angularVelocity = spin;
  data.skidValue = skid;
  data.suspensionStress = stress;
}

void CarVisuals::Frame() {
  if (car) {
    UpdateWheel(0, car->WheelFL, PivotFL);
    UpdateWheel(1, car->WheelFR, PivotFR);
    UpdateWheel(2, car->WheelRL, PivotRL);
    UpdateWheel(3, car->WheelRR, PivotRR);
  }
  spinRateFL = wheelData[0].angularVelocity;
  spinRateFR = wheelData[1].angularVelocity;
  spinRateRL = wheelData[2].angularVelocity;
  spinRateRR = wheelData[3].angularVelocity;
  skidValueFL = wheelData[0].skidValue;
  skidValueFR = wheelData[1].skidValue;
  skidValueRL = wheelData[2].skidValue;
  skidValueRR = wheelData[3].skidValue;
  suspensionStressFL = wheelData[0].suspensionStress;
  suspensionStressFR = wheelData[1].suspensionStress;
  suspensionStressRL = wheelData[2].suspensionStress;
  suspensionStressRR = wheelData[3].suspensionStress;
  // Impacts go first, so the drag copied with an impact is the value from before this frame's
  // smoothing.
  UpdateImpacts();
  UpdateDrag();
}

void CarVisuals::CollisionBegan(const Collision& collision) {
  const bool soft = IsSoft(collision.collider);
  for (const ContactPoint& contact : collision.contacts) {
    // Counted per contact point and only when a touch begins, so resting on something adds no
    // impact.
    ++_sumCount;
    if (soft) ++_sumSoftCount;
    _sumPosition += Owner()->PointToLocal(contact.point);
    _sumVelocity += Inverse(Owner()->Rotation()) * (contact.ownVelocity - contact.otherVelocity);
  }
}

void CarVisuals::CollisionStayed(const Collision& collision) {
  for (const ContactPoint& contact : collision.contacts) {
    const Vec3 relative = contact.ownVelocity - contact.otherVelocity;
    // Taking out the part along the normal leaves only motion along the surface. kSliding is
    // compared with a squared length, so sliding starts at roughly 0.03 m/s. When several contacts
    // slide, the last one is kept.
    const Vec3 sliding = relative - Dot(relative, contact.normal) * contact.normal;
    if (LengthSquared(sliding) <= kSliding) continue;
    _dragging = true;
    _dragPosition = Owner()->PointToLocal(contact.point);
    _dragVelocity = Inverse(Owner()->Rotation()) * sliding;
    _dragSoft = IsSoft(collision.collider);
  }
}

void CarVisuals::UpdateImpacts() {
  localImpactVelocity = kZero;
  localImpactPosition = kZero;
  localDragVelocityDiscrete = kZero;
  // Until the interval has passed the sums keep growing, so a burst of touches is reported as one
  // impact. The outputs were zeroed just above, which makes a report last a single frame.
  if (_sumCount == 0 || Clock::Now() < _nextImpactTime) return;
  localImpactPosition = _sumPosition / static_cast<float>(_sumCount);
  localImpactVelocity = _sumVelocity;
  // Soft needs a strict majority: two of three contacts are enough, two of four are not.
  localImpactSoftSurface = _sumSoftCount > _sumCount / 2;
  localDragVelocityDiscrete = localDragVelocity;
  _sumCount = _sumSoftCount = 0;
  _sumPosition = _sumVelocity = kZero;
  // Spreads the wait evenly around the interval: a draw of 0.75 with a randomness of 0.4 gives
  // 0.2, so the next impact waits 1.2 intervals.
  const float spread = impactIntervalRandom * (2 * _chance.Value() - 1);
  _nextImpactTime = Clock::Now() + impactInterval * (1 + spread);
}

void CarVisuals::UpdateDrag() {
  const float seconds = Clock::Delta();
  if (_dragging) {
    localDragPosition += (_dragPosition - localDragPosition) * Ease(seconds, 10);
    localDragVelocity += (_dragVelocity - localDragVelocity) * Ease(seconds, 20);
    localDragSoftSurface = _dragSoft;
  } else {
    // Without sliding contacts the speed fades at half the rate it builds up, while the position
    // and the surface keep their last values.
    localDragVelocity -= localDragVelocity * Ease(seconds, 10);
  }
  // Must be cleared after use; CollisionStayed sets it again while sliding goes on, and otherwise
  // the drag would never fade.
  _dragging = false;
}

}  // namespace game::Trelvane
