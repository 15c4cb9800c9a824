/*
 * Turns the file's materials into engine materials, in the same order, because meshes refer to
 * them by index. `ReadGltfMaterials` adds a part to the model for each, fills it with `ReadLook`
 * and `ReadFloats`, and attaches a base colour texture that is decoded once however many materials
 * share it. One that ends up with nothing of its own is answered as the shared plain material.
 */
#include <map>

#include "engine/content/gltf/gltf_parts.h"
#include "engine/content/model.h"
#include "engine/render/material.h"

namespace engine {
namespace {

// Linear light becomes sRGB, while alpha passes unchanged: 0.5 gives about 0.735. Anything from 1
// up is held at 1.
Color FromLinear(Vec4 light) {
  const auto encode = [](float part) {
    if (part >= 1) return 1.0f;
    return part <= 0.0031308f ? part * 12.92f : 1.055f * std::pow(part, 1 / 2.4f) - 0.055f;
  };
  return {encode(light.r), encode(light.g), encode(light.b), light.a};
}

Ref<Texture> ReadTexture(const GltfFile& file, int index, Model& model) {
  const tinygltf::Texture& source = ItemAt(file.Document().textures, index, "texture");
  if (source.source < 0) return nullptr;
  std::optional<Bitmap> pixels = Bitmap::Decode(file.ImageBytes(source.source));
  if (!pixels) throw GltfError("image {} is missing from the model's folder, or is not PNG or JPEG", source.source);

  Texture& texture = model.AddPart<Texture>(source.name);
  texture.EditPixels() = std::move(*pixels);
  if (source.sampler >= 0) {
    const tinygltf::Sampler& sampler = ItemAt(file.Document().samplers, source.sampler, "sampler");
    // A sampler that names no filter counts as smooth. `wrapS` alone decides on repeating, and a
    // mirrored repeat counts as a repeat.
    texture.smooth = sampler.magFilter != TINYGLTF_TEXTURE_FILTER_NEAREST;
    texture.repeats = sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
  }
  return &texture;
}

void ReadLook(const tinygltf::Material& source, Material& material) {
  constexpr float kMatt = 0.8f;
  const auto& surface = source.pbrMetallicRoughness;
  material.color = FromLinear(ToVector(surface.baseColorFactor, Vec4(1)));
  // Without its texture, the factor would light up the whole surface.
  if (source.emissiveTexture.index < 0) material.emission = FromLinear(ToVector(source.emissiveFactor, {0, 0, 0, 1}));
  // Roughness runs against gloss: 0.8 gives 0, 0.4 gives 0.5 and 0 gives 1.
  material.gloss = InverseLerp(kMatt, 0, static_cast<float>(surface.roughnessFactor));
  material.doubleSided = source.doubleSided;
  if (source.alphaMode == "BLEND") material.blend = Blend::Alpha;
  if (source.alphaMode == "MASK") material.blend = Blend::Cutout;
  if (source.extensions.contains("KHR_materials_unlit")) material.shading = Shading::Unlit;
}

/// Named numbers, given in the material's `extras` as {"floats": {"_Wear": 1}}. Answers whether there were any.
bool ReadFloats(const tinygltf::Value& extras, Material& material) {
  if (!extras.IsObject() || !extras.Has("floats")) return false;
  const tinygltf::Value& floats = extras.Get("floats");
  if (!floats.IsObject()) return false;
  bool any = false;
  for (const std::string& name : floats.Keys()) {
    const tinygltf::Value& value = floats.Get(name);
    // An entry that is not a number is passed over and does not count as one.
    if (!value.IsNumber()) continue;
    material.SetFloat(name, static_cast<float>(value.GetNumberAsDouble()));
    any = true;
  }
  return any;
}

// Must test whatever `ReadLook` can set. A material that differs in something untested would be
// swapped for the plain one and lose it.
bool IsPlain(const Material& material) {
  return material.color == kWhite && material.emission == kBlack && material.gloss == 0 && !material.doubleSided &&
         material.blend == Blend::Opaque && material.shading == Shading::Lit && !material.texture;
}

}  // namespace

std::vector<Ref<Material>> ReadGltfMaterials(const GltfFile& file, Model& model) {
  std::map<int, Ref<Texture>> textures;
  std::vector<Ref<Material>> materials;
  for (const tinygltf::Material& source : file.Document().materials) {
    Material& material = model.AddPart<Material>(source.name);
    ReadLook(source, material);
    const bool named = ReadFloats(source.extras, material);
    if (const int index = source.pbrMetallicRoughness.baseColorTexture.index; index >= 0) {
      if (!textures.contains(index)) textures[index] = ReadTexture(file, index, model);
      material.texture = textures[index];
    }
    // `IsPlain` does not see named numbers, so `named` keeps a material that has them.
    materials.push_back(IsPlain(material) && !named ? Material::Plain() : &material);
  }
  return materials;
}

}  // namespace engine
