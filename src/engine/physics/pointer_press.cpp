/*
 * Turns a press of the left mouse button into one ray from the camera through the pointer.
 */
#include "engine/physics/pointer_press.h"

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"

namespace engine {

Ref<Collider> ColliderPressed(const Camera& camera) {
  const KeyboardAndMouse& mouse = Input::Keyboard();
  if (!mouse.Get(Mouse::Left).WasPressed()) return nullptr;
  const Vec2 pointer = mouse.PointerPosition();
  if (!camera.PixelRect().Contains(pointer)) return nullptr;
  const Ray ray = camera.ScreenToRay(pointer);
  // The masks are intersected: a layer must be both shown by the camera and open to queries by
  // default.
  const auto hit =
      CastRay(ray.origin, ray.direction, camera.farClip, camera.cullingMask & kDefaultQueryLayers, QueryTriggers::Hit);
  return hit ? hit->collider : nullptr;
}

}  // namespace engine
