#pragma once

#include "game/players/touch/touch_instance.h"
#include "game/prelude.h"

namespace game {

class zvUICameraLayer;

/// The base of everything that a finger can touch. It sits on the object of a collider or of a canvas graphic.
class zvTouchReceiver : public Component {
  ZV_TYPE(zvTouchReceiver, Component);

 public:
  static constexpr int kNoFinger = -1;

  Ref<zvUICameraLayer> uiLayer;
  bool checkRadius = false;  ///< Scene rays count only within `radius`.
  float radius = 0;          ///< In local units.
  bool allowMultiTouch = false;
  int activeFingerId = kNoFinger;  ///< The finger that owns it.

  virtual Ref<zvUICameraLayer> GetUILayer() { return uiLayer; }
  virtual void SetUILayer(const Ref<zvUICameraLayer>& layer) { uiLayer = layer; }
  int GetActiveFingerId() const { return activeFingerId; }

  /// Takes the radius from a sphere collider here or below, which is there only for that and is switched off.
  void InitReceiver();
  bool CheckRadius(const Vec3& worldPoint) const;
  virtual bool IsValidTouch(const zvTouchInstance& touch);

  /// Lets scene rays pass through.
  virtual void Freeze() { SetColliderEnabled(false); }
  virtual void UnFreeze() { SetColliderEnabled(true); }

  virtual void OnTouchBegin(const zvTouchInstance& touch) { activeFingerId = touch.fingerId; }
  /// In each frame after the begin, wherever the finger has gone.
  virtual void OnTouchHeld(const zvTouchInstance& /*touch*/) {}
  /// Only when the finger is lifted over this receiver; lifted elsewhere, it sends nothing.
  virtual void OnTouchReleased(const zvTouchInstance& /*touch*/) { activeFingerId = kNoFinger; }
  /// Never sent by fingers.
  virtual void OnTouchOver(const zvTouchInstance& /*touch*/) {}
  /// The touch stopped without being lifted.
  virtual void OnTouchEnded(const zvTouchInstance& /*touch*/) { activeFingerId = kNoFinger; }

 private:
  void SetColliderEnabled(bool enabled);
};

}  // namespace game
