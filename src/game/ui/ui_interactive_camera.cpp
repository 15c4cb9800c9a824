#include "game/ui/ui_interactive_camera.h"

#include "engine/render/camera.h"
#include "game/players/touch/screen_input.h"

namespace game {

ZV_DESCRIBE(zvUIInteractiveCamera, "zvCamera.ui") {
  ZV_FIELDS(startActive, touchCamera, useGraphicsRaycast, usePhysicalCamera);
}

void zvUIInteractiveCamera::Started() {
  if (startActive) Activate();
}

void zvUIInteractiveCamera::Activate() {
  if (_isActive) return;
  LogDebug("ACTIVATE UI CAMERA ");
  if (!touchCamera) touchCamera = Get<Camera>();
  _isActive = true;
}

void zvUIInteractiveCamera::ActivateWithRaycaster(const Ref<CanvasRaycaster>& raycaster) {
  graphicRaycasters = Raycasters{raycaster};
  Activate();
}

void zvUIInteractiveCamera::DeactivateRaycaster() {
  graphicRaycasters.reset();
  Deactivate();
}

void zvUIInteractiveCamera::RefreshGraphicsRaycasters(std::optional<Raycasters> raycasters) {
  graphicRaycasters = raycasters ? std::move(*raycasters) : GetAllInChildren<CanvasRaycaster>();
}

bool zvUIInteractiveCamera::IsScanning() const { return _isActive && touchCamera && touchCamera->IsEnabled(); }

void zvUIInteractiveCamera::ScanInput() {
  if (!IsScanning()) return;
  if (graphicRaycasters && useGraphicsRaycast) {
    // A copy, since a touch may open a layer and so renew the list.
    zvScreenInput::UpdateGraphicReceivers(Raycasters(*graphicRaycasters), touchCamera);
  } else if (usePhysicalCamera) {
    zvScreenInput::UpdateReceivers(touchCamera);
  }
}

Vec2 zvUIInteractiveCamera::GetDragDelta() {
  if (!IsScanning()) return Vec2(0);
  const auto drags = zvScreenInput::GetDragInstances(touchCamera);
  if (drags.IsEmpty()) {
    _lastDraginstanceFingerId = -1;
    return Vec2(0);
  }
  const int followed = drags.IndexWhere([&](const auto& drag) { return drag.fingerId == _lastDraginstanceFingerId; });
  const auto& drag = drags[std::max(followed, 0)];
  _lastDraginstanceFingerId = drag.fingerId;
  return drag.delta;
}

}  // namespace game
