/*
 * Looks up the district by name in each late frame after loading, and joins it as a render zone
 * when it is found.
 */
#include "game/environment/zones/render_zone.h"

#include "game/camera/camera_render_profile.h"
#include "game/core/scenes/scene_loading.h"
#include "game/environment/zones/district.h"
#include "game/environment/zones/zone_management.h"

namespace game {

ZV_DESCRIBE(zvRenderZone, "zvEnvironment") { ZV_FIELDS(id, cameraRenderProfile, targetDistrict); }

void zvRenderZone::LateFrame() {
  if (districtFound || zvSceneLoading::IsLoading()) return;
  const Ref<zvDistrict> district = zvZoneManagement::GetDistrictByName(targetDistrict);
  // Not an error: the next late frame looks again.
  if (!district) return;
  district->AddRenderZone(this);
  districtFound = true;
}

}  // namespace game
