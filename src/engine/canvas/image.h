#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

/// The way in which an image grows with its fill amount. `Clockwise` starts at the top.
ZV_ENUM(FillDirection, Right, Left, Up, Down, Clockwise);

/// Fills its rectangle with a sprite, a texture or plain colour. A sprite that has a border is nine-sliced.
class Image final : public Graphic {
  ZV_TYPE(Image, Graphic);

 public:
  Ref<Sprite> GetSprite() const { return _sprite; }
  void SetSprite(const Ref<Sprite>& sprite) { Change(_sprite, sprite); }
  /// Shown whole, while there is no sprite.
  Ref<Texture> GetTexture() const { return _texture; }
  void SetTexture(const Ref<Texture>& texture) { Change(_texture, texture); }

  /// How much of it shows, from 0 to 1.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  void SetFillDirection(FillDirection direction) { Change(_fill, direction); }
  /// Shrinks the picture towards the pivot so that it is not distorted.
  void SetKeepAspect(bool keep) { Change(_keepAspect, keep); }

  /// The picture's pixels; zero without one.
  Vec2 NativeSize() const;
  /// Gives the rectangle that size, if there is a picture.
  void SetNativeSize();

  std::optional<Extent> Measure(Axis2D axis) override;
  void Collect(const GraphicView& view, DrawItems& items) override;

 private:
  void BuildMesh(const Rect& rect, Mesh& mesh) override;
  Rect PictureRect(const Rect& rect) const;

  Ref<Sprite> _sprite;
  Ref<Texture> _texture;
  float _borderScale = 1;  ///< Canvas units to a pixel of the sprite's border.
  FillDirection _fill = FillDirection::Right;
  float _fillAmount = 1;
  bool _keepAspect = false;
};

}  // namespace engine
