/*
 * Carries a camera through its life with the manager: it gets an id on first use, registers when
 * activated and leaves when deactivated or disabled. What it shows is reached through its grip,
 * whose display holds the engine camera, so the lead camera stays empty until a display has been
 * bound.
 */
#include "game/camera/camera_component.h"

#include "engine/render/camera.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_manager.h"
#include "game/camera/render_settings.h"

namespace game {
namespace {

Static<int> s_cameraCount;

}  // namespace

ZV_DESCRIBE(zvCameraComponent, "zvCamera") {
  ZV_FIELDS(cameraType, priority, ActivateOnStart, cameraRenderSettings, _currentGrip, _defaultGrip);
  ZV_OPERATIONS(ActivateCamera, DeactivateCamera);
}

int zvCameraComponent::NextId() { return ++*s_cameraCount; }

int zvCameraComponent::id() {
  if (_id == 0) Init();
  return _id;
}

void zvCameraComponent::Init() {
  if (_id == 0) _id = NextId();
}

void zvCameraComponent::Started() {
  if (ActivateOnStart) ActivateCamera();
}

void zvCameraComponent::Disabled() {
  // CheckInstance only looks for a manager, whereas the removal goes through Instance(), which can
  // create one; the test keeps a mere disabling from doing that.
  if (zvCameraManager::CheckInstance()) DeactivateCamera();
}

void zvCameraComponent::ActivateCamera() {
  Init();
  _isActive = true;
  zvCameraManager::AddCameraComponent(this);
}

void zvCameraComponent::DeactivateCamera() {
  inUse = false;
  // The exchange lets only the first of several deactivations in a row reach the manager.
  if (std::exchange(_isActive, false)) zvCameraManager::RemoveCameraComponent(this);
}

bool zvCameraComponent::RenderingEnabled() {
  const auto camera = GetLeadCamera();
  return camera && camera->IsEnabled();
}

Ref<zvCameraGrip> zvCameraComponent::GetCurrentGrip() {
  // The fallback is stored, so a later change of the default grip does not replace it.
  if (!_currentGrip) _currentGrip = _defaultGrip;
  return _currentGrip;
}

void zvCameraComponent::SetDefaultGrip(const Ref<zvCameraGrip>& grip) {
  _defaultGrip = grip;
  if (!_currentGrip) _currentGrip = grip;
}

void zvCameraComponent::FindDefaultGrip() {
  if (!_defaultGrip) SetDefaultGrip(GetInChildren<zvCameraGrip>());
}

Ref<Camera> zvCameraComponent::GetLeadCamera() {
  Init();
  const auto grip = GetCurrentGrip();
  return grip ? grip->GetCamera() : nullptr;
}

Ref<SceneObject> zvCameraComponent::GetCameraTransform() {
  if (const auto camera = GetLeadCamera()) return camera->Owner();
  const auto grip = GetCurrentGrip();
  return grip ? grip->Owner() : Owner();
}

ZV_DESCRIBE(zvArenaCameraComponent, "zvCamera") {}

void zvArenaCameraComponent::Init() {
  Base::Init();
  FindDefaultGrip();
}

ZV_DESCRIBE(zvSceneCameraComponent, "zvCamera") {}

void zvSceneCameraComponent::Init() {
  FindDefaultGrip();
  Base::Init();
}

bool zvSceneCameraComponent::RenderingEnabled() {
  // The order matters: a scene camera of type PLAYER must stop at the first test, because
  // ActivePlayerCameraCount asks such cameras whether they render and would come back here without
  // end.
  return Base::RenderingEnabled() && (BelongsToPlayer() || zvCameraManager::ActivePlayerCameraCount() == 0);
}

}  // namespace game
