/*
 * Decides for a set of lights whether they burn and how strong their shadows are, from a switch
 * state, the state of two zones and a blend. Setters go through one change test that marks the
 * group dirty, and UpdateSettings touches the lights only when it is. The lights are collected
 * after scene loading ends; from then on a group with a zone or district to look for tries each
 * frame until it is assigned.
 */
#include "game/environment/lighting/shadow_caster_group.h"

#include "engine/render/light.h"
#include "game/core/scenes/scene_loading.h"
#include "game/environment/lighting/fade_area.h"
#include "game/environment/lighting/light_components.h"
#include "game/environment/zones/district.h"
#include "game/environment/zones/zone_management.h"

namespace game {

ZV_DESCRIBE(zvShadowCasterGroup, "zvEnvironment") {
  ZV_FIELDS(districtOverride, activeZone, localActivation, shadowZone, forceShadowsOn, collectParent, assignedLights);
  ZV_FIELDS(_lightsOn, useShadows, useFadingShadows, fadeArea, useIndividualFade, individualInnerFade,
            individualOuterFade);
  ZV_OPERATIONS(SetOn, SetOff, ActivateLights, DeActivateLights);
}

void zvShadowCasterGroup::SetActiveZone(Ref<zvZone> newZone) {
  // Later zones are refused, which also keeps SetShadowZone from subscribing to the shadow zone's
  // events twice.
  if (isAssigned || !newZone) return;
  Base::SetActiveZone(newZone);
  activeZone = zone;
  SetShadowZone();
}

void zvShadowCasterGroup::ActivateLights() {
  // Must come before the blend, because UpdateShadowBlend ignores its value while the lights are
  // not active.
  Change(_lightsActive, true);
  if (forceShadowsOn) UpdateShadowBlend(1);
}

void zvShadowCasterGroup::UpdateShadowBlend(float fade) {
  if (_lightsActive) Change(_shadowBlend, fade);
}

void zvShadowCasterGroup::SetOn() {
  SetLightsOn(true);
  UpdateSettings();
}

void zvShadowCasterGroup::SetOff() {
  SetLightsOn(false);
  UpdateSettings();
}

void zvShadowCasterGroup::UpdateSettings() {
  if (!std::exchange(_isDirty, false)) return;
  for (const auto& visual : _lightVisuals) {
    if (visual) visual->SetLightState(_lightsOn);
  }
  for (const Ref<Light>& light : _lights) {
    if (light) ApplyTo(light);
  }
  for (const auto& activator : _lightActivators) {
    if (activator) activator->SetLightState(_lightsOn);
  }
}

void zvShadowCasterGroup::ApplyTo(const Ref<Light>& light) {
  // Without localActivation the shadow zone has no say here; with it, a lamp that is switched on
  // in an active zone still stays dark until the shadow zone is active too.
  const bool burns = _lightsOn && _lightsActive && (!localActivation || _shadowZoneActive);
  light->SetEnabled(burns);
  light->Owner()->SetActive(burns);
  if (!burns) return;

  light->shadows = LightShadows::None;
  const auto own = _individualFadeParameters.Get(light);
  // A light without a fade of its own counts as 1. A group blend of 0.5 and an own fade of 0.5
  // give a strength of 0.25.
  const float blend = _shadowBlend * (own ? own->fade : 1);
  if (blend <= 0 || !useShadows || !_shadowZoneActive) return;
  _softShadows = false;
  light->shadowStrength = blend;
}

void zvShadowCasterGroup::Frame() {
  if (!_inited && !zvSceneLoading::IsLoading()) Init();
  // Its district may register later than this.
  if (_inited && !isAssigned && (activeZone || districtOverride != "default")) StartListening();
}

void zvShadowCasterGroup::Init() {
  // Marked dirty again because a late frame pass before this may have cleared the flag while the
  // light lists were still empty.
  _inited = _isDirty = true;
  if (!collectParent) collectParent = Owner();
  CollectLights();
  CollectLightVisuals();
  // A sector may have bound it already, and would not tell it again that a camera is there.
  if (isAssigned) return;
  // Comes before DeActivateLights, since the blend can no longer be lowered this way once the
  // lights are inactive.
  FollowShadowZone(false);
  DeActivateLights();
}

void zvShadowCasterGroup::CollectLights() {
  _lights = collectParent->GetAllInChildren<Light>();
  for (const Ref<Light>& light : assignedLights) {
    if (light) _lights.AddUnique(light);
  }
  if (!useIndividualFade) return;
  for (const Ref<Light>& light : _lights) {
    auto own = light->Get<zvIndividualFadeParameters>();
    // Fade parameters already on a light keep their own distances; only added ones take the
    // group's.
    if (!own) {
      own = light->Owner()->Add<zvIndividualFadeParameters>();
      own->innerFade = individualInnerFade;
      own->outerFade = individualOuterFade;
    }
    _individualFadeParameters.Set(light, own);
    own->Init(activeZone, light);
  }
  // The group's blend then goes back to 0 or 1 with the shadow zone, and each light's own fade
  // scales it.
  useFadingShadows = false;
}

void zvShadowCasterGroup::CollectLightVisuals() {
  for (const Ref<Light>& light : _lights) {
    if (const auto visual = light->Get<zvLightVisual>()) _lightVisuals.Add(visual);
    if (const auto activator = light->Get<zvLightActivator>()) _lightActivators.Add(activator);
  }
}

void zvShadowCasterGroup::StartListening() {
  if (!activeZone) activeZone = zvZoneManagement::GetDistrictByName(districtOverride);
  SetActiveZone(activeZone);
}

void zvShadowCasterGroup::SetShadowZone() {
  if (!shadowZone) shadowZone = fadeArea;
  if (!shadowZone) shadowZone = Get<zvArea>();
  if (!shadowZone) return;
  if (shadowZone != activeZone) activeZone->AddChildZone(shadowZone);
  shadowZone->OnActivateZone.Add(this, &Self::ActivateShadows);
  shadowZone->OnDeactivateZone.Add(this, &Self::DeActivateShadows);

  if (useShadows && shadowZone->isActive()) {
    UpdateShadowBlend(1);
  } else {
    FollowShadowZone(useShadows && useFadingShadows && fadeArea && fadeArea->isActive());
  }
}

void zvShadowCasterGroup::FollowShadowZone(bool active) {
  Change(_shadowZoneActive, active);
  // With fading shadows only the flag follows the zone; the blend is left to whoever calls
  // UpdateShadowBlend.
  if (!useFadingShadows) UpdateShadowBlend(active ? 1 : 0);
}

}  // namespace game
