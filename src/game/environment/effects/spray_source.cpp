/*
 * Switches the emission of a list of particle systems and turns particle hits into pushes or paint
 * marks. OpenSpray and CloseSpray touch emission alone; hits arrive separately in ParticlesHit,
 * which accepts them from the particle system on its own object only. A struck object with a rigid
 * body is pushed through the physics tool box, while other surfaces get a mark through CreateMark,
 * in water mode only. Marks need the renderer that Started settles on, and are dropped without
 * one.
 */
#include "game/environment/effects/spray_source.h"

#include "engine//particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "game/environment/effects/paint_trail_renderer.h"
#include "game/mechanics/physics/physics_tool_box.h"

namespace game {

ZV_DESCRIBE(zvSpraySource, "zvEffects") {
  ZV_FIELDS(particles, isSpraying, sprayMode, useImpactForce, impactForceAmount, fuelRendererPrefab, fuelRenderer,
            shareRenderer, shareRendererName, useColor, drawColor, lastMark, minMarkVel, minIntensity);
  ZV_OPERATIONS(OpenSpray, CloseSpray);
}

ZV_DESCRIBE(zvSprayController, "zvEffects") { ZV_FIELDS(spray, startActive); }

void zvSpraySource::Started() {
  if (shareRenderer) {
    if (const auto shared = World::Get().FindByName(shareRendererName))
      fuelRenderer = shared->Get<zvPaintTrailRenderer>();
  }
  // The prefab is used only while the reference is still empty, so a shared renderer or one
  // assigned beforehand is kept.
  if (!fuelRenderer && fuelRendererPrefab) fuelRenderer = Instantiate(fuelRendererPrefab);
  if (!isSpraying) SetEmitting(false);
}

void zvSpraySource::SetEmitting(bool emitting) {
  for (const auto& system : particles) {
    if (system) system->emitting = emitting;
  }
}

void zvSpraySource::ParticlesHit(const ParticleHits& hits) {
  constexpr float kFullMass = 50;  // Kilograms from which a body takes the whole push.
  constexpr float kPushTime = 0.1f;
  constexpr float kStill = 0.00001f;
  constexpr float kSurfaceProbe = 2;  // Metres back along the normal to find the surface's own.
  const Ref<ParticleSystem> own = Get<ParticleSystem>();
  if (!own || hits.system != own || hits.hits.IsEmpty()) return;
  for (const ParticleHits::Hit& hit : hits.hits) {
    if (!hit.collider) continue;
    // Only a body on the struck object itself is pushed: anything else counts as a surface.
    const Ref<RigidBody> body = hit.collider->Owner()->Get<RigidBody>();
    const float speed = Length(hit.velocity);
    if (body) {
      if (!useImpactForce) continue;
      // With the default force, a 10 kg body hit at 5 metres a second gets 0.2 * 5 * 100 = 100;
      // from 50 kg the share stays at 1.
      const float share = Clamp01(body->Mass() / kFullMass);
      // A particle almost at rest has no usable direction, and dividing by its speed could give
      // invalid numbers.
      const Vec3 direction = speed <= kStill ? kZero : hit.velocity / speed;
      zvPhysicsToolBox::GetInstance()->StartAddingForceDecreasingCommand(body, share * speed * impactForceAmount,
                                                                         kPushTime, direction);
    } else if (sprayMode == zvSprayMode::WATER) {
      Vec3 normal = hit.normal;
      // The ray starts off the surface and runs back against the hit's normal; if it misses, that
      // normal is kept.
      if (const auto surface = CastRayAt(hit.collider, hit.point + normal, -normal, kSurfaceProbe)) {
        normal = surface->normal;
      }
      Vec3 tangent = Cross(kUp, normal);
      tangent = Length(tangent) > kStill ? Normalized(tangent) : kZero;
      // On level ground the cross product with up vanishes, so a fixed tangent stands in.
      // Elsewhere a random turn about the normal varies the marks.
      tangent = normal == kUp ? kRight : AngleAxis(RandomRange(0.0f, 360.0f), normal) * tangent;
      if (speed > minMarkVel) CreateMark(hit.point, normal, tangent, speed);
    }
  }
}

void zvSpraySource::CreateMark(const Vec3& position, const Vec3& normal, const Vec3& tangent, float speed) {
  constexpr float kWidest = 0.6f;
  if (!fuelRenderer) return;
  // At 10 metres a second the width falls between 0.3 and the cap of 0.6, and the intensity is 0.5
  // plus the minimum.
  const float width = std::min(0.02f * speed + RandomRange(0.1f, 0.5f), kWidest);
  const float intensity = std::min(speed / 20 + minIntensity, 1.0f);
  lastMark = useColor ? fuelRenderer->AddDrop(position, normal, tangent, width, intensity, drawColor)
                      : fuelRenderer->AddDrop(position, normal, tangent, width, intensity);
}

}  // namespace game
