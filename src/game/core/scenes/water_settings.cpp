/*
 * Places its object beside a water surface at start, then sets that surface's quality and
 * reflected layers from the current quality level. Later changes of level are noticed by comparing
 * it each frame with the one last applied. A separate manager answers water level queries from a
 * surface.
 */
#include "game/core/scenes/water_settings.h"

#include "engine/render/quality.h"
#include "game/environment/water/water_surface.h"

namespace game {

ZV_DESCRIBE(zvWaterSettings, "") {
  ZV_FIELDS(water, useQuality, LowFiLayers, GreatLayers, FrogtasticLayers, UltronLayers);
}

void zvWaterSettings::Started() {
  if (!water) water = Get<WaterSurface>();
  if (!water) {
    useQuality = false;
    return;
  }
  JoinWater();
  ApplyQuality();
}

void zvWaterSettings::Frame() {
  if (useQuality && water && _qualityLevel != Quality::Level()) ApplyQuality();
}

void zvWaterSettings::JoinWater() {
  const Ref<SceneObject> object = Owner();
  // Moves up one step in the hierarchy, to become a sibling of its former parent; an object at the
  // root stays there.
  if (const auto parent = object->Parent()) object->SetParent(parent->Parent());
  // Only the height comes from the water; x and z are kept.
  object->SetPosition({object->Position().x, water->Owner()->Position().y, object->Position().z});
  object->SetTag(water->Owner()->Tag());
}

void zvWaterSettings::ApplyQuality() {
  struct Row {
    std::string_view level;
    WaterQuality quality;
    LayerMask reflected;
  };
  const Row rows[] = {
      {"RaccoonCity", WaterQuality::Low, LowFiLayers},
      {"LowFi", WaterQuality::Medium, LowFiLayers},
      {"Frogtastic", WaterQuality::High, FrogtasticLayers},
      {"Ultron", WaterQuality::High, UltronLayers},
  };

  _qualityLevel = Quality::Level();
  // Matched by name, not by number: "LowFi" gives Medium with LowFiLayers, while a name not in the
  // table gives High with GreatLayers.
  const Row* row = std::ranges::find(rows, Quality::Current().name, &Row::level);
  const bool isListed = row != std::end(rows);
  water->quality = isListed ? row->quality : WaterQuality::High;
  water->reflectionLayers = isListed ? row->reflected : GreatLayers;
}

ZV_DESCRIBE(zvRealisticWaterManager, "") { ZV_FIELDS(waterRipples); }

float zvRealisticWaterManager::_GetWaterLevelAtPosition(const Vec3& position) {
  return waterRipples ? waterRipples->PointAt(position).y : defaultWaterLevel;
}

}  // namespace game
