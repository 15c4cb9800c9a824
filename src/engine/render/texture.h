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
  /// `depthBits` is 16 or 24: the cheaper depth suits a small picture that needs no fine depth, as a mirror's.
  static Ref<RenderTexture> Create(int width, int height, int depthBits = 24);
  /// Keeps `texture` at `fraction` of the screen's size, rounded down: when there is none or the size no longer
  /// fits, what it held is let go and a new one is made in its place. True when it was made anew.
  static bool FitToScreen(Ref<RenderTexture>& texture, float fraction, int depthBits = 24);

  int Width() const override { return std::max(_width, 1); }
  int Height() const override { return std::max(_height, 1); }
  int DepthBits() const { return _depthBits; }
  /// Forgets what was drawn.
  void Resize(int width, int height);
  /// Fetches what was drawn, which is slow. Transparent black in a run that draws nothing.
  Bitmap Read() const;

 private:
  int _width = 256;
  int _height = 256;
  int _depthBits = 24;
};

}  // namespace engine
