/*
 * Stages the waking of a buried alligator, with two helpers that each do one job at the start of a
 * scene: baking a pose into a collider and fading sand off a material. The trigger stores the frog
 * that enters, and Frame then measures its distance until it has gone far enough to start
 * Activate. From there timed routines run the show, and `isActivated` keeps it from starting
 * again.
 */
#include "game/npc/wildlife/sand_alligator.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/camera/player_camera_component.h"
#include "game/frog/player/frog_data.h"
#include "game/npc/wildlife/limb_detection.h"

namespace game {

ZV_DESCRIBE(zvAlligatorBakeMesh, "zvNPC") { ZV_FIELDS(skinnedMesh, meshCol); }
ZV_DESCRIBE(zvAlligatorFadeSand, "zvNPC") { ZV_FIELDS(mat, sandBlend); }
ZV_DESCRIBE(zvAlligatorTrigger, "zvNPC") {
  ZV_FIELDS(overrideCamera, isActivated, sandAlligator, giantAlligator, sandStorm, mounds, wakeSound, isWatchingPlayer,
            watchingPlayer);
}

void zvAlligatorBakeMesh::Started() {
  if (!skinnedMesh || !meshCol) return;
  // The collider gets a mesh of its own, so later movement of the skinned mesh does not change its
  // shape.
  const Ref<Mesh> baked = MakeAsset<Mesh>();
  skinnedMesh->Bake(*baked);
  meshCol->SetMesh(baked);
}

void zvAlligatorFadeSand::Started() {
  sandBlend = 1;
  if (mat) mat->SetFloat(kSandBlend, sandBlend);
}

void zvAlligatorFadeSand::Frame() {
  if (sandBlend < 0) return;
  // A frame of 0.1 s takes off 0.03; the floor at 0 keeps a long frame from overshooting.
  sandBlend = std::max(0.0f, sandBlend - kFadeRate * Clock::Delta());
  if (mat) mat->SetFloat(kSandBlend, sandBlend);
  // Marked only after the exact 0 has reached the material; from then on Frame returns at once.
  if (sandBlend == 0) sandBlend = -1;
}

void zvAlligatorTrigger::Created() {
  if (giantAlligator) giantAlligator->SetActive(false);
  if (sandStorm) sandStorm->SetActive(false);
}

void zvAlligatorTrigger::TriggerBegan(const Ref<Collider>& other) {
  if (isActivated || !other) return;
  const Ref<RigidBody> body = other->AttachedBody();
  if (!body || !zvLimbDetection::IsPlayerBody(body)) return;
  if (const Ref<zvFrogPlayer> frog = zvLimbDetection::GetFrogPlayer(body)) TriggerActivatedByPlayer(frog);
}

void zvAlligatorTrigger::TriggerActivatedByPlayer(const Ref<zvFrogPlayer>& frog) {
  // The first frog keeps the watch while it exists; later ones are ignored until it is gone.
  if (isWatchingPlayer && watchingPlayer && !watchingPlayer->IsDoomed()) return;
  watchingPlayer = frog;
  isWatchingPlayer = static_cast<bool>(frog);
}

void zvAlligatorTrigger::Frame() {
  if (isActivated || !isWatchingPlayer) return;
  // One that is being destroyed this frame no longer exists either.
  if (!watchingPlayer || watchingPlayer->IsDoomed()) {
    isWatchingPlayer = false;
    return;
  }
  if (Distance(watchingPlayer->GetTrackingPosition(), Owner()->Position()) > kWakeDistance) Start(Activate());
}

// Counted from the start: storm and sound at 1 s, the swap of alligators at 1.5 s, the camera's
// release at 3 s.
Routine zvAlligatorTrigger::Activate() {
  isActivated = true;
  if (overrideCamera) overrideCamera->ActivateMovieCamera();
  co_await Seconds(1);
  if (wakeSound) wakeSound->Play();
  if (sandStorm) sandStorm->SetActive(true);
  // Runs beside this routine, so the mounds are sinking while the alligators are swapped.
  Start(DropMounds());
  co_await Seconds(0.5f);
  if (giantAlligator) giantAlligator->SetActive(true);
  if (sandAlligator) sandAlligator->SetActive(false);
  co_await Seconds(1.5f);
  if (overrideCamera) overrideCamera->DeActivateMovieCamera();
}

Routine zvAlligatorTrigger::DropMounds() {
  if (!mounds) co_return;
  constexpr float kInterval = 0.05f;  // Seconds between steps.
  const Vec3 start = mounds->Position();
  float dropped = 0;
  // About ten steps, or half a second. `mounds` is tested again after each wait, as it may have
  // gone meanwhile.
  while (dropped < kMoundDrop && mounds) {
    dropped += kMoundStep;
    mounds->SetPosition(start - dropped * kUp);
    co_await Seconds(kInterval);
  }
}

}  // namespace game
