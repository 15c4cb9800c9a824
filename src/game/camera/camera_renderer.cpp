/*
 * Passes clip planes and switching through to the engine camera, and raises the events that the
 * settings components listen to. Setting a grip and activating the display both run `Init` first,
 * so the settings beside it are initialized before either goes further. Late-update and pre-render
 * calls are dropped while the camera is off.
 */
#include "game/camera/camera_renderer.h"

#include "engine/render/camera.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_settings.h"

namespace game {

Ref<Camera> RequireCamera(const Component& component, Ref<Camera>& cache) {
  if (!cache) cache = component.Get<Camera>();
  if (cache) return cache;
  LogError("zvCameraRenderer :: camera was not on camera display ..");
  return cache = component.Owner()->Add<Camera>();
}

ZV_DESCRIBE(zvCameraRenderer, "zvCamera") {}

float zvCameraRenderer::near() { return pCamera()->nearClip; }

float zvCameraRenderer::far() { return pCamera()->farClip; }

void zvCameraRenderer::SetNear(float distance) { pCamera()->nearClip = distance; }

void zvCameraRenderer::SetFar(float distance) { pCamera()->farClip = distance; }

void zvCameraRenderer::Init() {
  // The flag is set before the settings are collected, so a settings component that calls `Init`
  // back does not start a second round.
  if (!std::exchange(_inited, true)) CollectSettings();
}

void zvCameraRenderer::CollectSettings() {
  for (const auto& settings : GetAll<zvCameraSettings>()) settings->Initialize();
}

void zvCameraRenderer::SetGrip(const Ref<zvCameraGrip>& grip) {
  // A new display gets its grip before it is switched on, and the settings must not miss it.
  Init();
  OnSetGrip(grip);
}

void zvCameraRenderer::ProcessLateUpdate() {
  if (IsRendering()) OnLateUpdate();
}

void zvCameraRenderer::ProcessOnPreRender() {
  if (IsRendering()) PreRender();
}

void zvCameraRenderer::ActivateCameraRenderer() {
  Init();
  SetRendering(true);
}

bool zvCameraRenderer::IsRendering() { return pCamera()->IsEnabled(); }

void zvCameraRenderer::SetRendering(bool rendering) {
  // Asking for the state the camera already has raises no event.
  if (IsRendering() == rendering) return;
  pCamera()->SetEnabled(rendering);
  OnUpdateRenderStatus();
}

}  // namespace game
