/*
 * Turns the solved legs of a ground fitter into footstep effects, and lets objects follow the pose
 * or turn of others. While enabled, zvRigFootSteps listens to the fitter's OnSolved; a solve
 * passes the legs that have a foot through their zvRigFoot, kept by name, and a landing emits
 * footImpact.
 */
#include "game/body/pose/foot_steps.h"

#include "engine/animation/ground_fitter.h"
#include "game/body/pose/body_position.h"
#include "game/environment/effects/emitter_manager.h"

namespace game {

ZV_DESCRIBE(zvRigFootSteps, "zvPose") {
  ZV_FIELDS(grounder, isQuadruped, minDist, maxDist, intensityFactor, creatureType);
}
ZV_DESCRIBE(zvMimic, "zvPose") { ZV_FIELDS(mimic, pTransform, immediate); }
ZV_DESCRIBE(zvLimbMimic, "zvPose") { ZV_FIELDS(parentLimb); }
ZV_DESCRIBE(zvRotationSlider, "zvV3") { ZV_FIELDS(mimicFactor, dir, rotationFactor, mimic); }

// The gap between the two distances keeps a foot from stuttering. With 0.5 and 0.55 a lifted foot
// lands below 0.5 and a landed one lifts above 0.55, so 0.52 changes nothing either way.
bool zvRigFoot::UpdateLeg(const FittedLeg& leg, float minDist, float maxDist, float intensityFactor) {
  if (!leg.isGrounded) return false;
  if (isGrounded) {
    if (leg.hit.distance > maxDist) isGrounded = false;
    return false;
  }
  if (leg.hit.distance >= minDist) return false;
  isGrounded = true;
  // The speed stays squared: 10 units per second with a factor of 500 gives 100 / 500 = 0.2, and
  // from about 22.4 upwards the result is held at 1.
  intensity = Clamp01(LengthSquared(leg.velocity) / intensityFactor);
  return true;
}

void zvRigFootSteps::Enabled() {
  if (!grounder) grounder = Get<GroundFitter>();
  if (grounder) grounder->OnSolved.AddOnce(this, &zvRigFootSteps::OnPostGrounder);
}

void zvRigFootSteps::Disabled() {
  if (grounder) grounder->OnSolved.Remove(this, &zvRigFootSteps::OnPostGrounder);
}

void zvRigFootSteps::OnPostGrounder() {
  if (!grounder) return;
  if (isQuadruped && grounder->IsQuadruped()) SolveLegs(grounder->Forelegs());
  SolveLegs(grounder->Legs());
}

void zvRigFootSteps::SolveLegs(const List<FittedLeg>& legs) {
  for (const FittedLeg& leg : legs) {
    if (!leg.foot) continue;
    const std::string& name = leg.foot->Name();
    if (!feetByName.Contains(name)) feetByName.Set(name, std::make_shared<zvRigFoot>(name));
    zvRigFoot& foot = *feetByName.At(name);
    if (!foot.UpdateLeg(leg, minDist, maxDist, intensityFactor)) continue;
    zvEmitterManager::Emit("footImpact", leg.hit.collider, leg.hit.point, leg.foot->Rotation(), foot.intensity,
                           creatureType);
  }
}

void zvMimic::ApplyMimic() {
  if (!IsEnabled() || !pTransform) return;
  immediate ? TransportToMimic() : InterpolateToMimic();
}

void zvMimic::TransportToMimic() {
  if (mimic) pTransform->SetPose(mimic->Position(), mimic->Rotation());
}

void zvLimbMimic::Init() {
  if (std::exchange(inited, true)) return;
  pTransform = Owner();
  parentLimb = Get<zvBodyPositionLimb>();
}

void zvRotationSlider::Frame() {
  if (!mimic) return;
  // Wraps the yaw into 0 to 360, then folds it so that both ways of turning count alike. A yaw of
  // -90 becomes 270 and then 90, which at a mimicFactor of 1 slides the object 2 * dir from home.
  float angle = std::fmod(mimic->LocalEuler().y + 360.0f, 360.0f);
  LogInfo("ang  {}", angle);
  if (angle > 180) angle = 360 - angle;
  Owner()->SetLocalPosition(homeLocalPosition + dir * (angle * mimicFactor / 45));
}

}  // namespace game
