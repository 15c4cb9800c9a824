/*
 * Keeps a body near a target height and upright, and lays out the fixings that tie balloons to it.
 * Layout copies the attachment to grid points under the body's object; at the start
 * InitClusterForceEngine joins the listed fixings to the body and sets the first target. From then
 * on UpdateElevationForce moves just the target, and UpdateClusterForces turns the height error
 * into a push on the body itself, not through the fixings.
 */
#include "game/mechanics/physics/lift_cluster.h"

#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/balloons.h"

namespace game {

ZV_DESCRIBE(zvClusterForceAttachment, "zvPhysics") {
  ZV_FIELDS(rb, cf, targetTop, connect, forceFact, currentForce, startForce, connectTime, fixing, fixingHeight,
            maxRelativeHeight);
}

ZV_DESCRIBE(zvClusterForceFixing, "zvPhysics") { ZV_FIELDS(targetBody, attachment); }

ZV_DESCRIBE(zvClusterForceEngine, "zvPhysics") {
  ZV_FIELDS(alwaysDrawEditor, attachment, clusterCenter, castType, castWidth, castDepth, wSteps, dSteps, castRadius,
            rSteps, fixCenter, pickSurface, targetBody, clusterLayers, castDistance, fixings, combinedForce,
            minCombinedForce, maxCombinedForce, threshold, lerpMult, targetHeight, currentHeight, ascendForce,
            fixStrength, minimumLevel, stability, speed);
  ZV_OPERATIONS(GenerateFixings, ClearFixings, CastFixings, CreateFixings, DrawClusterZone, DrawFixings);
}

void zvClusterForceAttachment::AttachToBody(const Vec3& position, const Ref<RigidBody>& body) {
  connectTime = Clock::Now();
  if (!cf) cf = Get<ConfigurableJoint>();
  // A 500 kg body gives an element of 5 kg; a 60 kg body would give 0.6, so the floor of 1
  // applies.
  if (rb && body) rb->SetMass(body->Mass() / kMassShare > 1 ? body->Mass() / kMassShare : 1);
  if (!body || !cf) return;
  cf->SetConnectedBody(body);
  // Automatic anchoring is turned off first, so that the anchor set next, in the body's local
  // space, is the one that holds.
  cf->SetAutoConfigureConnectedAnchor(false);
  cf->SetConnectedAnchor(body->Owner()->PointToLocal(position));
  startForce = 0;
}

void zvClusterForceAttachment::ApplyForce(const Vec3& force) {
  if (rb) rb->AddForceAtPosition(force, targetTop ? targetTop->Position() : rb->Position(), ForceMode::Force);
}

void zvClusterForceAttachment::JointBroke(float /*breakForce*/) { LogInfo("ClusterFixing Has been broken"); }

Ref<zvClusterForceAttachment> zvClusterForceFixing::FindAttachment() {
  if (!attachment) attachment = Get<zvClusterForceAttachment>();
  return attachment;
}

void zvClusterForceFixing::AttachToBody(const Ref<RigidBody>& body) {
  if (const auto found = FindAttachment()) found->AttachToBody(Owner()->Position(), body);
}

void zvClusterForceFixing::ApplyForce(const Vec3& force) {
  if (const auto found = FindAttachment()) found->ApplyForce(force);
}

void zvClusterForceEngine::InitClusterForceEngine() {
  if (!targetBody) return;
  if (clusterCenter) targetBody->SetCenterOfMass(clusterCenter->LocalPosition());
  for (const auto& fixing : fixings) {
    if (fixing) fixing->AttachToBody(targetBody);
  }
  // The target starts one metre up, so the body rises at once without any input.
  targetHeight = targetBody->Position().y + 1;
  currentHeight = targetBody->Position().y;
}

void zvClusterForceEngine::UpdateClusterForces() {
  if (!targetBody) return;
  const float y = targetBody->Position().y;
  currentHeight = y;
  // The error is a share of threshold, which must not be 0. With the defaults, 1 m too low gives
  // 0.5, and 0.5 cubed times 10 is a push of 1.25; 1 m too high gives -0.125. Cubing keeps the
  // sign and makes the push gentle near the target.
  const float e = std::clamp((targetHeight - y) / threshold, -1.0f, 1.0f);
  const float v = e * e * e * ascendForce * (e < 0 ? kDownShare : 1);
  // Damping takes nothing at full error and grows to 0.6 of the vertical speed at the target;
  // above the target there is none.
  const float d = e >= 0 ? (1 - e) * kDamping * targetBody->Velocity().y : 0;
  targetBody->AddForce({0, v - d, 0}, ForceMode::VelocityChange);

  // Turns toward upright from where its spin is taking it, so that it settles without swinging.
  const Vec3 spin = targetBody->AngularVelocity();
  // With the defaults this looks 0.3 / 2 = 0.15 seconds ahead: a spin of 1 radian a second tilts
  // the prediction by about 8.6 degrees.
  const Vec3 predictedUp = AngleAxis(Length(spin) * kRadToDeg * stability / speed, spin) * Owner()->Up();
  // The cross product gives the axis that turns the predicted up toward the world's up, and
  // shrinks to zero as the two line up.
  targetBody->AddTorque(Cross(predictedUp, kUp) * (speed * speed), ForceMode::Acceleration);
}

void zvClusterForceEngine::UpdateElevationForce(float input) {
  if (!targetBody) return;
  const float y = targetBody->Position().y;
  currentHeight = y;
  float t = targetHeight;
  const float g = targetHeight - y;
  if ((input > 0 && g < 2 * threshold) || (input < 0 && g > -2 * threshold)) t += input;
  // With a threshold of 2 and the body at 10 m, the target stays between 6 and 14. minimumLevel is
  // applied last, so it wins even over that band.
  targetHeight = std::max(std::clamp(t, y - 2 * threshold, y + 2 * threshold), minimumLevel);
}

void zvClusterForceEngine::GenerateFixings() {
  if (!clusterCenter) LogInfo("cluster center not set");
  ClearFixings();
  CastFixings();
}

void zvClusterForceEngine::ClearFixings() {
  // Destroys just the fixings in the list; others under the body stay.
  for (const auto& fixing : fixings) {
    if (fixing) Destroy(fixing->Owner());
  }
  fixings.Clear();
}

void zvClusterForceEngine::CastFixings() {
  if (castType != zvClusterCastType::GRID) return;
  // Both ends count, so one step each way gives four points, at -0.5 and 0.5 for a width of 1. The
  // step counts divide below, so they must not be 0.
  for (int i = 0; i <= wSteps; ++i) {
    for (int j = 0; j <= dSteps; ++j) {
      const float ox = castWidth / static_cast<float>(wSteps) * static_cast<float>(i) - castWidth / 2;
      const float oz = castDepth / static_cast<float>(dSteps) * static_cast<float>(j) - castDepth / 2;
      if (const auto fixing = CastFixing(ox, oz)) fixings.Add(fixing);
    }
  }
}

Ref<zvClusterForceFixing> zvClusterForceEngine::CastFixing(float ox, float oz) {
  if (!targetBody || !attachment) return nullptr;
  const auto bodyObject = targetBody->Owner();
  const Vec3 centre = clusterCenter ? clusterCenter->Position() : Owner()->Position();
  const Quat centreRotation = clusterCenter ? clusterCenter->Rotation() : Owner()->Rotation();
  const Vec3 c = bodyObject->PointToLocal(centre);
  Vec3 p{c.x + ox, c.y, c.z + oz};
  if (pickSurface) {
    // With a castDistance of 10 the ray starts 10 m above the grid point and is 15 m long, so it
    // ends 5 m below it.
    const Vec3 from = bodyObject->PointToWorld(p) + kUp * castDistance;
    std::optional<RayHit> nearest;
    for (const auto& hit : CastRayAll(from, kDown, kCastReach * castDistance, clusterLayers)) {
      // Hits on anything but the lifted body are passed over, and the nearest is picked by
      // distance, whatever order the hits come in.
      if (hit.body != targetBody) continue;
      if (!nearest || hit.distance < nearest->distance) nearest = hit;
    }
    if (!nearest) return nullptr;
    p = bodyObject->PointToLocal(nearest->point);
  }
  const auto copy = Instantiate(attachment->Owner(), centre, centreRotation, bodyObject);
  // The copy is a child of the body's object, so the point is set in that object's space.
  copy->SetLocalPosition(p);
  return copy->GetOrAdd<zvClusterForceFixing>();
}

void zvClusterForceEngine::CreateFixings() {
  // Replaces the list with the fixings found at or below this object, inactive ones included.
  fixings = Owner()->GetAllInChildren<zvClusterForceFixing>(Inactive::Include);
}

// The zone and the fixings are drawn only by an editor's debug drawing, which play leaves out.
void zvClusterForceEngine::DrawClusterZone() {}

void zvClusterForceEngine::DrawFixings() { CreateFixings(); }

}  // namespace game
