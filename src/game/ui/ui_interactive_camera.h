#pragma once

#include "engine/canvas/canvas.h"
#include "game/prelude.h"

namespace game {

class zvTouchReceiver;

/// Turns the touches on a camera's view into hits on touch receivers, and reports the drags that hit none.
class zvUIInteractiveCamera : public Component {
  ZV_TYPE(zvUIInteractiveCamera, Component);

 public:
  using Raycasters = List<Ref<CanvasRaycaster>>;

  bool startActive = false;
  Ref<Camera> touchCamera;          ///< When empty, the one on this object.
  bool useGraphicsRaycast = false;  ///< Touch canvases, once there are raycasters.
  bool usePhysicalCamera = false;   ///< Otherwise, touch colliders.
  std::optional<Raycasters> graphicRaycasters;

  bool IsActive() const { return _isActive; }
  void Activate();
  void ActivateWithRaycaster(const Ref<CanvasRaycaster>& raycaster);
  void Deactivate() { _isActive = false; }
  void DeactivateRaycaster();
  /// Without a list, takes all that are below this object.
  void RefreshGraphicsRaycasters(std::optional<Raycasters> raycasters = std::nullopt);

  void ScanInput();
  /// Pixels in this frame. It follows one finger until that lifts.
  Vec2 GetDragDelta();

 protected:
  void Started() override;
  void Frame() override { ScanInput(); }

 private:
  bool IsScanning() const;
  void HoverPointer(const Raycasters& raycasters);

  bool _isActive = false;
  Ref<zvTouchReceiver> _hovered;  ///< What a free mouse pointer last moved onto.
  int _lastDraginstanceFingerId = -1;
};

}  // namespace game
