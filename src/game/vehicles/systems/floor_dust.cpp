/*
 * Switches dust and spray under a rotor, and puts materials into renderer slots. UpdatePhysics
 * first checks the rotor's rate, then treats water and ground separately, posing each emitter on
 * its surface before showing its particles. The Show and Hide methods keep a flag for each
 * surface, so the particle lists are touched just when that flag changes. The material classes
 * share Put and differ in whether each request's own material or a single drawn one goes in.
 */
#include "game/vehicles/systems/floor_dust.h"

#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"

namespace game {
namespace {

/// Its own chance, so that dressing a vehicle leaves the shared stream as it was.
Static<std::optional<Random>> sPaintStream;

int DrawOption(int count) {
  constexpr uint64_t kSeed = 0x7061696e74;
  // The stream is made at the first draw and then kept, so later draws carry its sequence on
  // instead of repeating the first value.
  if (!*sPaintStream) sPaintStream->emplace(kSeed);
  return (*sPaintStream)->Range(0, count);
}

}  // namespace

ZV_DESCRIBE(zvTrackingFloorDust, "zvVehicles") {
  ZV_FIELDS(waterTransform, trackingTransform, groundParticles, waterParticles, checkWater, checkDistance,
            useParticleDPS, dustLayers, checkRadius);
}

ZV_DESCRIBE(zvMaterialTarget, "zvVehicles") { ZV_FIELDS(rend, id); }
ZV_DESCRIBE(zvMaterialRequest, "zvVehicles") { ZV_FIELDS(mat, targets); }
ZV_DESCRIBE(zvTargetMaterials, "zvVehicles") { ZV_FIELDS(materialRequests, setOnStart); }
ZV_DESCRIBE(zvRandomTargetMaterials, "zvVehicles") { ZV_FIELDS(materialOptions, overrideRandom); }

void zvTrackingFloorDust::Started() {
  rootTransform = Owner();
  SetPartcileVisibility(groundParticles, groundEnabled);
  SetPartcileVisibility(waterParticles, waterEnabled);
  // The flags are raised first because the Hide calls return early on a lowered flag; this way
  // both lists are told to stop and both flags end false.
  groundEnabled = true;
  waterEnabled = true;
  HideGroundParticles();
  HideWaterParticles();
}

void zvTrackingFloorDust::SetPartcileVisibility(const List<Ref<ParticleSystem>>& list, bool state) {
  for (const Ref<ParticleSystem>& system : list) {
    if (system) system->emitting = state;
  }
}

void zvTrackingFloorDust::ShowGroundParticles() {
  if (groundEnabled) return;
  groundEnabled = true;
  SetPartcileVisibility(groundParticles, true);
}

void zvTrackingFloorDust::HideGroundParticles() {
  if (!groundEnabled) return;
  groundEnabled = false;
  SetPartcileVisibility(groundParticles, false);
}

void zvTrackingFloorDust::ShowWaterParticles() {
  if (waterEnabled) return;
  waterEnabled = true;
  SetPartcileVisibility(waterParticles, true);
}

void zvTrackingFloorDust::HideWaterParticles() {
  if (!waterEnabled) return;
  waterEnabled = false;
  SetPartcileVisibility(waterParticles, false);
}

void zvTrackingFloorDust::UpdatePhysics(float rate, float groundDistance, float waterDistance,
                                        const Vec3& groundNormal) {
  if (rate < useParticleDPS) {
    HideWaterParticles();
    HideGroundParticles();
    return;
  }
  const Vec3 p = trackingTransform ? trackingTransform->Position() : Owner()->Position();
  if (checkWater) {
    waterDetected = false;
    // An infinite distance fails this test, so having no water below hides the spray.
    if (waterDistance < checkDistance) {
      if (waterTransform) waterTransform->SetPose(p - kUp * waterDistance, FromToRotation(kUp, kUp));
      ShowWaterParticles();
    } else {
      HideWaterParticles();
    }
  }
  if (groundDistance < checkDistance) {
    // The dust tilts with the slope of the ground, while the water emitter above is kept level.
    if (rootTransform) rootTransform->SetPose(p - kUp * groundDistance, FromToRotation(kUp, groundNormal));
    ShowGroundParticles();
  } else {
    HideGroundParticles();
  }
}

void zvTargetMaterials::Put(const zvMaterialTarget& target, const Ref<Material>& material) {
  if (!target.rend) return;
  List<Ref<Material>> slots = target.rend->SharedMaterials();
  // A renderer with two slots takes ids 0 and 1; a target with another id is skipped.
  if (target.id < 0 || target.id >= slots.Count()) return;
  slots[target.id] = material;
  target.rend->SetSharedMaterials(std::move(slots));
}

void zvTargetMaterials::SetMaterials() {
  for (const zvMaterialRequest& request : materialRequests) {
    for (const zvMaterialTarget& target : request.targets) Put(target, request.mat);
  }
}

void zvRandomTargetMaterials::SetMaterials() {
  // An empty list turns the option off, which avoids drawing from nothing and falls back to each
  // request's own material.
  if (materialOptions.IsEmpty()) overrideRandom = false;
  if (!overrideRandom) return zvTargetMaterials::SetMaterials();
  // One draw serves the whole object, so its slots match, and the requests' own materials are
  // ignored.
  const Ref<Material>& chosen = materialOptions[DrawOption(materialOptions.Count())];
  for (const zvMaterialRequest& request : materialRequests) {
    for (const zvMaterialTarget& target : request.targets) Put(target, chosen);
  }
}

}  // namespace game
