/*
 * Turns rotor blades and checks the disc they sweep. A rotor is fed a rate in degrees a second,
 * and above its threshold it raises onRotorSpin, to which a zone subscribes in Started; the zone
 * then casts along each blade. A strike too near the hub, or a tip under water, comes back through
 * BreakBlades to BreakRotor. From the next update the rotor takes its broken branch, which raises
 * no event, so the sweep ends by itself. The airplane zone runs the same sweep from a propeller's
 * event.
 */
#include "game/vehicles/aircraft/rotor_zones.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/core/objects/object.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/environment/water/water_manager.h"
#include "game/vehicles/airplane/airplane_parts.h"
#include "game/vehicles/seats/aircraft_seat_avatar_controllers.h"
#include "game/vehicles/systems/flying_vehicle.h"
#include "game/weapons/damage/debris.h"
#include "game/weapons/guns/melee_impact_detection.h"

namespace game {

ZV_DESCRIBE(zvHeliRotor, "zvVehicles") {
  ZV_FIELDS(rotorParent, rotorBody, lRotor, rRotor);
  ZV_FIELDS_IN(kAngles, maxPitch, spin);
  ZV_FIELDS_IN(kTurningSpeeds, spinThreshold);
  ZV_FIELDS(spinBladeParent, spinTransform, bladeParent, spinActive, onRotorSpin);
  ZV_FIELDS_IN(kFactors, rotationSpeedModifier);
  ZV_FIELDS(spinDirection, smoke, useY, currentRPMs, broken);
  ZV_OPERATIONS(BreakRotor);
}
ZV_DESCRIBE(zvHeliMainRotor, "zvVehicles") {
  ZV_FIELDS_IN(kLengths, radius);
  ZV_FIELDS(cyclicVal);
}
ZV_DESCRIBE(zvHeliTailRotor, "zvVehicles") {}
ZV_DESCRIBE(zvDroneRotor, "zvVehicles") {}

ZV_DESCRIBE(zvRotorZone, "zvVehicles") {
  ZV_FIELDS(targetBody, bladeCenter, lastCheck, steps, sparkLayers);
  ZV_FIELDS_IN(kLengths, bladeRadius);
  ZV_FIELDS_IN(kFactors, repel);
  ZV_FIELDS_IN(kShares, breakFactor);
  ZV_FIELDS(impactDetection, objId);
  ZV_OPERATIONS(BreakBlades);
}
ZV_DESCRIBE(zvHeliRotorZone, "zvVehicles") { ZV_FIELDS(rotor); }
ZV_DESCRIBE(zvDroneRotorZone, "zvVehicles") {}
ZV_DESCRIBE(zvAirPlaneRotorZone, "zvVehicles") { ZV_FIELDS(propeller, debris); }

// The rotors.

void zvHeliRotor::Started() {
  if (smoke) smoke->emitting = false;
}

void zvHeliRotor::UpdateRotor(float rate, const zvHeliInput& /*input*/) { UpdateRotorDPS(rate); }

void zvHeliMainRotor::UpdateRotor(float rate, const zvHeliInput& input) {
  // Runs before the test for a break, so that a broken main rotor still turns its solid blades;
  // only the pitching stops.
  UpdateRotorDPS(rate);
  if (broken || !lRotor || !rRotor) return;
  cyclicVal = Vec2(input.roll, input.pitch);
  // The two blades tilt by opposite angles: a collective of 0.5 with a maxPitch of 45 gives -22.5
  // and 22.5 degrees.
  lRotor->SetLocalEuler({0, 0, -input.collective * maxPitch});
  rRotor->SetLocalEuler({0, 0, input.collective * maxPitch});
}

void zvHeliTailRotor::UpdateRotor(float rate, const zvHeliInput& /*input*/) {
  // The test stands outside the call, so the broken branch of UpdateRotorDPS is not reached from
  // here and the blades keep their last angle.
  if (!broken) UpdateRotorDPS(rate);
}

// Takes another input type than the base's virtual, so it hides that method and does not override
// it; a call through the base class does not arrive here.
void zvDroneRotor::UpdateRotor(float rate, const zvFlyingInput& /*input*/) {
  if (!broken) UpdateRotorDPS(rate);
}

void zvHeliRotor::Turn(const Ref<SceneObject>& object, float degrees, bool aboutY) {
  if (object) object->SetLocalRotation(AngleAxis(degrees, aboutY ? kUp : kRight));
}

void zvHeliRotor::ShowBlades(bool blurred) {
  if (spinBladeParent) spinBladeParent->SetActive(blurred);
  if (bladeParent) bladeParent->SetActive(!blurred);
}

void zvHeliRotor::UpdateRotorDPS(float rate) {
  const float dt = Clock::Delta();
  // Degrees a second to turns a minute: 1800 / 360 is 5 turns a second, times 60 is 300.
  currentRPMs = rate / 360 * 60;
  const Ref<SceneObject> rotorObject = rotorBody ? rotorBody->Owner() : nullptr;
  if (broken) {
    if (spinBladeParent) spinBladeParent->SetActive(false);
    spinActive = false;
    spin = Repeat(spin + rotationSpeedModifier * rate * dt, 360);
    Turn(rotorObject, spinDirection * spin, useY);
    return;
  }
  if (rate > spinThreshold) {
    // The old flag is tested as the new one is set, so the blades are swapped only on the step
    // that crosses the threshold.
    if (!std::exchange(spinActive, true)) ShowBlades(true);
    // The listening zone may break this rotor during this call. The rest of the branch still runs,
    // and the next step clears spinActive.
    onRotorSpin(rate);
    // The blurred blades turn at half the rate: at 3000 degrees a second, a step of 0.02 seconds
    // adds 30 degrees, not 60. The angle is shared with the solid blades, so it carries over when
    // they are swapped.
    spin = Repeat(spin + dt * rate * 0.5f, 360);
    Turn(spinTransform, spinDirection * spin, true);
    return;
  }
  if (std::exchange(spinActive, false)) ShowBlades(false);
  spin = Repeat(spin + rotationSpeedModifier * rate * dt, 360);
  Turn(rotorObject ? rotorObject : rotorParent, spinDirection * spin, useY);
}

void zvHeliRotor::BreakRotor() {
  ShowBlades(false);
  // Several blades can strike in one sweep, so only the first break starts the watch and the
  // smoke.
  if (!broken) {
    breakTime->Restart();
    if (smoke) smoke->emitting = true;
  }
  broken = true;
}

// The zones.

void zvRotorZone::LookUpObject() {
  // A negative id means not found yet. BladeCheck asks again at each blade until an object turns
  // up, after which the scan is skipped.
  if (objId >= 0) return;
  if (const Ref<zvObject> object = zvObject::ScanUpwardForzvObject(Owner())) objId = object->id;
}

void zvRotorZone::RotorSpin(float rate) {
  lastCheck = Repeat(lastCheck + Clock::Delta() * rate, 360);
  // With 4 steps and lastCheck at 30, the blades are checked at 30, 120, 210 and 300 degrees. As
  // lastCheck moves on with the rotor, later sweeps cover the gaps between them.
  for (int i = 0; i < steps; ++i) BladeCheck(360.0f / static_cast<float>(steps) * static_cast<float>(i) + lastCheck);
}

void zvRotorZone::BladeCheck(float angle) {
  if (!bladeCenter) return;
  const Vec3 hub = bladeCenter->Position();
  const Vec3 axis = bladeCenter->Up();
  const Vec3 along = AngleAxis(angle, axis) * bladeCenter->Forward();
  const Vec3 tip = hub + along * bladeRadius;
  // The water level is asked for only when the tip is inside a water zone. A wet tip breaks the
  // blades and ends the check before any cast.
  if (zvWaterManager::InWaterZone(tip) && tip.y < zvWaterManager::GetWaterLevelAtPosition(tip)) {
    BreakBlades();
    return;
  }
  if (const std::optional<RayHit> hit = CastRay(hub, along, bladeRadius, sparkLayers)) {
    zvEmitterManager::Emit("ballistics", "default", hit->point, LookRotation(axis, hit->normal), {.intensity = 1});
    // With a radius of 2 and a breakFactor of 0.75, a strike at 1.4 metres breaks the blades,
    // while one at 1.8 only sparks and pushes.
    if (hit->distance < bladeRadius * breakFactor) BreakBlades();
    if (targetBody) {
      // The impulse grows with the mass, so repel changes the speed of a light and a heavy
      // aircraft alike.
      targetBody->AddExplosionForce(targetBody->Mass() * repel, hit->point, bladeRadius * 2, 0.2f, ForceMode::Impulse);
    }
  }
  LookUpObject();
  if (impactDetection) impactDetection->ProcessImpacts(List<int>{objId}, hub, along, bladeRadius);
}

void zvHeliRotorZone::Started() {
  LookUpObject();
  if (!rotor) rotor = Get<zvHeliRotor>();
  if (rotor) rotor->onRotorSpin.AddOnce(this, &zvHeliRotorZone::RotorSpin);
}

void zvHeliRotorZone::BreakBlades() {
  if (rotor) rotor->BreakRotor();
  // Inactive pieces are searched too, and each object is switched on before its debris is set
  // going.
  for (const Ref<zvDebrisObject>& piece : GetAllInChildren<zvDebrisObject>(Inactive::Include)) {
    piece->Owner()->SetActive(true);
    piece->ActivateDebris();
  }
}

void zvAirPlaneRotorZone::Started() {
  LookUpObject();
  if (!propeller) propeller = Get<PM_Airplane_Propeller>();
  if (propeller) propeller->onPropellerSpin.AddOnce(this, &zvAirPlaneRotorZone::PropellerSpin);
}

void zvAirPlaneRotorZone::BreakBlades() {
  if (propeller) propeller->BreakPropeller();
  for (const Ref<zvDebrisObject>& piece : debris) {
    if (!piece) continue;
    piece->Owner()->SetActive(true);
    piece->ActivateDebris();
  }
}

}  // namespace game
