/*
 * Switches objects on and off along with a zone by listening to its activation events.
 * SetActiveZone makes the whole change: it drops the old listeners, stores the zone, listens to it
 * and copies its present state, since events tell only of later changes. The district variant
 * first polls by name until loading is over and the district is registered.
 */
#include "game/environment/zones/zone_child.h"

#include "game/core/scenes/scene_loading.h"
#include "game/environment/zones/district.h"
#include "game/environment/zones/zone_management.h"

namespace game {

ZV_DESCRIBE(zvZoneChild, "zvEnvironment") { ZV_FIELDS(zone); }

ZV_DESCRIBE(zvZoneActivatedObject, "zvEnvironment") { ZV_FIELDS(target, activatePersistent); }

ZV_DESCRIBE(zvDistrictActivatedObject, "zvEnvironment") { ZV_FIELDS(targetDistrict); }

void zvZoneChild::SetActiveZone(Ref<zvZone> newZone) {
  // Must run before the zone is replaced, as the listeners are removed from the old one. A zone
  // set straight in the field has none yet, which isAssigned tells apart.
  if (isAssigned && zone) RemoveListeners();
  zone = newZone;
  isAssigned = static_cast<bool>(zone);
  if (!isAssigned) return;
  AddListeners();
  if (zone->isActive()) {
    ActivateObject();
  } else {
    DeactivateObject();
  }
}

void zvZoneChild::AddListeners() {
  zone->OnActivateZone.Add(this, &Self::ActivateObject);
  zone->OnDeactivateZone.Add(this, &Self::DeactivateObject);
}

void zvZoneChild::RemoveListeners() {
  zone->OnActivateZone.Remove(this, &Self::ActivateObject);
  zone->OnDeactivateZone.Remove(this, &Self::DeactivateObject);
}

void zvZoneActivatedObject::SetActiveZone(Ref<zvZone> newZone) {
  if (target) {
    Base::SetActiveZone(newZone);
  } else {
    LogInfo("zvZoneActivatedObject :: target NOT assigned");
  }
}

void zvZoneActivatedObject::Started() {
  if (zone && target) {
    SetActiveZone(zone);
  } else {
    LogInfo("zvZoneActivatedObject :: Warning zone or target not assigned");
  }
}

void zvZoneActivatedObject::ActivateObject() {
  if (target) target->SetActive(true);
}

void zvZoneActivatedObject::DeactivateObject() {
  if (target && !activatePersistent) target->SetActive(false);
}

void zvDistrictActivatedObject::LateFrame() {
  if (districtFound || zvSceneLoading::IsLoading()) return;
  const Ref<zvDistrict> district = zvZoneManagement::GetDistrictByName(targetDistrict);
  if (!district) return;
  // Set even without a target, so the search ends; the zone is then kept but not listened to.
  districtFound = true;
  if (target) {
    SetActiveZone(district);
  } else {
    zone = district;
  }
}

}  // namespace game
