/*
 * Holds how a surface looks, with a few fixed fields and maps for properties known only by name.
 * Three names lead to fixed fields instead of the maps, so the getters and setters check for them
 * first. Two shared materials are made on first use. DiffersInColorAlone and TakeAllButColor work
 * on the same set of fields, and a new field that affects the look belongs in both.
 */
#include "engine/render/material.h"

#include <tuple>

#include "engine/object/describe.h"
#include "engine/object/static.h"
#include "engine/object/world.h"

namespace engine {

ZV_DESCRIBE(Material, "") {
  describe.LoadedFrom("materials");
  ZV_FIELDS_IN(kShares, gloss);
  ZV_FIELDS(shading, blend, color, emission, texture, textureScale, textureOffset, vertexColors, doubleSided, depthTest,
            fog, _floats, _colors, _textures);
}

namespace {

constexpr std::string_view kColor = "_Color";
constexpr std::string_view kEmission = "_EmissionColor";
constexpr std::string_view kTexture = "_MainTex";

Static<Ref<Material>> s_plain;
Static<Ref<Material>> s_plainBlended;

}  // namespace

// Every caller gets the same material, so a change to it shows wherever it is used.
Ref<Material> Material::Plain() {
  Ref<Material>& plain = *s_plain;
  if (!plain) {
    plain = MakeAsset<Material>();
    plain->SetName("plain");
  }
  return plain;
}

Ref<Material> Material::PlainBlended() {
  Ref<Material>& blended = *s_plainBlended;
  if (!blended) {
    blended = MakeAsset<Material>();
    blended->SetName("plain blended");
    blended->shading = Shading::Unlit;
    blended->blend = Blend::Alpha;
    blended->doubleSided = true;
  }
  return blended;
}

// True for materials that are alike in colour as well, since the colour is not compared. The
// tuples hold references, so no map is copied.
bool Material::DiffersInColorAlone(const Material& other) const {
  const auto look = [](const Material& material) {
    return std::tie(material.shading, material.blend, material.emission, material.gloss, material.texture,
                    material.textureScale, material.textureOffset, material.vertexColors, material.doubleSided,
                    material.depthTest, material.fog, material._floats, material._colors, material._textures);
  };
  return look(*this) == look(other);
}

void Material::TakeAllButColor(const Material& other) {
  shading = other.shading;
  blend = other.blend;
  // White leaves a colour that is multiplied in unchanged.
  color = kWhite;
  emission = other.emission;
  gloss = other.gloss;
  texture = other.texture;
  textureScale = other.textureScale;
  textureOffset = other.textureOffset;
  vertexColors = other.vertexColors;
  doubleSided = other.doubleSided;
  depthTest = other.depthTest;
  fog = other.fog;
  _floats = other._floats;
  _colors = other._colors;
  _textures = other._textures;
}

// The three fixed names are there on every material, even if no texture is set.
bool Material::HasProperty(std::string_view name) const {
  return name == kColor || name == kEmission || name == kTexture || _floats.Contains(name) || _colors.Contains(name) ||
         _textures.Contains(name);
}

// The fallback serves only names that are looked up in the map; the fixed fields have a value in
// any case.
Color Material::GetColor(std::string_view name, Color fallback) const {
  if (name == kColor) return color;
  if (name == kEmission) return emission;
  return _colors.Get(name, fallback);
}

// Only the chosen branch is evaluated, so a fixed name makes no entry in the map, while a new name
// does and is then found by HasProperty.
void Material::SetColor(std::string_view name, Color value) {
  (name == kColor ? color : name == kEmission ? emission : _colors[name]) = value;
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
  return name == kTexture ? texture : _textures.Get(name);
}

void Material::SetTexture(std::string_view name, const Ref<Texture>& value) {
  (name == kTexture ? texture : _textures[name]) = value;
}

}  // namespace engine
