/*
 * Works out where a bot should stand at a place and when it has arrived. GetPosition gives the
 * point, which areas and viewables draw afresh on each call, so a caller must keep the point it
 * got and hand it back to the two-argument IsComplete. A pocket zone gathers the providers below
 * its parent object, and marks them and its entrances through their inspirations, so that later
 * thoughts can lead into the zone or stay there.
 */
#include "game/npc/bots/location_provider.h"

#include "game/avatar/avatar.h"
#include "game/core/objects/object.h"
#include "game/environment/zones/district.h"
#include "game/environment/zones/zone_management.h"
#include "game/npc/bots/location_data.h"
#include "game/npc/bots/location_provider_manager.h"
#include "game/npc/bots/meds_inspiration.h"

namespace game {

ZV_DESCRIBE(zvLocationProvider, "zvMEDS") { ZV_FIELDS(data, useDistrict, _completionRange, initOnStart); }
ZV_DESCRIBE(zvLocationBeacon, "zvMEDS") {}
ZV_DESCRIBE(zvLocationPocketZoneEntry, "zvMEDS") {}
ZV_DESCRIBE(zvLocationArea, "zvMEDS") { ZV_FIELDS(drawType, radius, w, d, h); }
ZV_DESCRIBE(zvLocationViewable, "zvMEDS") { ZV_FIELDS(viewRange, minDistance, maxDistance); }
ZV_DESCRIBE(zvLocationPrey, "zvMEDS") { ZV_FIELDS(prey); }
ZV_DESCRIBE(zvLocationPocketZone, "zvMEDS") { ZV_FIELDS(locationParent, extraLocations, entrances, hostDistrict); }

namespace {

float SquaredDistance(const Vec3& a, const Vec3& b) { return LengthSquared(a - b); }

/// Uniform over the unit disc, in x and z.
Vec3 RandomInDisc() {
  const float angle = RandomRange(0.0f, 2 * kPi);
  // The square root spreads the points evenly: half of the disc's area lies within 0.71 of its
  // radius, and a draw of 0.5 gives just that reach.
  const float reach = std::sqrt(RandomValue());
  return Vec3(std::cos(angle) * reach, 0, std::sin(angle) * reach);
}

}  // namespace

void zvLocationProvider::Started() {
  if (!initOnStart) return;
  Initialize();
  Activate();
}

bool zvLocationProvider::IsComplete(const Vec3& position, const Vec3& destination) {
  const float range = completionRange();
  // Squared lengths spare a root; with a range of 3, a distance of exactly 3 has arrived, as 9 <=
  // 9.
  return SquaredDistance(position, destination) <= range * range;
}

bool zvLocationProvider::IsComplete(const Vec3& position) {
  const float range = completionRange();
  return SquaredDistance(position, GetLocationPosition()) <= range * range;
}

bool zvLocationProvider::isDynamic() const { return data && data->isDynamic; }

float zvLocationProvider::completionRange() const { return data ? data->completionRange : _completionRange; }

Ref<zvDistrict> zvLocationProvider::district() {
  // The zone is looked up once and kept, so a provider that moves keeps its old district until
  // UpdateDistrict runs.
  if (!zone) {
    if (!useDistrict) return nullptr;
    zone = zvZoneManagement::GetDistrictByWorldPosition(GetLocationPosition());
  }
  return zone.As<zvDistrict>();
}

std::string zvLocationProvider::districtID() {
  const Ref<zvDistrict> own = district();
  return own ? own->districtID : "default";
}

void zvLocationProvider::UpdateDistrict() {
  if (!useDistrict) return;
  // Where no district is found, the earlier zone stays.
  if (const Ref<zvDistrict> found = zvZoneManagement::GetDistrictByWorldPosition(GetLocationPosition())) zone = found;
}

Ref<zvMEDSLocationInspiration> zvLocationProvider::inspiration() {
  if (_inspiration) return _inspiration;
  _inspiration = Get<zvMEDSLocationInspiration>();
  if (!_inspiration) {
    _inspiration = Owner()->Add<zvMEDSLocationInspiration>();
    _inspiration->SetZoneProbability(1);
  }
  return _inspiration;
}

Vec3 zvLocationArea::GetPosition() {
  const Vec3 centre = Owner()->Position();
  if (drawType == zvLocationAreaDrawType::CIRCLE) {
    // The disc draw is scaled by a second random reach, which crowds the points towards the
    // centre. With radius 5 the reach is 1 to 5, so a disc point at 0.5 lands 0.5 to 2.5 away, and
    // none falls outside the radius.
    const float reach = RandomRange(std::min(radius, 1.0f), radius);
    return centre + reach * RandomInDisc();
  }
  // Drawn about the centre along the object's own axes, then turned with it: with w 4, x runs from
  // -2 to 2.
  const Vec3 local(RandomRange(0.0f, w) - w / 2, 0, RandomRange(0.0f, d) - d / 2);
  return centre + Owner()->Rotation() * local;
}

bool zvLocationArea::IsComplete(const Vec3& position) {
  const Vec3 offset = position - Owner()->Position();
  switch (drawType) {
    // The length includes the height, so h narrows the test only when it is smaller than the
    // radius.
    case zvLocationAreaDrawType::CIRCLE: return LengthSquared(offset) < radius * radius && std::abs(offset.y) < h;
    case zvLocationAreaDrawType::RECT: {
      // Undoes the rotation that GetPosition applies, so that a turned rectangle is tested along
      // its own sides.
      const Vec3 local = Inverse(Owner()->Rotation()) * offset;
      return std::abs(local.x) <= w / 2 && std::abs(local.z) < d / 2 && std::abs(local.y) < h;
    }
  }
  return false;
}

Vec3 zvLocationViewable::GetPosition() {
  // The range is split over both sides: 30 gives -15 to 15 degrees around the forward direction.
  const float angle = RandomRange(-viewRange / 2, viewRange / 2);
  const Vec3 ahead = AngleAxis(angle, Owner()->Up()) * Owner()->Forward();
  return Owner()->Position() + ahead * RandomRange(minDistance, maxDistance);
}

Vec3 zvLocationPrey::GetPosition() {
  // Asking for the position also moves this object onto the prey; once the prey is gone, the last
  // place remains the answer.
  if (prey) Owner()->SetPosition(prey->GetCenterPosition());
  return Owner()->Position();
}

bool zvLocationPrey::IsComplete(const Vec3& position, const Vec3& /*destination*/) {
  if (!prey) return true;
  // Coming close does not end the hunt: at 10 units 100 is below 900 and it goes on, at 30 it is
  // over.
  return SquaredDistance(position, prey->GetCenterPosition()) >= kEscapeDistance * kEscapeDistance;
}

bool zvLocationPrey::IsComplete(const Vec3& /*position*/) { return !prey; }

void zvLocationPrey::SetPrey(const Ref<zvObject>& newPrey) {
  prey = newPrey;
  if (data) {
    // A mind asks a dynamic place for its position again at each refresh, which keeps the
    // destination on a moving prey.
    data->isDynamic = true;
  } else {
    LogError("DATA is NULL in SET PREY");
    data = MakeAsset<zvLocationData>();
    data->useCreature = true;
    data->isDynamic = true;
  }
  data->completionRange = kHuntRange;
}

void zvLocationPocketZone::Started() {
  zvZone::Started();
  if (!locationParent) locationParent = Owner();
  childrenLocations.Clear();
  for (const Ref<zvLocationProvider>& child : locationParent->GetAllInChildren<zvLocationProvider>()) {
    childrenLocations.AddUnique(child);
  }
  for (const Ref<zvLocationProvider>& extra : extraLocations) {
    if (extra) childrenLocations.Add(extra);
  }
  const auto host = [this](const Ref<zvMEDSLocationInspiration>& inspiration) {
    // A target district that the inspiration already has wins over the zone's host district.
    if (!hostDistrict.empty() && inspiration->inspiration().targetDistrict.empty()) {
      inspiration->inspiration().targetDistrict = hostDistrict;
    }
  };
  for (const Ref<zvLocationProvider>& child : childrenLocations) {
    const Ref<zvMEDSLocationInspiration> inspiration = child->inspiration();
    // A place that already belongs to a pocket zone keeps it; entrances below are switched to this
    // one instead.
    inspiration->AddPocketZone(this, false);
    inspiration->SetZoneProbability(kInsideProbability);
    host(inspiration);
  }
  // Entrances come second, so a provider that is both a child and an entrance ends with this zone
  // and probability 1.
  for (const Ref<zvLocationProvider>& entrance : entrances) {
    if (!entrance) continue;
    const Ref<zvMEDSLocationInspiration> inspiration = entrance->inspiration();
    inspiration->AddPocketZone(this, true);
    inspiration->SetZoneProbability(1);
    host(inspiration);
    zvLocationProviderManager::AddLocationProvider(entrance);
  }
}

Ref<zvLocationProvider> zvLocationPocketZone::GetRandomLocation() {
  return childrenLocations.IsEmpty() ? nullptr : childrenLocations[RandomRange(0, childrenLocations.Count())];
}

Ref<zvLocationProvider> zvLocationPocketZone::ChooseLocationProvider(const Ref<zvAvatar>& avatar) {
  if (childrenLocations.IsEmpty()) return nullptr;
  // Without an entity there is nothing to test the places against, so any will do; with one, the
  // answer is null when none suits.
  if (!avatar || !avatar->avatarEntity()) return GetRandomLocation();
  return zvLocationProviderManager::ChooseRandomLocationProvider(childrenLocations, avatar->avatarEntity());
}

void zvLocationPocketZone::UpdateDistrict() {
  if (const Ref<zvDistrict> found = zvZoneManagement::GetDistrictByWorldPosition(Owner()->Position())) {
    districtID = found->districtID;
  }
}

}  // namespace game
