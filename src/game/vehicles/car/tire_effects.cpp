/*
 * Turns each wheel's contact data into paint marks and particles once a frame. The material under
 * the wheel supplies the paint renderer and the emitters, while slip and load decide how strong
 * the effect is. What must last between frames, such as the open strip of marks and the time spent
 * skidding, sits in one TireFxData per wheel, at the same index as the wheel.
 */
#include "game/vehicles/car/tire_effects.h"

#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "game/environment/effects/emitter_material.h"
#include "game/environment/effects/paint_trail_renderer.h"
#include "game/environment/effects/particle_emitter.h"
#include "game/vehicles/car/vehicle_controller.h"

namespace game {

ZV_DESCRIBE(zvCarTireEffects, "QVX") {
  ZV_FIELDS(tireWidth, minSlip, maxSlip, intensity, updateInterval, minIntensityTime, maxIntensityTime,
            limitIntensityTime);
}

void zvCarTireEffects::Enabled() {
  _vehicle = Get<VehicleController>();
  // The effects go by the wheels' combined slip and how hard they press.
  if (_vehicle) _vehicle->computeExtendedTireData = true;
}

void zvCarTireEffects::Frame() {
  if (!_vehicle) return;
  const List<WheelData>& wheels = _vehicle->wheelData();
  // A changed wheel count starts all wheels afresh, since the old entries may no longer match by
  // index.
  if (_fxData.Count() != wheels.Count()) {
    _fxData.Clear();
    for (int index = 0; index < wheels.Count(); ++index) _fxData.Add({});
  }
  for (int index = 0; index < wheels.Count(); ++index) {
    UpdateMarks(wheels[index], _fxData[index]);
    UpdateParticles(wheels[index], _fxData[index]);
  }
}

float zvCarTireEffects::SkidRatio(float slip) const {
  // With the limits at 1 and 5, a slip of 3 gives 0.5. Equal limits give 0 instead of a division
  // by zero.
  return maxSlip == minSlip ? 0 : Clamp01((slip - minSlip) / (maxSlip - minSlip));
}

void zvCarTireEffects::UpdateMarks(const WheelData& wheel, TireFxData& fx) {
  // Only an open strip on the ground waits for the interval. A wheel that has lifted off, or has
  // no strip yet, goes straight on, so strips end and begin without delay.
  if (fx.lastMarksIndex != -1 && wheel.grounded && fx.marksDelta < updateInterval) {
    fx.marksDelta += Clock::Delta();
    return;
  }
  const float delta = fx.marksDelta == 0 ? Clock::Delta() : fx.marksDelta;
  fx.marksDelta = 0;
  constexpr float kNowhere = 1e-10f;
  // Marks stay on scenery; a moving body carries none.
  if (wheel.grounded && !(wheel.hit.collider && wheel.hit.collider->AttachedBody()) &&
      LengthSquared(wheel.rayHitPoint) >= kNowhere) {
    const Ref<zvPaintTrailRenderer> renderer =
        wheel.groundMaterial ? wheel.groundMaterial->paintRenderer : Ref<zvPaintTrailRenderer>();
    if (renderer == fx.lastRenderer) {
      if (!renderer) return;
      const Ref<SceneObject> at = wheel.transform;
      // The mark is set ahead by the way covered since the last one: 20 m/s over 0.02 seconds is
      // 0.4 metres.
      const Vec3 point = wheel.rayHitPoint - at->Right() * wheel.collider->center.x + wheel.velocity * delta;
      // With intensity 1, full pressure takes twice the wheel's even share of the weight.
      const float pressure = Clamp01(intensity * wheel.downforceRatio * 0.5f);
      fx.lastMarksIndex = renderer->AddMark(point, wheel.rayHitNormal, pressure, SkidRatio(wheel.combinedTireSlip),
                                            tireWidth, fx.lastMarksIndex);
      return;
    }
    // On new ground this frame only notes the renderer and closes the strip; the first mark there
    // comes on the next call.
    fx.lastRenderer = renderer;
  }
  fx.lastMarksIndex = -1;
}

void zvCarTireEffects::UpdateParticles(const WheelData& wheel, TireFxData& fx) {
  const auto forget = [&] {
    fx.lastParticleTime = -1;
    fx.lastParticleTimes.fill(-1);
  };
  // Skid time drains by one second per second and stops at 0.
  const auto rest = [&] { fx.slipTime = std::max(0.0f, fx.slipTime - Clock::Delta()); };
  if (!wheel.grounded) {
    forget();
    return rest();
  }
  const List<Ref<zvParticleEmitter>> emitters =
      wheel.groundMaterial ? wheel.groundMaterial->particleEmitters : List<Ref<zvParticleEmitter>>();
  // New ground has other emitters, so times kept for the old ones would not fit their slots.
  if (emitters != fx.lastEmitters) {
    fx.lastEmitters = emitters;
    forget();
  }
  if (emitters.IsEmpty()) return rest();

  const float pressure = Clamp01(wheel.downforceRatio);
  const float skid = SkidRatio(wheel.combinedTireSlip);
  // Half skid at full pressure adds half a second per second, while rolling cleanly takes off a
  // whole one. By default the cap of 10 lets a long skid keep its full strength through 4 seconds
  // of rolling, until the time falls below 6.
  fx.slipTime += skid > 0 ? pressure * skid * Clock::Delta() : -Clock::Delta();
  fx.slipTime = Clamp(fx.slipTime, 0.0f, limitIntensityTime);
  // By default 3.25 seconds of skidding give (3.25 - 0.5) / 5.5, or 0.5. Equal limits would divide
  // by zero and count as fully grown.
  const float grown = maxIntensityTime == minIntensityTime
                          ? 1.0f
                          : Clamp01((fx.slipTime - minIntensityTime) / (maxIntensityTime - minIntensityTime));
  const Ref<SceneObject> at = wheel.transform;
  const Vec3 point = wheel.rayHitPoint + at->Up() * tireWidth * 0.5f + RandomSpread() * tireWidth;
  const Vec3 tireVelocity = at->Forward() * wheel.tireSlip.y;
  // Emitters past the fifth are left out, because there is no slot to keep their time in.
  for (int slot = 0; slot < std::min(emitters.Count(), TireFxData::kEmitterSlots); ++slot) {
    if (!emitters[slot]) continue;
    // The emitter returns the time to hand back to it on the next call, so each slot must stay
    // with its emitter.
    fx.lastParticleTimes[slot] = emitters[slot]->EmitParticle(point, wheel.velocity, tireVelocity, pressure,
                                                              skid * grown, fx.lastParticleTimes[slot]);
  }
}

}  // namespace game
