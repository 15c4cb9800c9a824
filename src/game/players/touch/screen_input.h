#pragma once

#include <functional>

#include "engine/input/touch.h"
#include "game/core/singleton.h"
#include "game/players/touch/touch_instance.h"
#include "game/prelude.h"

namespace engine {
class CanvasRaycaster;
}

namespace game {

/// Turns fingers into events on touch receivers. A finger that came down on none is a drag.
///
/// It does nothing by itself: each interactive camera calls one of the two updates in every frame.
class zvScreenInput : public zvDynamicSingleton<zvScreenInput> {
  ZV_TYPE(zvScreenInput, zvDynamicSingleton<zvScreenInput>);

 public:
  static std::string ObjectName() { return "zvScreenInput"; }

  /// Finds receivers by casting rays at colliders.
  static void UpdateReceivers(const Ref<Camera>& touchCamera);
  /// Finds them among canvas graphics. Without `touchCamera`, each raycaster looks through its own.
  static void UpdateGraphicReceivers(const List<Ref<CanvasRaycaster>>& graphicRaycasters,
                                     const Ref<Camera>& touchCamera);

  /// The drags that the camera's last update found.
  static List<zvTouchInstance> GetDragInstances(const Ref<Camera>& touchCamera);
  /// The pixels that the first of them moved in this frame.
  static Vec2 GetDragForCamera(const Ref<Camera>& touchCamera);
  /// Drags belong to a camera, so there is never one here.
  static Vec2 GetDragDelta() { return Vec2(0); }
  /// Null for a finger that has no slot.
  static const zvTouchInstance* GetTouchInstance(int fingerId);
  static bool IsFingerActive(int fingerId);

  // The touches as of the last update, by their index `t`. One out of range is not down.

  static int GetInputCount() { return Instance()->_activeTouches.Count(); }
  static int GetFingerId(int t) { return ActiveTouch(t).finger; }
  static bool GetIsDown(int t) { return ActiveTouch(t).phase != TouchPhase::None; }
  static bool GetHeld(int t) { return ActiveTouch(t).IsInProgress(); }
  static bool GetPressed(int t) { return ActiveTouch(t).phase == TouchPhase::Began; }
  static bool GetReleased(int t) { return GetIsDown(t) && !GetHeld(t); }
  static Vec2 GetPosition(int t) { return ActiveTouch(t).position; }
  static Vec2 GetDelta(int t) { return ActiveTouch(t).delta; }
  static Vec2 GetStartPosition(int t) { return ActiveTouch(t).start; }

 protected:
  void Init() override;

 private:
  /// Finds the receiver under a finger, and notes the camera and the point in its slot.
  using Probe = std::function<Ref<zvTouchReceiver>(zvTouchInstance&)>;

  static Touch ActiveTouch(int t);
  void Update(const Probe& probe);
  void Dispatch(zvTouchInstance& slot, const Probe& probe);
  void Press(zvTouchInstance& slot);

  List<zvTouchInstance> _touchInstances;  ///< By finger.
  OrderedMap<Ref<Camera>, List<int>> _dragInstances;
  List<Touch> _activeTouches;
  int _nextTouchId = 0;
};

}  // namespace game
