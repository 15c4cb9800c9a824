/*
 * Turns sorted entries into instanced draw calls for the pass that was begun last. The instances
 * of all entries go into one buffer; the list is then cut into runs of entries that are drawn
 * alike, and each run gets a shader variant, its uniforms, the OpenGL state and a mesh before its
 * single call. A pass must have begun before anything is painted, since most steps read it through
 * a kept pointer. The cost adds up over passes and is not set back here.
 */
#include "engine/render/gl/item_painter.h"

#include <bit>
#include <glm/gtc/type_ptr.hpp>

#include "engine/object/clock.h"
#include "engine/render/noise_texture.h"
#include "engine/render/quality.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/waves.h"

namespace engine {
namespace {

/// The top three rows of the matrix, and the linear tint.
using Instance = std::array<Vec4, GpuAssets::kInstanceAttributeCount>;

/// The array `material` of common.glsl.
using MaterialBlock = std::array<Vec4, 4 + Waves::kTrains>;

// The first three vectors mean the same for all shadings. From the fourth on, water stores its
// ripples and wave trains where other shadings store cutoff, dissolving, burning and sand, so the
// shader must read them by the same division.
MaterialBlock BlockOf(const Material& material) {
  constexpr float kUsualCutoff = 0.5f;
  MaterialBlock block{ToLinear(material.color), Vec4(Vec3(ToLinear(material.emission)), material.gloss),
                      Vec4(material.textureScale, material.textureOffset)};
  if (material.shading == Shading::Water) {
    block[3] = {material.vertexColors, material.GetFloat("_RippleSize", 1), material.GetFloat("_RippleSpeed", 1),
                material.GetFloat("_RippleStrength", 1)};
    // The trains fill the end of the block, which begins at index 4.
    std::ranges::copy(Waves(material, Clock::Now()).trains, block.end() - Waves::kTrains);
  } else {
    block[3] = {material.vertexColors, material.GetFloat("_Cutoff", kUsualCutoff), material.GetFloat("_Dissolve"),
                Clamp01(material.GetFloat("_burntAmount"))};
    constexpr Color kSand{0.78f, 0.66f, 0.43f};
    block[4] = Vec4(Vec3(ToLinear(material.GetColor("_SandColor", kSand))), Clamp01(material.GetFloat("_sandblend")));
  }
  return block;
}

}  // namespace

// Rounds the edges and not the size, so that rectangles sharing an edge neither overlap nor leave
// a gap: from 0.4 to 10.6 becomes 0 to 11. A reversed rectangle gets size 0, as OpenGL refuses
// negative sizes.
void SetScissor(const Rect& pixels) {
  const glm::ivec2 min(glm::round(pixels.Min()));
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels.Max())) - min, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(min.x, min.y, size.x, size.y);
}

ItemPainter::ItemPainter(GpuAssets& assets) : _assets(assets) {
  _noise.EditPixels() = MakeNoiseTile();
  // The noise is bound once, to a unit of its own, and the painting below relies on it staying
  // there.
  _assets.Bind(_noise, kNoiseUnit);
  // Meshes without second colours have that attribute array switched off, and then read this
  // constant.
  glVertexAttrib4f(kSecondColorAttribute, 1, 1, 1, 1);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

void ItemPainter::Begin(const Pass& pass) {
  _pass = &pass;
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, _viewBlock);
  // Giving the buffer new storage spares waiting for earlier draw calls that may still read the
  // old block.
  glBufferData(GL_UNIFORM_BUFFER, sizeof(pass.block), &pass.block, GL_STREAM_DRAW);
  const glm::ivec4 pixels(Vec4(pass.pixels.Min(), pass.pixels.Size()));
  glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
  // Casters are pushed back by as much as their slope changes depth across the filter, so none shades itself.
  SetSwitch(GL_POLYGON_OFFSET_FILL, pass.isShadow);
  glPolygonOffset(pass.shadowTaps > 1 ? 2.5f : 1.5f, 2);
}

// Works on neighbours, so the order decides the number of calls: A A B A takes three, while A A A
// B takes two.
void ItemPainter::Paint(std::span<const DrawList::Entry> entries) {
  if (entries.empty()) return;
  UploadInstances(entries);
  // A run takes its first entry without comparing, so the loop moves on in any case. For A A B the
  // runs are 2 entries from 0 and 1 entry from 2.
  for (size_t first = 0, end = 0; first < entries.size(); first = end) {
    while (end < entries.size() && (end == first || entries[end].IsDrawnLike(entries[first]))) ++end;
    PaintRun(entries[first], first, static_cast<int>(end - first));
  }
}

void ItemPainter::UploadInstances(std::span<const DrawList::Entry> entries) {
  std::vector<Instance> instances;
  instances.reserve(entries.size());
  for (const DrawList::Entry& entry : entries) {
    // The matrix is stored by columns, so it is transposed to get at its rows. The fourth row is
    // dropped, which suits matrices that end in 0 0 0 1.
    const Mat4 rows = glm::transpose(entry.item.matrix);
    instances.push_back({rows[0], rows[1], rows[2], entry.item.tint == kWhite ? Vec4(1) : ToLinear(entry.item.tint)});
  }
  glBindBuffer(GL_ARRAY_BUFFER, _instances);
  glBufferData(GL_ARRAY_BUFFER, std::span(instances).size_bytes(), instances.data(), GL_STREAM_DRAW);
}

void ItemPainter::PaintRun(const DrawList::Entry& first, size_t firstInstance, int count) {
  UseMaterial(first);
  SetState(first);
  _assets.Bind(*first.item.mesh);
  // Binding the mesh may have uploaded it and left one of its own buffers bound here, so the
  // instances are bound again before the pointers are set.
  glBindBuffer(GL_ARRAY_BUFFER, _instances);
  for (GLuint index = 0; index < GpuAssets::kInstanceAttributeCount; ++index) {
    // OpenGL ES 3.0 cannot start at a later instance, so the pointers are moved instead. For
    // instance 3 and attribute 2 this is 3 * 64 + 2 * 16 = 224 bytes.
    const size_t offset = firstInstance * sizeof(Instance) + index * sizeof(Vec4);
    glVertexAttribPointer(kInstanceAttributes + index, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(offset));
  }
  const Submesh run = first.item.mesh->GetSubmesh(first.item.submesh);
  glDrawElementsInstanced(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(run.firstIndex * sizeof(int)), count);
  // 36 indices drawn for 5 instances count as one call and 60 triangles.
  ++(_pass->isShadow ? cost.shadowDrawCalls : cost.drawCalls);
  (_pass->isShadow ? cost.shadowTriangles : cost.triangles) += run.indexCount / 3 * count;
}

// Textures are bound before the program is chosen, because the variant depends on which of them
// could be bound.
void ItemPainter::UseMaterial(const DrawList::Entry& entry) {
  const Material& material = *entry.item.material;
  ShaderVariant variant = VariantFor(entry);
  if (material.shading == Shading::Water) {
    variant.reflects = BindTexture(material.GetTexture("_ReflectionTex").Get(), kReflectionUnit);
  } else if (!_pass->isShadow || variant.cutout) {
    // The item's own texture goes before the material's. A shadow needs one just for cutouts,
    // where it decides which parts cast.
    variant.textured = BindTexture(entry.item.texture ? entry.item.texture : material.texture.Get(), kMainUnit);
  }
  if (variant.probed) {
    const List<Ref<RenderTexture>>& faces = entry.probe->Faces();
    for (int face = 0; face < kProbeFaces; ++face) {
      // One face that cannot be bound ends the binding of the rest and drops the probe from the
      // variant.
      variant.probed = variant.probed && BindTexture(faces[face].Get(), static_cast<TextureUnit>(kProbeUnit + face));
    }
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
  }
  const MaterialBlock block = BlockOf(material);
  // The program is made current while the arguments are worked out, so the block reaches the right
  // one.
  glUniform4fv(_shaders.Use(variant), block.size(), glm::value_ptr(block.front()));
}

// Returns as soon as the remaining switches do not matter, which keeps down the number of variants
// to compile. Whether textures are read is added later by UseMaterial. Near a lamp, the pass's
// lamp count is rounded up to a power of two: 1 gives 2, 3 gives 4 and 5 gives 8.
ShaderVariant ItemPainter::VariantFor(const DrawList::Entry& entry) const {
  const Material& material = *entry.item.material;
  ShaderVariant variant{
      .name = "caster", .cutout = material.blend == Blend::Cutout, .dissolves = material.GetFloat("_Dissolve") > 0};
  if (_pass->isShadow) return variant;

  variant.name = material.shading == Shading::Water ? "water" : "surface";
  variant.distanceField = material.shading == Shading::DistanceGlyph;
  variant.worn = material.shading != Shading::Water && material.GetFloat("_Wear") > 0;
  variant.foggy = material.fog && _pass->foggy;
  variant.additive = material.blend == Blend::Additive;
  variant.opaque = !material.IsTransparent();
  variant.lit = material.shading == Shading::Lit;
  if (!variant.lit) return variant;

  variant.glossy = material.gloss > 0;
  variant.probed = variant.glossy && entry.probe;
  // Few sizes, since each is compiled in the middle of play.
  variant.lamps = entry.isNearLamp ? static_cast<int>(std::bit_ceil<unsigned>(std::max(_pass->lamps, 2))) : 0;
  if (entry.receiveShadows) {
    variant.cascades = _pass->cascades;
    variant.shadowTaps = _pass->shadowTaps;
  }
  return variant;
}

// Refuses the texture that the pass draws into, since reading and writing the same one at once is
// undefined in OpenGL. An empty texture counts as none.
bool ItemPainter::BindTexture(const Texture* texture, TextureUnit unit) {
  if (!texture || texture == _pass->target || texture->Width() == 0) return false;
  _assets.Bind(*texture, unit);
  return true;
}

void ItemPainter::SetState(const DrawList::Entry& entry) const {
  const Material& material = *entry.item.material;
  SetSwitch(GL_CULL_FACE, !material.doubleSided);
  // Mirroring turns the winding round. A mirrored item in a mirrored pass is turned twice, which
  // makes clockwise the front again.
  glFrontFace(entry.isMirrored == _pass->isMirrored ? GL_CW : GL_CCW);
  SetSwitch(GL_DEPTH_TEST, material.depthTest);
  // See-through items are still hidden by nearer things, but leave no depth that would hide what
  // is drawn after them.
  glDepthMask(!material.IsTransparent());
  SetSwitch(GL_BLEND, material.IsTransparent());
  // Alpha has factors of its own so that coverage builds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
  // 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
  if (entry.item.scissor && !_pass->isShadow) {
    SetScissor(*entry.item.scissor);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
}

// Comes after the opaque items, whose depth keeps the sky off the pixels they cover.
void ItemPainter::PaintSky(const Sky& sky) {
  _shaders.Use({.name = "sky", .clouds = sky.clouds > 0 && Quality::Current().clouds, .stars = sky.stars > 0});
  for (const GLenum capability : {GL_CULL_FACE, GL_BLEND, GL_SCISSOR_TEST}) glDisable(capability);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  // No vertex data is bound: the shader has to place the three corners itself.
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++cost.drawCalls;
}

}  // namespace engine
