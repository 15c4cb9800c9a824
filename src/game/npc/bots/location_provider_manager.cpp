/*
 * Keeps lists of location providers, district entrances and pocket zones, and draws a random place
 * that suits a bot. Registration gives an item an id if it has none and refuses one whose id is
 * already in the same list. Lookups narrow the providers by district, falling back on the
 * district's default or on the entrances, and ChooseRandomLocationProvider then tests the
 * candidates against the avatar's entity before drawing.
 */
#include "game/npc/bots/location_provider_manager.h"

#include "game/avatar/entities/avatar_entity.h"
#include "game/environment/zones/district.h"
#include "game/environment/zones/zone_management.h"
#include "game/npc/bots/location_data.h"
#include "game/npc/bots/location_provider.h"

namespace game {

ZV_DESCRIBE(zvLocationProviderManager, "zvMEDS") {}

namespace {

/// Gives it the next id when it has none; false when one of that id is listed already.
template <class Item>
bool Register(List<Ref<Item>>& list, const Ref<Item>& item, int& nextId, std::string_view duplicate) {
  // An item keeps the id it gets, so adding it a second time meets its own entry and is refused.
  if (item->id < 0) item->id = nextId++;
  for (const Ref<Item>& listed : list) {
    if (listed && listed->id == item->id) {
      LogInfo("{}", duplicate);
      return false;
    }
  }
  return true;
}

template <class Item>
Ref<Item> AnyOf(const List<Ref<Item>>& items) {
  return items.IsEmpty() ? nullptr : items[RandomRange(0, items.Count())];
}

}  // namespace

void zvLocationProviderManager::AddLocationProvider(const Ref<zvLocationProvider>& provider) {
  if (!provider) return;
  const Ref<zvLocationProviderManager> self = Instance();
  if (!Register(self->locationProviders, provider, self->_nextLocationId, "duplicate add of location provider")) return;
  // Refreshes a district that was cached earlier, since GetLocationProviderByDistrict matches on
  // it.
  provider->UpdateDistrict();
  self->locationProviders.Add(provider);
}

void zvLocationProviderManager::AddDistrictEntranceLocationProvider(const Ref<zvDistrict>& /*district*/,
                                                                    const Ref<zvLocationProvider>& entrance) {
  if (!entrance) return;
  const Ref<zvLocationProviderManager> self = Instance();
  // Entrances take ids from the same counter as ordinary providers but are checked against their
  // own list, so one provider may stand in both.
  if (!Register(self->districtEntranceLocationProviders, entrance, self->_nextLocationId,
                "duplicate add of entrance location provider")) {
    return;
  }
  self->districtEntranceLocationProviders.Add(entrance);
}

void zvLocationProviderManager::AddPocketZone(const Ref<zvLocationPocketZone>& zone) {
  if (!zone) return;
  const Ref<zvLocationProviderManager> self = Instance();
  if (!Register(self->pocketZones, zone, self->_nextZoneId, "duplicate add of location pocket zone")) return;
  // GetTargetZonesByDistrictId compares the districtID set here; a zone that moves stays under its
  // old district until this is called again.
  zone->UpdateDistrict();
  self->pocketZones.Add(zone);
}

Ref<zvLocationProvider> zvLocationProviderManager::GetLocationProvider() {
  return AnyOf(Instance()->locationProviders);
}

Ref<zvLocationProvider> zvLocationProviderManager::GetLocationProvider(const Vec3& from,
                                                                       const Ref<zvAvatarEntity>& entity) {
  const Ref<zvDistrict> district = zvZoneManagement::GetDistrictByWorldPosition(from);
  // A bot standing outside every district is offered the district entrances instead.
  List<Ref<zvLocationProvider>> candidates =
      district ? GetLocationProviderByDistrict(district) : Instance()->districtEntranceLocationProviders;
  if (candidates.IsEmpty()) return nullptr;
  return ChooseRandomLocationProvider(std::move(candidates), entity);
}

List<Ref<zvLocationProvider>> zvLocationProviderManager::GetLocationProviderByDistrict(
    const Ref<zvDistrict>& district) {
  List<Ref<zvLocationProvider>> found;
  for (const Ref<zvLocationProvider>& provider : Instance()->locationProviders) {
    if (provider && provider->districtID() == district->districtID) found.Add(provider);
  }
  // The default goes in unchecked and may be null; ChooseRandomLocationProvider drops a null entry
  // when it has an entity.
  if (found.IsEmpty()) found.Add(district->defaultLocationProvider);
  return found;
}

List<Ref<zvLocationProvider>> zvLocationProviderManager::GetLocationProviderByDistrictId(std::string_view districtId) {
  const Ref<zvDistrict> district = zvZoneManagement::GetDistrictByName(districtId);
  return district ? GetLocationProviderByDistrict(district) : Instance()->districtEntranceLocationProviders;
}

Ref<zvLocationProvider> zvLocationProviderManager::ChooseRandomLocationProvider(
    List<Ref<zvLocationProvider>> candidates, const Ref<zvAvatarEntity>& entity) {
  // The list is the function's own copy, so removals leave the manager's lists alone. Without an
  // entity nothing is filtered.
  if (entity) {
    if (candidates.IsEmpty()) return nullptr;
    // This pass must come first: it drops null entries and those without data, which the passes
    // below read unchecked.
    candidates.RemoveWhere([&entity](const Ref<zvLocationProvider>& provider) {
      if (!provider) return true;
      if (!provider->data) {
        LogInfo("LOCATION PROVIDER NOT VALID DATA DOESNT EXIST ...!!");
        return true;
      }
      return !provider->data->isValid(entity);
    });
    // A mutated bot goes only to places that list its mutation; one open to everybody passed
    // isValid but is dropped here. If the bot has a role too, a place must list both, and when
    // none does the result is null.
    if (entity->activeMutation()) {
      candidates.RemoveWhere([&entity](const Ref<zvLocationProvider>& provider) {
        return !provider->data->isValidTargetForMutation(entity);
      });
    }
    if (entity->activeRole()) {
      candidates.RemoveWhere(
          [&entity](const Ref<zvLocationProvider>& provider) { return !provider->data->isValidTargetForRole(entity); });
    }
  }
  return AnyOf(candidates);
}

List<Ref<zvLocationPocketZone>> zvLocationProviderManager::GetTargetZonesByDistrictId(std::string_view districtId) {
  List<Ref<zvLocationPocketZone>> zones;
  for (const Ref<zvLocationPocketZone>& zone : Instance()->pocketZones) {
    if (zone && zone->districtID == districtId) zones.Add(zone);
  }
  return zones;
}

}  // namespace game
