#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/gl/render_target.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

/// The places of a vertex's data in the shaders.
enum Attribute : GLuint {
  kPositionAttribute,
  kNormalAttribute,
  kUvAttribute,
  kColorAttribute,
  kInstanceAttributes,
  kSecondColorAttribute = kInstanceAttributes + 4,  ///< After the four numbers of each instance.
};

/// The graphics card's copies of meshes and textures, made when first drawn and renewed when the originals change.
class GpuAssets {
 public:
  /// What changes from one instance to the next takes this many attributes of four numbers.
  static constexpr GLuint kInstanceAttributeCount = 4;

  /// `cheapFiltering` spares a software renderer the blending of two mipmaps.
  explicit GpuAssets(bool cheapFiltering) : _cheapFiltering(cheapFiltering) {}

  void Bind(const Mesh& mesh);
  void Bind(const Texture& texture, GLuint unit);
  RenderTarget& TargetOf(const RenderTexture& texture);
  /// Drops the copies of what has been destroyed.
  void Sweep();

 private:
  struct GpuMesh {
    GlVertexArray array;
    GlBuffer vertices;
    GlBuffer indices;
    GlBuffer secondColors;  ///< Only for a mesh that has them: most do not.
    uint32_t version = 0;
    uint32_t shapeVersion = 0;
    int vertexCount = 0;  ///< As uploaded.
    int indexCount = 0;
  };

  struct GpuTexture {
    GlTexture name;
    uint32_t version = 0;
    std::array<bool, 3> sampling{};
  };

  void Upload(const Mesh& mesh, GpuMesh& copy);
  void Upload(const Texture& texture);

  bool _cheapFiltering;
  std::unordered_map<Ref<const Mesh>, GpuMesh> _meshes;
  std::unordered_map<Ref<const Texture>, GpuTexture> _textures;
  std::unordered_map<Ref<const Texture>, std::optional<RenderTarget>> _targets;
};

}  // namespace engine
