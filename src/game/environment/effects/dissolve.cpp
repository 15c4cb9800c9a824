/*
 * Holds the rigid bodies around it still, fades a material over `fadeTime`, then releases them to
 * physics. StartActivity begins the fade, Frame carries it on, and a routine beside it makes the
 * particle after a fixed delay, whatever the fade's length.
 */
#include "game/environment/effects/dissolve.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"

namespace game {

namespace {
constexpr std::string_view kDissolve = "_Dissolve";
}  // namespace

ZV_DESCRIBE(zvActivity, "zvControls") {}

ZV_DESCRIBE(zvDissolve, "zvEffectsV2.dust") {
  ZV_FIELDS(mat, fadeTime, particle);
  ZV_OPERATIONS(BeginDissolve, SpawnParticle);
}

void zvDissolve::Started() {
  if (mat) mat->SetFloat(kDissolve, 0);
  // The search starts at the parent so that sibling parts are held too; an object without a parent
  // searches from itself.
  const auto parent = Owner()->Parent() ? Owner()->Parent() : Owner();
  bodies = parent->GetAllInChildren<RigidBody>();
  for (const auto& body : bodies) body->SetKinematic(true);
}

void zvDissolve::StartActivity(const Ref<zvFrogPlayer>& /*frog*/) {
  if (std::exchange(hasStarted, true)) return;
  BeginDissolve();
}

// Called directly, this skips the `hasStarted` check and starts the fade again from 0.
void zvDissolve::BeginDissolve() {
  startTime = Clock::Now();
  isFading = true;
  Start(SpawnParticleLater());
}

Routine zvDissolve::SpawnParticleLater() {
  constexpr float kParticleDelay = 1.5f;  // seconds
  co_await Seconds(kParticleDelay);
  SpawnParticle();
}

void zvDissolve::SpawnParticle() {
  if (particle) Instantiate(particle, Owner()->Position(), Owner()->Rotation());
}

void zvDissolve::Frame() {
  if (!isFading) return;
  // With a fadeTime of 5, 2 seconds give 0.4. The cap makes the last value written exactly 1.
  const float t = std::min((Clock::Now() - startTime) / fadeTime, 1.f);
  if (mat) mat->SetFloat(kDissolve, t);
  if (t < 1) return;
  isFading = false;
  for (const auto& body : bodies) {
    // A body may have been destroyed during the fade.
    if (body) body->SetKinematic(false);
  }
}

}  // namespace game
