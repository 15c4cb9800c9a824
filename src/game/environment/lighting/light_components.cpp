/*
 * Keeps materials, objects and shadows in step with a light. Two components mirror whether the
 * light is enabled, one by swapping a material and one by switching its whole object; both sync on
 * creation and afterwards when called. The others set the light itself, by its intensity or simply
 * off at start.
 */
#include "game/environment/lighting/light_components.h"

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/environment/lighting/environment_manager.h"

namespace game {

ZV_DESCRIBE(zvLightVisual, "zvEnvironment") {
  ZV_FIELDS(onMaterial, offMaterial, targetRenderer, targetMatId, targetLight);
}

void zvLightVisual::SyncWithLight() {
  if (targetLight) SetLightState(targetLight->IsEnabled());
}

void zvLightVisual::SetLightState(bool on) {
  // The exchange comes last, so a state that could not be shown is not recorded, and an unchanged
  // one sets no material.
  if (!_isValid || !targetRenderer || std::exchange(_isOn, on) == on) return;
  targetRenderer->SetSharedMaterial(on ? onMaterial : offMaterial, targetMatId);
}

void zvLightVisual::Created() {
  if (!targetLight) targetLight = Get<Light>();
  // Decided once, before the sync below relies on it; a renderer disabled at this point leaves the
  // visual without effect.
  _isValid = onMaterial && offMaterial && targetLight && targetRenderer && targetRenderer->IsEnabled();
  if (_isValid && !targetRenderer->SharedMaterials().HasIndex(targetMatId)) targetMatId = 0;
  SyncWithLight();
}

ZV_DESCRIBE(zvLightActivator, "zvEnvironment") { ZV_FIELDS(targetLight); }

void zvLightActivator::SyncWithLight() {
  if (targetLight) SetLightState(targetLight->IsEnabled());
}

void zvLightActivator::SetLightState(bool on) {
  if (targetLight) Owner()->SetActive(on);
}

void zvLightActivator::Created() {
  if (!targetLight) targetLight = Get<Light>();
  SyncWithLight();
}

ZV_DESCRIBE(zvLightShadowClipping, "zvEnvironment") { ZV_FIELDS(allowShadows, minIntensityShadow, minIntensityActive); }

void zvLightShadowClipping::Started() {
  zvEnvironmentManager::Instance()->OnChangeTimeOfDay.Add(this, &Self::Clip);
  // The event only reports later changes, so the present state is applied at once.
  Clip();
}

void zvLightShadowClipping::Clip() {
  const auto light = Get<Light>();
  if (!light) return;
  // Intensity must exceed the shadow limit, but only reach the active limit, to count.
  light->shadows = allowShadows && light->intensity > minIntensityShadow ? LightShadows::Soft : LightShadows::None;
  light->SetEnabled(light->intensity >= minIntensityActive);
}

ZV_DESCRIBE(zvLightSourceController, "zvEnvironment") {}

void zvLightSourceController::Started() {
  const auto light = Get<Light>();
  if (!light) return;
  light->shadows = LightShadows::None;
  light->SetEnabled(false);
}

}  // namespace game
