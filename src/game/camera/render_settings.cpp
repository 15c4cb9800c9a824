/*
 * Keeps a camera's clip planes and render options in step with the profile for its position. Each
 * late frame looks the profile up and applies it when it differs from the last one; a quality
 * change or a forced update applies it at once.
 */
#include "game/camera/render_settings.h"

#include "engine/render/camera.h"
#include "game/camera/camera_render_profile.h"

namespace game {

ZV_DESCRIBE(zvRenderSettings, "zvCamera") { ZV_OPERATIONS(ForceUpdateProfileSettings); }

ZV_DESCRIBE(zvCameraRenderSettings, "zvCamera") { ZV_FIELDS(maxDrawDistance); }

void zvCameraRenderSettings::Init() {
  // Both the start and a forced update come through here, and the exchange lets only the first go
  // on, so the quality event is subscribed to once.
  if (std::exchange(_isInited, true)) return;
  _pCamera = Get<Camera>();
  zvCameraRenderProfileManager::GetInstance()->changeQuality.Add(this, &Self::ChangeQuality);
}

void zvCameraRenderSettings::LateFrame() {
  if (!_pCamera || !_pCamera->IsEnabled()) return;
  const auto profile = GetCurrentCameraRenderProfile();
  // Stores the new profile while comparing the old. Where there is no profile, ApplyProfile() does
  // nothing and the camera keeps its last settings.
  if (std::exchange(_currentRenderProfile, profile) != profile) ApplyProfile();
}

void zvCameraRenderSettings::ChangeQuality() {
  if (!_currentRenderProfile) _currentRenderProfile = GetCurrentCameraRenderProfile();
  // Applied directly, because the profile itself may be the same one and LateFrame() would then
  // see no change.
  ApplyProfile();
}

void zvCameraRenderSettings::ForceUpdateProfileSettings() {
  Init();
  if (!_pCamera) return LogInfo("pCamera not found ");
  _currentRenderProfile = GetCurrentCameraRenderProfile();
  if (_currentRenderProfile) _currentRenderProfile->Init();
  ApplyProfile();
}

Ref<zvCameraRenderProfile> zvCameraRenderSettings::GetCurrentCameraRenderProfile() {
  return zvCameraRenderProfileManager::GetInstance()->GetProfile(Owner()->Position());
}

float zvCameraRenderSettings::GetMaxDrawDistance() const {
  constexpr float kWithoutProfile = 15000;
  return _currentRenderProfile ? _currentRenderProfile->farClip : kWithoutProfile;
}

void zvCameraRenderSettings::ApplyProfile() {
  if (!_pCamera || !_currentRenderProfile) return;
  _pCamera->farClip = maxDrawDistance = _currentRenderProfile->farClip;
  _pCamera->nearClip = _currentRenderProfile->nearClip;
  _currentRenderProfile->ApplyTo(*_pCamera);
}

ZV_DESCRIBE(zvCameraSavedSettings, "zvCamera") {}

}  // namespace game
