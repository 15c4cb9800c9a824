/*
 * Shows and hides one interface layer, with its sounds, canvas settings and optional time limit.
 * UpdateLayerData stores the player, runs the one-time setup, shows the layer and then sets the
 * limit; PhysicsStep hides it when the time is up and otherwise runs the update steps. The lookup
 * at the end finds a layer by its id in a list of records.
 */
#include "game/ui/ui_camera_layer.h"

#include "engine/audio/audio_clip.h"
#include "engine/canvas/rectangle.h"
#include "engine/render/camera.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_feedback.h"
#include "game/ui/ui_interactive_camera.h"

namespace game {

ZV_DESCRIBE(zvUICameraLayer, "zvCamera.ui") {
  ZV_FIELDS(openSound, randomOverride, randomOverridePossibility, closeSound, useDefaultUICamera, canvas, useCanvas,
            removable, canvasScaleMode, screenReference, useProbe, probe, _requireInput);
  ZV_OPERATIONS(ShowLayer, HideLayer);
}

Ref<Camera> zvUICameraLayer::GetInteractiveCamera() const {
  const Ref<zvUIInteractiveCamera> interactive = uiCamera ? uiCamera->GetInteractiveCamera() : nullptr;
  return interactive ? interactive->touchCamera : nullptr;
}

Ref<Rectangle> zvUICameraLayer::GetRectTransform() const { return Rectangle::Of(Owner()); }

void zvUICameraLayer::Init() {
  // The flag is set before Initialize runs, so a nested call to Init does not start it again.
  if (!std::exchange(inited, true)) Initialize();
}

void zvUICameraLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  activePlayer = data->player;
  Init();
  // Lifts the limit of an earlier timed showing, so an update without a time keeps the layer open.
  isFinite = false;
  ShowLayer();
  if (data->timed) {
    duration = data->duration;
    // Each timed update starts the count again: 5 seconds set at 10 and again at 13 run until 18.
    startTime = Clock::Now();
    isFinite = true;
  }
  openTime->Restart();
}

void zvUICameraLayer::ShowLayer() {
  // A layer may already be rendering before its first showing, so firstTime lets that one through
  // to the sound and canvas setup.
  if (IsRendering() && !firstTime) return;
  if (allowSound()) {
    // With a possibility of 0.3 the random value must be above 0.7 for the override to play.
    const bool overridden = randomOverride && RandomValue() + randomOverridePossibility > 1;
    PlayUISound(overridden ? randomOverride : openSound);
  }
  openTime->Restart();
  const bool isFirstShowing = std::exchange(firstTime, false);
  if (useDefaultUICamera) SetUpCanvas();
  SetEnabled(true);
  Owner()->SetActive(true);
  if (!isFirstShowing) Refresh();
}

void zvUICameraLayer::HideLayer() {
  // Tested before disabling, so hiding a hidden layer again makes no sound.
  if (IsEnabled()) PlayUISound(closeSound);
  SetEnabled(false);
  // Models in the world channel have no rectangle that could hide them.
  if (!useCanvas) Owner()->SetActive(false);
}

void zvUICameraLayer::PhysicsStep() {
  if (isFinite && Clock::Now() - startTime > duration) return HideLayer();
  UpdateOrientation();
  UpdateInteraction();
  UpdateDisplay();
}

void zvUICameraLayer::SetUpCanvas() {
  if (!canvas && uiCamera) canvas = uiCamera->canvas;
  if (!canvas) return LogInfo("canvas not exist {}", Name());

  if (const Ref<CanvasScaler> scaler = canvasScaler()) {
    scaler->mode = canvasScaleMode;
    scaler->referenceResolution = screenReference;
  }
  if (useProbe && probe && uiCamera) {
    probe->SetRotation(uiCamera->Owner()->Rotation());
    // Puts the probe at the canvas plane's depth.
    probe->SetLocalPosition({0, 0, canvas->planeDistance});
  }
  canvas->camera = GetInteractiveCamera();
}

void zvUICameraLayer::SetGraphicsHidden(bool hidden) {
  if (useCanvas && !IsDoomed()) GetRectTransform()->SetHidden(hidden);
}

ZV_DESCRIBE(zvUICameraLayerInfo, "zvCamera.ui") { ZV_FIELDS(id, cameraLayer); }

ZV_DESCRIBE(zvUICameraLayerData, "zvCamera.ui") { ZV_FIELDS(cameraLayerInfo); }

Ref<zvUICameraLayer> zvUICameraLayerData::GetUILayerResource(std::string_view id) const {
  const int row = cameraLayerInfo.IndexWhere([&](const zvUICameraLayerInfo& info) { return info.id == id; });
  return row >= 0 ? cameraLayerInfo[row].cameraLayer : nullptr;
}

}  // namespace game
