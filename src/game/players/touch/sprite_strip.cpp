/*
 * Slides a strip of sprites under a finger and puts pictures on its tiles. In each frame the
 * handle looks at the first touch, starts a drag if that touch began on its own collider, and then
 * moves its parent rather than itself.
 */
#include "game/players/touch/sprite_strip.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace game {

ZV_DESCRIBE(zvDragSprites, "") {
  ZV_FIELDS(horizontalSpeed);
  ZV_OPERATIONS(StartDrag);
}

ZV_DESCRIBE(zvSpriteDisplay, "") {
  ZV_FIELDS(spriteRenderer);
  ZV_OPERATIONS(Destroy);
}

void zvDragSprites::SetLimits(float /*minX*/, float /*maxX*/, float width) {
  constexpr float kHeight = 0.5f;
  Owner()->SetLocalScale({width, kHeight, Owner()->LocalScale().z});
}

void zvDragSprites::Frame() {
  constexpr float kUnitsPerPixel = 0.1f;
  constexpr float kReach = 576;

  // The mouse is a finger too.
  const Touch touch = Input::Touches().IsEmpty() ? Touch() : Input::Touches().First();
  if (touch.phase == TouchPhase::Began && IsUnder(touch.position)) StartDrag();
  const Ref<SceneObject> strip = Owner()->Parent();
  if (!isDragging || !strip) return;

  Vec3 position = strip->Position();
  // With horizontalSpeed at 1, a finger that moves 20 pixels shifts the strip by 2 units. The
  // clamp stops it 576 units either side of zero.
  position.x = Clamp(position.x + horizontalSpeed * touch.delta.x * kUnitsPerPixel, -kReach, kReach);
  strip->SetPosition(position);
  // Updated after the move, so the delta of the frame in which the finger lifts still counts.
  isDragging = touch.IsInProgress();
}

// A ray that hits another object's collider does not count, but one camera that hits the handle is
// enough.
bool zvDragSprites::IsUnder(Vec2 screenPoint) const {
  return std::ranges::any_of(Camera::All(), [&](const Ref<Camera>& camera) {
    const Ray ray = camera->ScreenToRay(screenPoint);
    const auto hit = CastRay(ray.origin, ray.direction, camera->farClip, camera->cullingMask & kDefaultQueryLayers);
    return hit && hit->collider->Owner() == Owner();
  });
}

void zvSpriteDisplay::Started() {
  if (!spriteRenderer) spriteRenderer = Get<SpriteRenderer>();
}

void zvSpriteDisplay::SetSprite(const Ref<Sprite>& sprite) {
  // A tile is shown before it has started.
  if (!spriteRenderer) spriteRenderer = Get<SpriteRenderer>();
  if (spriteRenderer) spriteRenderer->sprite = sprite;
}

}  // namespace game
