#pragma once

#include <memory>

#include "engine/object/enum.h"
#include "engine/object/ordered_map.h"
#include "engine/render/texture.h"

namespace engine {

/// How a surface gets its colour. All kinds multiply the material's colour, the vertex colours and the texture.
ZV_ENUM(Shading, Lit,
        Unlit,          ///< Exactly the colours given: no light and no tone mapping.
        Glyph,          ///< Unlit; the texture's alpha, or its only channel, is coverage.
        DistanceGlyph,  ///< Unlit; that channel is a signed distance with the edge at 0.5, and more inside.
        Water);

/// How a surface meets what is behind it. The first two write depth and cast shadows.
ZV_ENUM(Blend, Opaque, Cutout, Alpha, Additive);

/// The look of a surface, from `materials/`. What is written to it shows in the next picture.
class Material : public Asset, public std::enable_shared_from_this<Material> {
  ZV_TYPE(Material, Asset);

 public:
  /// Lit and white, for meshes that carry their own colours. A missing material is drawn with this.
  static Ref<Material> Plain();
  /// Unlit, blended and two-sided, for sprites, lines and the like.
  static Ref<Material> PlainBlended();

  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  Color color;
  Color emission = kBlack;  ///< Light of its own.
  float gloss = 0;          ///< 0 is matt; 1 has a sharp highlight and mirrors the sky.
  Ref<Texture> texture;
  Vec2 textureScale{1, 1};
  Vec2 textureOffset;
  bool vertexColors = true;
  bool doubleSided = false;
  bool depthTest = true;  ///< Off to show through everything drawn before.
  bool fog = true;

  // Named properties. "_Color", "_EmissionColor" and "_MainTex" are the fields above; docs/rendering.md lists those
  // that the picture heeds. Any other name is merely kept.

  bool HasProperty(std::string_view name) const;
  float GetFloat(std::string_view name, float fallback = 0) const { return _floats.Get(name, fallback); }
  void SetFloat(std::string_view name, float value) { _floats.Set(name, value); }
  Color GetColor(std::string_view name, Color fallback = kWhite) const;
  void SetColor(std::string_view name, Color value);
  Ref<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, const Ref<Texture>& value);

  bool IsTransparent() const { return blend == Blend::Alpha || blend == Blend::Additive; }
  /// Whether the two would draw a mesh alike if they had the same colour.
  bool DiffersInColorAlone(const Material& other) const;
  /// Takes every setting of `other` but its colour, and is white: for a mesh that carries that colour in its vertices.
  void TakeAllButColor(const Material& other);

 private:
  OrderedMap<std::string, float> _floats;
  OrderedMap<std::string, Color> _colors;
  OrderedMap<std::string, Ref<Texture>> _textures;
};

}  // namespace engine
