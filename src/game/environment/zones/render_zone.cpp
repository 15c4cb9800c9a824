#include "game/environment/zones/render_zone.h"

#include "game/core/scenes/scene_loading.h"
#include "game/environment/zones/district.h"
#include "game/environment/zones/zone_management.h"

namespace game {

// TODO(camera): describe `cameraRenderProfile` too.
ZV_DESCRIBE(zvRenderZone, "zvEnvironment") { ZV_FIELDS(id, targetDistrict); }

void zvRenderZone::LateFrame() {
  if (districtFound || zvSceneLoading::IsLoading()) return;
  const Ref<zvDistrict> district = zvZoneManagement::GetDistrictByName(targetDistrict);
  if (!district) return;
  district->AddRenderZone(this);
  districtFound = true;
}

}  // namespace game
