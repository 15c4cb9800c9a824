/*
 * Creates interface layers on demand and shows or hides them, keeping each one in a map under its
 * id. UpdateUILayer is the way in: it switches the camera on, finds or creates the layer and hands
 * it the data, on which the layer shows itself. Hiding leaves the entry in the map, so blocked
 * layers can be shown again from their ids alone.
 */
#include "game/ui/ui_camera.h"

#include "engine/canvas/rectangle.h"
#include "engine/render/camera.h"
#include "game/camera/camera_display.h"
#include "game/players/player.h"
#include "game/ui/ui_camera_layer.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_interactive_camera.h"

namespace game {

ZV_DESCRIBE(zvUICamera, "zvCamera.ui") { ZV_FIELDS(worldChannel, canvasChannel, canvas); }

void zvUICamera::UpdateUILayer(std::string_view layerId, std::shared_ptr<zvUILayerData> data) {
  Activate();
  LogDebug("UPDATE UI LAYER ...");
  Ref<zvUICameraLayer> layer = GetUILayer(layerId);
  if (!layer) {
    layer = CreateUILayer(layerId);
    // A failed creation is not stored, so the next update for this id tries again.
    if (!layer) return;
    uiLayers.Set(layerId, layer);
  }
  // The layer reads the data without a null check, so an empty pointer is replaced by default data
  // here.
  layer->UpdateLayerData(data ? data : std::make_shared<zvUILayerData>());
}

Ref<zvUICameraLayer> zvUICamera::CreateUILayer(std::string_view layerId) {
  LogDebug("CREATE UI LAYER {}", layerId);
  const Ref<zvUICameraLayer> original = zvUICameraManager::CreateUILayer(layerId);
  if (!original) {
    LogWarning("UI LAYER NOT FOUND {}", layerId);
    return nullptr;
  }

  LogDebug("INSTANTIATE UI LAYER");
  // The original's useCanvas picks the parent, before the copy exists.
  const Ref<zvUICameraLayer> layer = Instantiate(original, original->useCanvas ? canvasChannel : worldChannel);
  layer->SetUICamera(this);
  layer->Owner()->SetLocalPose(Vec3(0), kIdentity);
  layer->Owner()->SetLocalScale(kOne);
  if (layer->useCanvas) {
    layer->canvas = canvas;
    layer->GetRectTransform()->FillParent();
  }
  if (const auto interactive = GetInteractiveCamera()) interactive->RefreshGraphicsRaycasters();
  return layer;
}

bool zvUICamera::IsRenderingLayer(std::string_view layerId) const {
  const Ref<zvUICameraLayer> layer = GetUILayer(layerId);
  return layer && layer->IsRendering();
}

void zvUICamera::RemoveUILayer(std::string_view layerId) {
  if (const Ref<zvUICameraLayer> layer = GetUILayer(layerId)) layer->HideLayer();
}

void zvUICamera::RemoveAllLayers() {
  for (const std::string& id : uiLayers.Keys()) RemoveUILayer(id);
}

void zvUICamera::BlockUILayers() {
  // Each call starts the list afresh, so unblocking covers just the layers of the latest block.
  blocked.Clear();
  for (const std::string& id : uiLayers.Keys()) {
    const Ref<zvUICameraLayer> layer = GetUILayer(id);
    if (!layer || !layer->removable) continue;
    layer->HideLayer();
    blocked.Add(id);
  }
}

void zvUICamera::UnBlockUILayers() {
  for (const std::string& id : blocked) {
    // The list is kept afterwards. Unblocking twice is harmless, since ShowLayer returns early for
    // a layer that is already showing.
    if (const Ref<zvUICameraLayer> layer = GetUILayer(id)) layer->ShowLayer();
  }
}

bool zvUICamera::RequireMouseInput() const {
  const Ref<Camera> camera = cam();
  if (!camera) LogError("zvUICamera with no Camera?");
  if (camera && !camera->IsEnabled()) return false;

  for (const auto& [id, layer] : uiLayers) {
    if (!layer || !layer->IsEnabled() || !layer->requireInput()) continue;
    const Ref<zvPlayer> player = layer->GetActivePlayer();
    // A layer without a player counts as needing the pointer; otherwise its player must use screen
    // interaction.
    if (!player || player->UseScreenInteraction()) return true;
  }
  return false;
}

void zvUICamera::SetToCameraDisplay(const Ref<zvCameraDisplay>& display) {
  if (!display || !display->RenderingEnabled()) return Deactivate();
  activeMainCamera = display;
  Activate();
  // The viewport is copied, so a later change to the display's viewport needs another call.
  if (const Ref<Camera> camera = cam()) camera->viewport = display->GetCamera()->viewport;
}

Ref<Camera> zvUICamera::cam() const { return Get<Camera>(); }

Ref<Camera> zvUICamera::GetMainCamera() const { return activeMainCamera ? activeMainCamera->GetCamera() : nullptr; }

Ref<zvUIInteractiveCamera> zvUICamera::GetInteractiveCamera() const { return Get<zvUIInteractiveCamera>(); }

void zvUICamera::SetCameraEnabled(bool enabled) {
  if (const Ref<Camera> camera = cam()) camera->SetEnabled(enabled);
}

}  // namespace game
