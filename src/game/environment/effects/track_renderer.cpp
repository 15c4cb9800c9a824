/*
 * Probes the ground below its object each frame and extends a chain of paint marks there. Speed
 * drives the intensity and sideways slip the width; lastMark carries the chain from one frame to
 * the next through the emitter material.
 */
#include "game/environment/effects/track_renderer.h"

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/environment/effects/emitter_material.h"

namespace game {

ZV_DESCRIBE(zvTrackRenderer, "zvEffects") { ZV_FIELDS(EmitterRef, trailLayers, lastMark, body, intensity, isGrounded); }

void zvTrackRenderer::Frame() {
  constexpr float kRaise = 0.2f;  // Metres above the component that the probe starts.
  constexpr float kProbe = 1;
  constexpr float kStrongest = 0.4f;
  constexpr float kApproach = 0.01f;  // The share of the way to its goal that the intensity moves in a frame.
  constexpr float kNarrowest = 0.05f;
  constexpr float kWidening = 0.23f;
  constexpr float kStill = 0.00001f;
  constexpr float kLift = 0.01f;
  isGrounded = false;
  const Vec3 start = Owner()->Position() + kUp * kRaise;
  const auto hit = CastRay(start, -kUp, kProbe, trailLayers);
  if (!hit) {
    intensity = 0;
    return;
  }
  const Vec3 velocity = body ? body->Velocity() : kZero;
  const float speed = Length(velocity);
  // The probe reaches 1 m down, but only ground within 0.2 m of its start counts as touched.
  // Ground farther off still gets a mark, at zero intensity.
  if (start.y - hit->point.y > kRaise) {
    intensity = 0;
  } else {
    isGrounded = true;
    // The goal peaks at 0.5 from 5 metres a second on; from zero, the first frame then gives
    // 0.005.
    const float goal = 0.5f * std::min(0.2f * speed, 1.0f);
    intensity = std::min(intensity + (goal - intensity) * kApproach, kStrongest);
  }
  const auto material = zvEmitterManager::GetEmitterMaterial(EmitterRef);
  if (!material) return;
  const Vec3 direction = speed < kStill ? kZero : velocity / speed;
  // Runs from 0.05 when rolling straight to 0.28 when sliding fully sideways.
  const float width = kNarrowest + kWidening * std::abs(Dot(direction, Owner()->Right()));
  lastMark = material->DrawMark(lastMark, hit->point + hit->normal * kLift, hit->normal, width, intensity);
}

}  // namespace game
