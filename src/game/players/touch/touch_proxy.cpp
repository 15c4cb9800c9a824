/*
 * Turns each touch event into the matching button call on the phone element it stands for. The
 * overrides do not call the base handlers, so they look after activeFingerId themselves, and
 * without a target they do nothing.
 */
#include "game/players/touch/touch_proxy.h"

#include "engine/physics/collider.h"
#include "game/phone/os_base.h"

namespace game {

ZV_DESCRIBE(zvTouchProxy, "") { ZV_FIELDS(proxyTarget); }

Ref<zvUICameraLayer> zvTouchProxy::GetUILayer() {
  // Looked up on first need and then kept, so a layer that was set beforehand wins over the
  // target's own.
  if (!uiLayer && proxyTarget) uiLayer = proxyTarget->GetCameraLayer();
  return uiLayer;
}

bool zvTouchProxy::IsValidTouch(const zvTouchInstance& touch) {
  const auto collider = Get<Collider>();
  // A proxy that has no collider at all goes straight on to the finger check.
  if (collider && !collider->IsEnabled()) return false;
  return zvTouchReceiver::IsValidTouch(touch);
}

void zvTouchProxy::OnTouchBegin(const zvTouchInstance& touch) {
  if (!proxyTarget) return;
  activeFingerId = touch.fingerId;
  proxyTarget->ButtonBegin(touch);
}

void zvTouchProxy::OnTouchHeld(const zvTouchInstance& touch) {
  if (!proxyTarget) return;
  proxyTarget->ButtonHeld(touch);
  activeFingerId = kNoFinger;
}

void zvTouchProxy::OnTouchReleased(const zvTouchInstance& touch) {
  if (proxyTarget) proxyTarget->ButtonComplete(touch);
}

void zvTouchProxy::OnTouchOver(const zvTouchInstance& touch) {
  if (proxyTarget) proxyTarget->ButtonOver(touch);
}

void zvTouchProxy::OnTouchEnded(const zvTouchInstance& touch) {
  if (!proxyTarget) return;
  proxyTarget->ButtonEnded(touch);
  activeFingerId = kNoFinger;
}

}  // namespace game
