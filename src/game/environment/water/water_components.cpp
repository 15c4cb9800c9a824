/*
 * Tests the active lead cameras against a water zone in each late frame and passes the result to
 * the water surface. The list of cameras inside is what tells a camera that has just left from one
 * that was never there.
 */
#include "game/environment/water/water_components.h"

#include "engine/render/camera.h"
#include "game/core/platform/quality_manager.h"
#include "game/environment/viewpoints.h"
#include "game/environment/water/water_surface.h"
#include "game/environment/zones/water_zone.h"

namespace game {

ZV_DESCRIBE(zvNerroWaterVolume_ZoneDetection, "") { ZV_FIELDS(waterZone, volume); }

void zvNerroWaterVolume_ZoneDetection::LateFrame() {
  if (!waterZone || !volume) return;
  for (const Ref<Camera>& camera : ActiveLeadCameras()) {
    if (waterZone->IsValid(camera->Owner())) {
      inZone.AddUnique(camera);
      // Repeated in each frame that the camera stays inside.
      volume->CameraInside(camera);
    } else if (inZone.Remove(camera)) {
      volume->CameraLeft(camera);
    }
  }
}

ZV_DESCRIBE(zvWaterQualityManager, "") {}

void zvWaterQualityManager::Started() { zvQualityManager::GetQuality(); }

ZV_DESCRIBE(zvNerroInfiniteWater, "") {}

ZV_DESCRIBE(zvTeskWaterController, "") {}

}  // namespace game
