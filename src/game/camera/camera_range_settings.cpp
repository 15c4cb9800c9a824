/*
 * Splits one view's depth between a main camera and optional near and far cameras, whose pictures
 * are laid over each other. Init hooks the handlers to the renderer and the quality manager. A
 * late update looks up the profile for the current position, takes over its limits if it is a new
 * one, lets the grip adjust them, and then works out the slices from the shared near and far
 * values. The profile must come before the slices, since they may replace the clear mode and clip
 * planes of the main camera.
 */
#include "game/camera/camera_range_settings.h"

#include "game/camera/camera_grip.h"
#include "game/camera/camera_render_profile.h"
#include "game/camera/camera_renderer.h"

namespace game {

using enum zvCameraRangeSetup;

ZV_DESCRIBE(zvCameraAdditional, "zvCamera") { ZV_FIELDS(pCamera, range, depthIncr, clearFlags); }

// A perspective projection needs a near plane above zero, so smaller distances are raised to 0.01.
void zvCameraAdditional::SetNear(float distance) {
  constexpr float kLeastNear = 0.01f;
  near = std::max(distance, kLeastNear);
}

void zvCameraAdditional::SetEnabled(bool enabled) {
  if (pCamera) pCamera->SetEnabled(enabled);
}

void zvCameraAdditional::UpdateCamera(const Camera& main) {
  if (!pCamera) return;
  // The copy comes first, since it would overwrite the values set below.
  pCamera->CopyFrom(main);
  pCamera->depth = main.depth + static_cast<float>(depthIncr);
  pCamera->clearMode = clearFlags;
  pCamera->nearClip = near;
  pCamera->farClip = far;
  // Shadow maps are drawn anew for each camera, which neither a metre's slice nor the horizon is worth.
  pCamera->shadows = false;
}

ZV_DESCRIBE(zvCameraRangeSettings, "zvCamera") { ZV_FIELDS(nearCamera, farCamera, overlap, near, far, rangeSetup); }

void zvCameraRangeSettings::Init() {
  const auto renderer = cameraRenderer();
  // The handlers use pCamera() without a test, so they are hooked up only when there is one.
  if (!renderer || !pCamera()) return;
  CheckCameras();
  renderer->OnLateUpdate.Add(this, &Self::OnLateUpdate);
  renderer->OnSetGrip.Add(this, &Self::OnSetGrip);
  renderer->OnUpdateRenderStatus.Add(this, &Self::SwitchCameras);
  zvQualityManager::Instance()->OnChangeQuality.Add(this, &Self::ChangeQuality);
  zvCameraRenderProfileManager::GetInstance()->EstablishQuality();
}

bool zvCameraRangeSettings::UsesNear() const {
  return rangeSetup == CAMERA_WITH_NEAR || rangeSetup == CAMERA_NEAR_AND_FAR;
}

bool zvCameraRangeSettings::UsesFar() const {
  return rangeSetup == CAMERA_WITH_FAR || rangeSetup == CAMERA_NEAR_AND_FAR;
}

void zvCameraRangeSettings::CheckCameras() {
  CheckCamera(nearCamera, "NearCamera", "NearCamera");
  CheckCamera(farCamera, "farCamera", "FarCamera");
}

void zvCameraRangeSettings::CheckCamera(zvCameraAdditional& additional, std::string name, std::string tag) {
  if (additional.pCamera) return;
  const auto object = SceneObject::Create(std::move(name), Owner());
  object->SetTag(std::move(tag));
  additional.pCamera = object->Add<Camera>();
  additional.UpdateCamera(*pCamera());
  additional.SetEnabled(false);
}

void zvCameraRangeSettings::OnSetGrip(const Ref<zvCameraGrip>& grip) {
  _currentGrip = grip;
  UpdateSettings();
}

void zvCameraRangeSettings::OnLateUpdate() {
  _currentRenderProfile = ProfileHere();
  if (IsNewProfile(_currentRenderProfile)) {
    _lastRenderProfile = _currentRenderProfile;
    UpdateProfileSettings();
  }
  UpdateSettings();
}

void zvCameraRangeSettings::ChangeQuality() {
  if (!_currentRenderProfile) _currentRenderProfile = ProfileHere();
  // The profile may be the same as before, in which case OnLateUpdate would not apply it again,
  // yet its distances depend on the quality.
  UpdateProfileSettings();
}

Ref<zvCameraRenderProfile> zvCameraRangeSettings::ProfileHere() const {
  return zvCameraRenderProfileManager::GetInstance()->GetProfile(Owner()->Position());
}

bool zvCameraRangeSettings::IsNewProfile(const Ref<zvCameraRenderProfile>& profile) const {
  return profile && profile != _lastRenderProfile;
}

void zvCameraRangeSettings::UpdateProfileSettings() {
  if (!pCamera() || !_currentRenderProfile) return;
  near = _currentRenderProfile->nearClip;
  far = _currentRenderProfile->farClip;
  _currentRenderProfile->ApplyTo(*pCamera());
}

void zvCameraRangeSettings::UpdateSettings() {
  if (_currentGrip) {
    near = std::min(near, _currentGrip->minDraw);
    if (_currentGrip->forceUseNear) rangeSetup = UsesFar() ? CAMERA_NEAR_AND_FAR : CAMERA_WITH_NEAR;
  }
  UpdateRanges();
}

void zvCameraRangeSettings::UpdateRanges() {
  constexpr float kLeastMainRange = 100;

  Camera& main = *pCamera();
  main.nearClip = near;
  main.farClip = far;
  if (UsesNear()) {
    nearCamera.SetNear(near);
    // With near 0.2, range 1 and overlap 0.01, the near camera ends and the main one begins at
    // 1.21.
    main.nearClip = nearCamera.far = near + nearCamera.range + overlap;
  }
  if (UsesFar()) {
    const float start = far - farCamera.range;
    // With far 15000 and range 2000 the far slice starts at 13000. With far 1500 that would be
    // -500, so beside a near slice of 1 from 0.2 the start moves to 101.2, which leaves the main
    // camera about 100.
    farCamera.SetNear(UsesNear() ? std::max(start, near + nearCamera.range + kLeastMainRange) : start);
    farCamera.far = far;
    main.farClip = farCamera.near + overlap;
    // The far camera draws before this one, by its default depthIncr of -1, so clearing more than
    // depth here would wipe out its picture.
    main.clearMode = ClearMode::DepthOnly;
  } else if (UsesNear()) {
    nearCamera.clearFlags = ClearMode::DepthOnly;
    main.clearMode = ClearMode::Sky;
  }
  if (UsesNear()) nearCamera.UpdateCamera(main);
  if (UsesFar()) farCamera.UpdateCamera(main);
  SwitchCameras();
}

void zvCameraRangeSettings::SwitchCameras() {
  // The extra cameras follow the main one, so a view that is switched off leaves no slice drawing.
  const bool isRendering = pCamera()->IsEnabled();
  nearCamera.SetEnabled(isRendering && UsesNear());
  farCamera.SetEnabled(isRendering && UsesFar());
}

}  // namespace game
