/*
 * Drives fog and reflection probe importance every frame from the time of day and from height, and
 * collects shadow caster zones in a manager. The fog code writes straight to the current
 * atmosphere, while a zone registers itself at start through the manager's static call, which
 * finds or creates the manager.
 */
#include "game/environment/lighting/atmosphere_controllers.h"

#include "engine/render/atmosphere.h"
#include "engine/render/reflection_probe.h"
#include "game/camera/camera_manager.h"
#include "game/core/singleton.h"
#include "game/environment/lighting/environment_manager.h"
#include "game/environment/water/water_manager.h"

namespace game {

ZV_DESCRIBE(zvFogDensityController, "") {
  ZV_FIELDS(dayTimeFogColorGradient, useGradientList, fogcolorGradients, minFogDensity, maxFogDensity);
}

ZV_DESCRIBE(zvProbeHeightController, "") {
  ZV_FIELDS(probe, heightAboveLevel, measureLevel, useWaterLevel, aboveLevelStrength, belowLevelStrength);
}

ZV_DESCRIBE(zvShadowCasterZone, "") { ZV_FIELDS(parentZone, zoneName); }

ZV_DESCRIBE(zvShadowCasterManager, "") {}

void zvFogDensityController::Frame() {
  const float t = zvEnvironmentManager::GetTimeOfDay();
  const Color day = dayTimeFogColorGradient.Evaluate(Clamp(t, 0.f, 1.f));
  Fog& fog = Atmosphere::CurrentFog();
  // An alpha of 0.5 with the default limits gives 0.00025 + 0.01 = 0.01025. The density comes from
  // the day gradient even when the list below supplies the colour.
  fog.density = minFogDensity + day.a * maxFogDensity;
  if (useGradientList && !fogcolorGradients.IsEmpty()) {
    const int n = fogcolorGradients.Count();
    // The end of the day wraps to the first slice. With four gradients, a time of 0.6 gives slice
    // 2 and a local position of (0.6 - 0.5) * 4 = 0.4.
    const float u = t >= 1 ? 0 : t;
    const int slice = Clamp(static_cast<int>(std::floor(u * n)), 0, n - 1);
    const float local = (u - static_cast<float>(slice) / n) * n;
    fog.color = fogcolorGradients[slice].Evaluate(Clamp(local, 0.f, 1.f));
  } else {
    fog.color = day;
  }
}

// Overwrites whatever probe was assigned, with null if its object has none.
void zvProbeHeightController::Created() { probe = Get<ReflectionProbe>(); }

void zvProbeHeightController::Frame() {
  if (useWaterLevel) measureLevel = zvWaterManager::GetWaterLevelAtPosition(Owner()->Position());
  if (!probe) return;
  // Exactly at the threshold, the lower strength applies.
  probe->importance = Owner()->Position().y > measureLevel + heightAboveLevel ? aboveLevelStrength : belowLevelStrength;
}

void zvShadowCasterZone::Started() { zvShadowCasterManager::AddCasterZone(this); }

Ref<zvShadowCasterManager> zvShadowCasterManager::Instance() {
  return FindManager<zvShadowCasterManager>({.create = "zvShadowCasterManager"});
}

void zvShadowCasterManager::UpdateShadowCasterZones() {
  // What the zones are to do is not settled; the pass only asks which cameras are rendering.
  [[maybe_unused]] const auto cameras = zvCameraManager::GetActiveCameraComponents();
}

}  // namespace game
