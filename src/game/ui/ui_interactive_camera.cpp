#include "game/ui/ui_interactive_camera.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/players/touch/screen_input.h"
#include "game/players/touch/touch_proxy.h"
#include "game/ui/elements/touch_ui_element.h"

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
  if (useGraphicsRaycast) {
    // A copy, since a touch may open a layer and so renew the list. Before any layer has given one, the fingers
    // still drag over the view.
    const Raycasters raycasters = graphicRaycasters.value_or(Raycasters());
    zvScreenInput::UpdateGraphicReceivers(raycasters, touchCamera);
    HoverPointer(raycasters);
  } else if (usePhysicalCamera) {
    zvScreenInput::UpdateReceivers(touchCamera);
  }
}

void zvUIInteractiveCamera::HoverPointer(const Raycasters& raycasters) {
  // A free mouse pointer that moves onto a row, with no button down, tells it so, as a sliding finger would: the
  // row takes the focus. One that rests leaves the focus to the keys.
  const KeyboardAndMouse& mouse = Input::Keyboard();
  if (Input::IsPointerCaptured() || !Input::Touches().IsEmpty() || mouse.PointerDelta() == Vec2(0)) return;
  zvTouchInstance pointer{.touchCamera = touchCamera, .position = mouse.PointerPosition(), .fingerId = -1};
  Ref<zvTouchReceiver> under;
  for (const auto& raycaster : raycasters) {
    if (!raycaster || under) continue;
    for (const CanvasHit& hit : raycaster->Raycast(pointer.position)) {
      under = hit.object ? hit.object->Get<zvTouchReceiver>() : nullptr;
      // Only rows and phone widgets: the on-screen sticks and buttons take an "over" as a press.
      if (!under.As<zvTouchUIElement>() && !under.As<zvTouchProxy>()) under = nullptr;
      if (!under) continue;
      pointer.point = hit.worldPosition;
      break;
    }
  }
  if (under == _hovered) return;
  _hovered = under;
  if (under) under->OnTouchOver(pointer);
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
