#pragma once

#include "engine/content/bitmap.h"
#include "engine/object/object.h"
#include "engine/object/ordered_map.h"

namespace engine {

class Sprite;

/// A picture for materials and sprites, from `textures/` or written in play.
class Texture : public Asset {
  ZV_TYPE(Texture, Asset);

 public:
  bool smooth = true;   ///< Blends neighbouring pixels; off for blocks.
  bool repeats = true;  ///< Tiles beyond 0..1; off to stretch the edge.
  bool mipmaps = true;  ///< Keeps smaller copies for the distance; off for what is rewritten often.

  virtual int Width() const { return _pixels.width; }
  virtual int Height() const { return _pixels.height; }
  Vec2 Size() const { return Vec2(Width(), Height()); }

  const Bitmap& Pixels() const { return _pixels; }
  /// For writing now, at any size; the picture follows when it is next drawn.
  Bitmap& EditPixels() {
    ++_version;
    return _pixels;
  }
  uint32_t Version() const { return _version; }

  /// A texture's path also names the sprite of all of it: see `Sprite`.
  Ref<Object> FindPart(std::string_view part, const Wanted& wanted) override;

 private:
  Bitmap _pixels;
  uint32_t _version = 1;
  OrderedMap<int, Ref<Sprite>> _spritesByBorder;
};

/// A texture that a camera draws into.
class RenderTexture : public Texture {
  ZV_TYPE(RenderTexture, Texture);

 public:
  static Ref<RenderTexture> Create(int width, int height);

  int Width() const override { return std::max(_width, 1); }
  int Height() const override { return std::max(_height, 1); }
  /// Forgets what was drawn.
  void Resize(int width, int height);
  /// Fetches what was drawn, which is slow. Transparent black in a run that draws nothing.
  Bitmap Read() const;

 private:
  int _width = 256;
  int _height = 256;
};

}  // namespace engine
