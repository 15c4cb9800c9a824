/*
 * Joins power and switch state into one lit flag and hands it to a list of shadow caster groups.
 * The setters only mark the group dirty; the late frame pass then does the work once and raises
 * the change event last, so listeners find the casters already updated.
 */
#include "game/environment/lighting/lighting_group.h"

#include "game/environment/lighting/shadow_caster_group.h"
#include "game/mechanics/doors/switch.h"

namespace game {

ZV_DESCRIBE(zvLightingGroup, "zvEnvironment") {
  ZV_FIELDS(onLightsChanged, shadowCasters, shadowCasterParent, collectShadowCasters, controllerSwitch, initialState,
            _hasPower, _switchedOn);
  ZV_OPERATIONS(TurnOn, TurnOff, SetHasPower);
}

void zvLightingGroup::UpdateStatus() {
  if (!std::exchange(_isDirty, false)) return;
  // Spent as it is read, so groups added below later are picked up only if it is set again.
  if (std::exchange(collectShadowCasters, false)) {
    if (!shadowCasterParent) shadowCasterParent = Owner();
    shadowCasters = shadowCasterParent->GetAllInChildren<zvShadowCasterGroup>();
  }
  for (const auto& caster : shadowCasters) {
    if (!caster) continue;
    caster->SetLightsOn(_hasPower && _switchedOn);
    caster->UpdateSettings();
  }
  onLightsChanged();
}

void zvLightingGroup::Created() {
  if (!controllerSwitch) return;
  controllerSwitch->initialState = initialState;
  controllerSwitch->onSwitchOn.Add(this, &Self::TurnOn);
  controllerSwitch->onSwitchOff.Add(this, &Self::TurnOff);
}

}  // namespace game
