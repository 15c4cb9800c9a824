/*
 * Tracks whether the scene is ready and runs the loading screen. ShowLoadingScreen turns the
 * camera manager off and stores the camera that later messages go to. LateFrame waits for the
 * compiler and the minimum time, then marks the scene ready and, if removeLoading is set, undoes
 * both.
 */
#include "game/core/scenes/scene_loading.h"

#include "game/camera/camera_manager.h"
#include "game/core/scenes/scene_compiler.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"

namespace game {

namespace {

constexpr std::string_view kLoadingLayer = "loading";

}  // namespace

ZV_DESCRIBE(zvSceneLoading, "zvScene") { ZV_FIELDS(minimumLoadScreenTime, removeLoading); }

void zvSceneLoading::ShowLoadingScreen() {
  const auto loading = Instance();
  zvCameraManager::SetCameraManagerEnabled(false);
  loading->_loadingCamera = zvUICameraManager::SystemUICamera();
  loading->cameraLoadingData = std::make_shared<zvUILoadingLayerData>();
  UpdateLoadingMessage("Loading...", 0);
}

void zvSceneLoading::UpdateLoadingMessage(std::string_view message, float progress) {
  const auto loading = Instance();
  // Until a screen has been shown there is no camera, and the message is dropped.
  if (!loading->_loadingCamera) return;
  loading->cameraLoadingData->Set(message, progress);
  loading->_loadingCamera->UpdateUILayer(kLoadingLayer, loading->cameraLoadingData);
}

void zvSceneLoading::LateFrame() {
  // If the scenes take half a second and the minimum is 2, the screen stays until just past 2
  // seconds. Once set, _finishedLoading is never cleared, so a later load does not make IsLoading
  // true again.
  if (_finishedLoading || zvSceneCompiler::IsLoading() || !MinimumDisplayTimePassed()) return;
  _finishedLoading = true;
  LogInfo("scene loaded {}", _loadTimer.Seconds());

  if (!removeLoading) return;
  zvCameraManager::SetCameraManagerEnabled(true);
  if (_loadingCamera) _loadingCamera->RemoveUILayer(kLoadingLayer);
}

}  // namespace game
