#include "game/activities/scatter_prefabs.h"

#include "engine/physics/queries.h"
#include "game/core/platform/device_settings.h"
#include "game/npc/creatures/crowd_generation.h"

namespace game {

ZV_DESCRIBE(zvScatterItem, "zvActivities") {
  ZV_FIELDS(item);
  ZV_FIELDS_IN(kFactors, probability);
}
ZV_DESCRIBE(zvScatterPrefabs, "zvActivities") {
  ZV_FIELDS_IN(kLengths, minRadius, maxRadius);
  ZV_FIELDS(spreadFalloff, minObjects, maxObjects, items, dropOnStart, detectLayers);
  ZV_OPERATIONS(DisplaceObjects);
}
ZV_DESCRIBE(zvSaveDataProxy, "zvActivities") {
  ZV_FIELDS(crowd);
  ZV_OPERATIONS(UpdateVariables);
}

void zvScatterPrefabs::Started() {
  // Its own stream, so that scattering never changes what else chance decides; the same spots at every load.
  _chance = Random(std::hash<std::string>{}(Owner()->Label()));
  if (dropOnStart) DisplaceObjects();
}

void zvScatterPrefabs::DisplaceObjects() {
  List<const zvScatterItem*> pool;
  for (const zvScatterItem& entry : items) {
    const int places = entry.probability > 0 ? CeilToInt(entry.probability * kPoolPlacesPerWeight) : 0;
    for (int place = 0; place < places; ++place) pool.Add(&entry);
  }
  if (pool.IsEmpty() || maxObjects < 1) return;
  for (int index = 0; index < maxObjects; ++index) {
    const zvScatterItem& picked = *pool[_chance.Range(0, pool.Count())];
    const Vec3 direction = AngleAxis(_chance.Range(0.0f, 360.0f), kUp) * Vec3(1, 0, 0);
    const float reach = spreadFalloff.Evaluate(static_cast<float>(index) / static_cast<float>(maxObjects));
    const float spread = _chance.Range(0.0f, reach * 100);
    const float distance = minRadius + spread * 0.01f * (maxRadius - minRadius);
    if (!picked.item) continue;
    const Quat turn = AngleAxis(static_cast<float>(_chance.Range(0, 360)), kUp);
    // The roll about z is drawn, so that the stream of chance stays as it was, but not applied: the floor takes each
    // copy one unit in, and a copy rolled about its origin would put what stands above that origin into the ground.
    static_cast<void>(_chance.Range(0, 360));
    const Quat rotation = picked.item->Rotation() * turn;
    const Ref<SceneObject> made = Instantiate(picked.item, Owner()->Position() + direction * distance, rotation);
    if (!made) continue;
    made->SetName(made->Name() + "scattered");
    LockToWalkableFloor(made->Position(), made, kFloorSearch, detectLayers, Vec3(0, -1, 0));
  }
}

bool zvScatterPrefabs::LockToWalkableFloor(const Vec3& position, const Ref<SceneObject>& transform,
                                           float searchDistance, LayerMask layers, const Vec3& direction) {
  const std::optional<RayHit> hit = CastRay(position - direction * searchDistance, direction, kInfinity, layers);
  if (!hit || hit->distance > 2 * searchDistance || !transform) return false;
  // One unit into the surface, not onto it: scattered models stand one unit above their origin.
  transform->SetPosition(hit->point - hit->normal);
  return true;
}

void zvSaveDataProxy::UpdateVariables() {
  if (crowd) crowd->crowdSize = zvDeviceSettings::GetSnowManPopulationDensity();
}

}  // namespace game
