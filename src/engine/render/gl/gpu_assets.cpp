/*
 * Keeps the graphics card's copies in step with the meshes, textures and render textures they
 * stand for. Binding looks up the copy, makes it at first sight, binds it, and uploads when the
 * version it remembers differs from the original's. The uploads work on whatever is bound at that
 * moment, so binding has to come first. Copies stay until a sweep finds their originals gone.
 */
#include "engine/render/gl/gpu_assets.h"

namespace engine {
namespace {

// The layout of the interleaved vertex buffer. The defaults stand in for lists that a mesh leaves
// out: its normals then point up and its colours are white.
struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Vec2 uv;
  Vec4 color{1};
};

// A list of the wrong length does no harm: with 4 vertices and 3 normals, the fourth vertex keeps
// its default, and surplus values are ignored.
template <class T>
void Spread(const List<T>& values, T Vertex::*member, std::vector<Vertex>& vertices) {
  const size_t count = std::min<size_t>(values.Count(), vertices.size());
  for (size_t index = 0; index < count; ++index) vertices[index].*member = values.Data()[index];
}

// The bound vertex array remembers the buffer that is bound to GL_ARRAY_BUFFER during this call,
// so the right one must be bound beforehand.
void PointAt(Attribute attribute, GLint numbers, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, numbers, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

void GpuAssets::Bind(const Mesh& mesh) {
  GpuMesh& copy = _meshes[&mesh];
  // Bound before the upload, because the vertex array records the attribute pointers and the index
  // buffer that the upload sets.
  glBindVertexArray(copy.array);
  if (copy.version != mesh.Version()) Upload(mesh, copy);
}

void GpuAssets::Upload(const Mesh& mesh, GpuMesh& copy) {
  std::vector<Vertex> vertices(mesh.VertexCount());
  Spread(mesh.positions, &Vertex::position, vertices);
  Spread(mesh.normals, &Vertex::normal, vertices);
  Spread(mesh.uvs, &Vertex::uv, vertices);
  Spread(mesh.colors, &Vertex::color, vertices);

  // Version 0 marks a copy that holds nothing yet. A mesh that comes back for a second upload is
  // announced to the driver as one that changes.
  const GLenum usage = copy.version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  // Has to be worked out before the lines below overwrite the remembered values.
  const bool sameShape = copy.version != 0 && copy.shapeVersion == mesh.ShapeVersion() &&
                         copy.vertexCount == mesh.VertexCount() && copy.indexCount == mesh.indices.Count();
  copy.version = mesh.Version();
  copy.shapeVersion = mesh.ShapeVersion();
  copy.vertexCount = mesh.VertexCount();
  copy.indexCount = mesh.indices.Count();
  glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
  if (sameShape) {
    // Only the vertices moved: rewrite them in place, and leave the indices and the layout as they are.
    glBufferSubData(GL_ARRAY_BUFFER, 0, std::span(vertices).size_bytes(), vertices.data());
    if (mesh.secondColors.Count() == mesh.VertexCount() && mesh.VertexCount() > 0) {
      glBindBuffer(GL_ARRAY_BUFFER, copy.secondColors);
      glBufferSubData(GL_ARRAY_BUFFER, 0, mesh.secondColors.Count() * sizeof(Vec4), mesh.secondColors.Data());
    }
    return;
  }
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.Count() * sizeof(int), mesh.indices.Data(), usage);

  // These four read from the buffer of interleaved vertices, so they come before the second
  // colours bind a buffer of their own.
  PointAt(kPositionAttribute, 3, offsetof(Vertex, position));
  PointAt(kNormalAttribute, 3, offsetof(Vertex, normal));
  PointAt(kUvAttribute, 2, offsetof(Vertex, uv));
  PointAt(kColorAttribute, 4, offsetof(Vertex, color));
  if (mesh.secondColors.Count() == mesh.VertexCount() && mesh.VertexCount() > 0) {
    glBindBuffer(GL_ARRAY_BUFFER, copy.secondColors);
    glBufferData(GL_ARRAY_BUFFER, mesh.secondColors.Count() * sizeof(Vec4), mesh.secondColors.Data(), usage);
    glEnableVertexAttribArray(kSecondColorAttribute);
    glVertexAttribPointer(kSecondColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(Vec4), nullptr);
  } else {
    // Then the shaders read the value that the painter sets for all: white.
    glDisableVertexAttribArray(kSecondColorAttribute);
  }
  // A divisor of 1 moves these attributes on once per instance instead of once per vertex. Their
  // pointers are left to the painter, as they differ from run to run.
  for (GLuint index = 0; index < kInstanceAttributeCount; ++index) {
    glEnableVertexAttribArray(kInstanceAttributes + index);
    glVertexAttribDivisor(kInstanceAttributes + index, 1);
  }
}

void GpuAssets::Bind(const Texture& texture, GLuint unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  // A render texture has no pixels to upload. If its target is built here, that binds a texture to
  // the active unit too, which is why the unit is chosen first.
  if (const auto* drawn = dynamic_cast<const RenderTexture*>(&texture)) {
    return glBindTexture(GL_TEXTURE_2D, TargetOf(*drawn).texture);
  }
  GpuTexture& copy = _textures[&texture];
  glBindTexture(GL_TEXTURE_2D, copy.name);
  const std::array sampling{texture.smooth, texture.repeats, texture.mipmaps};
  // Changed sampling settings alone also lead to a new upload.
  if (copy.version == texture.Version() && copy.sampling == sampling) return;
  copy.version = texture.Version();
  copy.sampling = sampling;
  Upload(texture);
}

void GpuAssets::Upload(const Texture& texture) {
  const Bitmap& pixels = texture.Pixels();
  const bool alphaOnly = pixels.channels == Bitmap::kAlphaOnly;
  const size_t needed = static_cast<size_t>(pixels.width) * pixels.height * (alphaOnly ? 1 : Bitmap::kRgba);
  // Rows follow each other without padding. With OpenGL's usual alignment of 4, a one-channel row
  // of 5 pixels would be read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // With fewer bytes than the size calls for, the storage is made but left unfilled, so nothing is
  // read past the end of the bytes.
  glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, pixels.width, pixels.height, 0,
               alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.bytes.size() >= needed ? pixels.bytes.data() : nullptr);
  // A one-channel picture lies in red, and is read as white with that value for alpha. The other
  // case sets the usual order again, since the same name may have held a one-channel picture
  // before.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alphaOnly ? GL_ONE : GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alphaOnly ? GL_ONE : GL_GREEN);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alphaOnly ? GL_ONE : GL_BLUE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alphaOnly ? GL_RED : GL_ALPHA);

  const GLint enlarge = texture.smooth ? GL_LINEAR : GL_NEAREST;
  const GLint withMipmaps = _cheapFiltering ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  SetSampling(texture.mipmaps ? withMipmaps : enlarge, enlarge, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

RenderTarget& GpuAssets::TargetOf(const RenderTexture& texture) {
  std::optional<RenderTarget>& target = _targets[&texture];
  const glm::ivec2 size(texture.Width(), texture.Height());
  // A change of size or depth builds a new target, and what was drawn into the old one is lost.
  if (!target || target->size != size || target->depthBits != texture.DepthBits()) {
    target.emplace(size, 1, texture.DepthBits());
  }
  return *target;
}

void GpuAssets::Sweep() {
  // A key tests false once its original has been destroyed; erasing the entry also deletes its
  // OpenGL objects.
  const auto isGone = [](const auto& entry) { return !entry.first; };
  std::erase_if(_meshes, isGone);
  std::erase_if(_textures, isGone);
  std::erase_if(_targets, isGone);
}

}  // namespace engine
