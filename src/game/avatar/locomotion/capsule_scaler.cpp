/*
 * Resizes an avatar's capsule and moves a marker along with its bottom. The scaler runs on the
 * clock: Define sets a target shape, and Update advances the blend until it is reached. The
 * expander takes its progress from the caller instead.
 */
#include "game/avatar/locomotion/capsule_scaler.h"

namespace game {

ZV_DESCRIBE(zvCapsuleDefinition, "zvIPACS") { ZV_FIELDS(definitionId, height, radius, center); }

ZV_DESCRIBE(zvCapsuleScaler, "zvIPACS") {
  ZV_FIELDS(capsule, fullSize, jumpSize, standSize, zeroFrictionMaterial, highFrictionMaterial, blendDuration,
            baseLocation, castRadius);
}

ZV_DESCRIBE(zvCapsuleExpander, "zvIPACS") {
  ZV_FIELDS(capsule, startSize, targetSize, zeroFrictionMaterial, highFrictionMaterial, blendDuration, baseLocation,
            castRadius);
}

namespace {

/// Shapes the capsule between two definitions, and puts the marker at its bottom.
void Shape(const Ref<CapsuleCollider>& capsule, const Ref<SceneObject>& base, const zvCapsuleDefinition& from,
           const zvCapsuleDefinition& to, float t) {
  const float height = Lerp(from.height, to.height, t);
  const Vec3 center = Lerp(from.center, to.center, t);
  if (capsule) {
    capsule->SetHeight(height);
    capsule->SetRadius(Lerp(from.radius, to.radius, t));
    capsule->SetCenter(center);
  }
  // With the center at height 1 and a capsule height of 2, the marker sits at 0.
  if (base) base->SetLocalPosition(center - kUp * height * 0.5f);
}

zvCapsuleDefinition CurrentShape(const Ref<CapsuleCollider>& capsule) {
  if (!capsule) return {};
  return {"", capsule->Height(), capsule->Radius(), capsule->Center()};
}

}  // namespace

void zvCapsuleScaler::Define(const zvCapsuleDefinition& definition, bool immediate) {
  // Asking for the current id again does nothing, so a caller may do so each frame without
  // restarting the blend.
  if (definition.definitionId == currentCapsuleDefinition) return;
  currentCapsuleDefinition = definition.definitionId;
  targetSize = definition;
  // Starting from the capsule's present shape keeps a change of target in mid-blend from making it
  // jump.
  startSize = CurrentShape(capsule);
  startTime = Clock::Now();
  needBlending = true;
  if (!immediate) return;
  needBlending = false;
  startTime = Clock::Now() - blendDuration;
  Apply(1);
}

void zvCapsuleScaler::Update() {
  if (!needBlending) return;
  // A duration of zero finishes at once instead of dividing by it. After 0.1 of 0.4 seconds, t is
  // 0.25.
  const float t = blendDuration > 0 ? Clamp01((Clock::Now() - startTime) / blendDuration) : 1;
  Apply(t);
  if (t >= 1) needBlending = false;
}

void zvCapsuleScaler::Apply(float passed) { Shape(capsule, baseLocation, startSize, targetSize, passed); }

void zvCapsuleScaler::SetPhysicMaterial(const Ref<PhysicsMaterial>& material) {
  if (capsule) capsule->material = material;
}

void zvCapsuleExpander::Set(float passed) { Shape(capsule, baseLocation, startSize, targetSize, Clamp01(passed)); }

}  // namespace game
