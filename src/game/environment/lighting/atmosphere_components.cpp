/*
 * Holds small scene components for falling snow, terrain detail and the global colour profile. The
 * snow's place is an anchor plus a fall offset: the frame advances the offset, and the drawing
 * callback moves the anchor. The profile override works through the global volume's static setter.
 */
#include "game/environment/lighting/atmosphere_components.h"

#include "engine/render/camera.h"
#include "engine/render/color_volume.h"
#include "engine/render/terrain.h"
#include "game/core/platform/device_settings.h"

namespace game {

ZV_DESCRIBE(zvFallingSnow, "") { ZV_FIELDS(snow, fallFactor); }

void zvFallingSnow::Frame() {
  constexpr float kLongestFall = 100;
  _fall += kDown * Clock::Delta() * fallFactor;
  // Wrapping keeps the volume within about 100 m below its anchor; at a factor of 1 a cycle takes
  // about 100 seconds.
  if (_fall.y < -kLongestFall) _fall.y = 0;
  if (snow) snow->SetPosition(_lastCamPosition + _fall);
}

void zvFallingSnow::AboutToBeDrawn(const Ref<Camera>& camera) {
  constexpr float kFarthest = 300;
  const Vec3 eye = camera->Owner()->Position();
  // Only the anchor changes here; the snow itself moves in the next Frame.
  if (snow && Distance(snow->Position(), eye) > kFarthest) _lastCamPosition = eye;
}

ZV_DESCRIBE(zvTerrainSettings, "") { ZV_FIELDS(terrain); }

void zvTerrainSettings::Enabled() {
  constexpr float kFineError = 15;
  constexpr float kCoarseError = 30;
  if (terrain) terrain->pixelError = zvDeviceSettings::allowTerrain() ? kFineError : kCoarseError;
}

ZV_DESCRIBE(zvGlobalPostProcessingVolume, "") {}

void zvGlobalPostProcessingVolume::SetProfile(const Ref<ColorProfile>& profile) {
  if (const auto volume = IsFound() ? Instance()->postProcessVolume() : nullptr) volume->profile = profile;
}

Ref<ColorVolume> zvGlobalPostProcessingVolume::postProcessVolume() const { return Get<ColorVolume>(); }

ZV_DESCRIBE(zvOverrideGlobalPostProcessing, "") { ZV_FIELDS(overrideProfile); }

void zvOverrideGlobalPostProcessing::LateFrame() {
  if (overrideProfile) {
    // Staying enabled makes it try again next frame, until a volume is found.
    if (!zvGlobalPostProcessingVolume::IsFound()) return;
    zvGlobalPostProcessingVolume::SetProfile(overrideProfile);
  }
  SetEnabled(false);
}

}  // namespace game
