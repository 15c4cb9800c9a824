/*
 * Treats buoyancy as a set of damped springs, worked out anew in each physics step. The points
 * under the surface push the body up, and their share of all points then scales a torque against
 * roll and pitch. Surface heights come from the water manager, both here and through the function
 * handed to the ship controller, so the two agree on the waves.
 */
#include "game/environment/water/floating_hull.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/ship_controller.h"
#include "game/environment/water/water_manager.h"

namespace game {

ZV_DESCRIBE(FloatingHull, "") {
  ZV_FIELDS(body);
  ZV_FIELDS_IN(kOffsets, floatPoints);
  ZV_FIELDS_IN(kLengths, draft);
  ZV_FIELDS_IN(kFactors, maxDepthFactor);
  ZV_FIELDS_IN(kShares, heaveDamping);
  ZV_FIELDS_IN(kRates, angularDrag);
}

float FloatingHull::WaterHeightAt(const Vec3& position) { return zvWaterManager::GetWaterLevelAtPosition(position); }

void FloatingHull::Created() {
  if (!body) body = Get<RigidBody>();
  if (const Ref<ShipController> ship = GetInParents<ShipController>()) ship->waterHeight = &WaterHeightAt;
}

void FloatingHull::PhysicsStep() {
  _submerged = 0;
  if (!body || body->IsKinematic() || draft <= 0) return;
  static const List<Vec3> kMiddle{kZero};
  const List<Vec3>& points = floatPoints.IsEmpty() ? kMiddle : floatPoints;
  const float gravity = Length(Physics::Gravity());
  // 1000 kg on four points is 250 kg each; at gravity 9.81 and draft 0.3, stiffness becomes 250 *
  // 9.81 / 0.3 = 8175.
  const float share = body->Mass() / static_cast<float>(points.Count());
  // Each point is a spring that carries its share of the weight at one draft deep.
  const float stiffness = share * gravity / draft;
  const float damping = heaveDamping * 2 * std::sqrt(stiffness * share);
  const Ref<SceneObject> hull = Owner();
  for (const Vec3& local : points) {
    const Vec3 at = hull->PointToWorld(local);
    const float depth = WaterHeightAt(at) - at.y;
    // Outside all water the height is `kNoWater`, so the depth of a point above that level is
    // negative.
    if (depth <= 0) continue;
    ++_submerged;
    const float lift = stiffness * std::min(depth, draft * maxDepthFactor) - damping * body->PointVelocity(at).y;
    // A point that rises fast gets no lift, rather than a pull downwards.
    body->AddForceAtPosition(Vec3(0, std::max(0.0f, lift), 0), at);
  }
  if (_submerged == 0) return;
  // Water resists the hull's roll and pitch, but leaves its turning to the ship's rudders.
  const float wet = static_cast<float>(_submerged) / static_cast<float>(points.Count());
  const Vec3 up = hull->Up();
  const Vec3 spin = body->AngularVelocity();
  const Vec3 heel = spin - up * Dot(spin, up);
  // The cap lets one step stop the heel at most, not reverse it.
  const float keep = std::min(1.0f, angularDrag * wet * Clock::kStep);
  body->AddTorque(-heel * (keep / Clock::kStep), ForceMode::Acceleration);
}

}  // namespace game
