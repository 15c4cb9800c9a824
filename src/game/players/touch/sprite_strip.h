#pragma once

#include "game/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// A handle by which the mouse drags its parent, a strip of sprites, sideways.
class zvDragSprites : public Component {
  ZV_TYPE(zvDragSprites, Component);

 public:
  float horizontalSpeed = 1;
  bool isDragging = false;

  /// The drag lasts until the mouse button or the finger is let go.
  void StartDrag() { isDragging = true; }
  /// Stretches the handle over a strip of that width. How far it can be dragged is the same for all strips.
  void SetLimits(float minX, float maxX, float width);

 protected:
  void Frame() override;
  void Disabled() override { isDragging = false; }

 private:
  bool IsUnder(Vec2 screenPoint) const;
};

/// One sprite of such a strip, or a tile of a pixel board.
class zvSpriteDisplay : public Component {
  ZV_TYPE(zvSpriteDisplay, Component);

 public:
  Ref<SpriteRenderer> spriteRenderer;  ///< Its own object's when empty.

  void SetSprite(const Ref<Sprite>& sprite);
  void Destroy() { engine::Destroy(Owner()); }

 protected:
  void Started() override;
};

}  // namespace game
