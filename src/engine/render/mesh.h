#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/bounds.h"
#include "engine/object/enum.h"
#include "engine/object/list.h"
#include "engine/object/object.h"

namespace engine {

/// The built-in meshes, all about the origin and one unit across. The cylinder is two high; the quad faces -z; the
/// plane faces up and is ten across.
ZV_ENUM(MeshShape, Cube, Sphere, Cylinder, Quad, Plane);

/// A run of a mesh's indices that is drawn with one material.
struct Submesh {
  ZV_STRUCT(Submesh);

  int firstIndex = 0;
  int indexCount = 0;
};

/// A run of a mesh's indices that a skin can leave out by name, such as the body under a garment. It lies within one
/// submesh.
struct MeshPart {
  ZV_STRUCT(MeshPart);

  std::string name;
  int firstIndex = 0;
  int indexCount = 0;
};

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeight {
  ZV_STRUCT(BoneWeight);

  std::array<int, 4> bones{};
  std::array<float, 4> weights{};
};

/// What is added to every vertex when the shape's weight is 100.
struct BlendShape {
  ZV_STRUCT(BlendShape);

  std::string name;
  List<Vec3> positions;
  List<Vec3> normals;  ///< May be empty.
};

/// Triangles. Write the lists freely, then call `Changed`.
///
/// A front face is clockwise, so that `Cross(b - a, c - a)` points out of it. Each list of vertex data is either empty
/// or as long as `positions`. Content names the built-in ones "cube", "sphere", "cylinder", "quad" and "plane".
class Mesh : public Asset, public std::enable_shared_from_this<Mesh> {
  ZV_TYPE(Mesh, Asset);

 public:
  /// The shared one, which is not for writing.
  static Ref<Mesh> Builtin(MeshShape shape);

  List<Vec3> positions;
  List<Vec3> normals;
  List<Vec2> uvs;        ///< The origin is a texture's bottom left.
  List<Vec2> secondUvs;  ///< A second texture set, such as a panel's tiling beside its border's.
  /// Along the surface, with w the side (1 or -1) on which the third axis, `Cross(normal, tangent)`, lies.
  List<Vec4> tangents;
  List<Vec4> colors;  ///< Linear, with straight alpha: see `ToLinear`. Wear, to a material that shows it.
  /// The colours of a surface whose material shows wear (`_Wear`), which reads `colors` as the wear: heavy in red and
  /// light in green, each 0 to 1.
  List<Vec4> secondColors;
  List<int> indices;
  List<Submesh> submeshes;  ///< Empty for a single one of all indices.
  List<MeshPart> parts;     ///< Several may share a name; the indices outside them are always drawn.
  List<BoneWeight> boneWeights;
  List<Mat4> bindPoses;  ///< For each bone, from the mesh's space to the bone's.
  List<BlendShape> blendShapes;

  /// Makes what was written count for bounds, picture and whoever watches `Version`.
  void Changed() { _shapeVersion = _version = NextVersion(); }
  /// `Changed` for a mesh whose lists kept their lengths and whose indices stayed as they were, such as a ring of
  /// marks rewritten in every frame: the picture then sends the vertices alone.
  void VerticesChanged() { _version = NextVersion(); }
  /// No two meshes share one, so that a copy kept for an old mesh never passes for a new one at its address.
  uint32_t Version() const { return _version; }
  /// The `Version` at the last `Changed`.
  uint32_t ShapeVersion() const { return _shapeVersion; }
  /// Empties every list but keeps its memory, and counts as a change.
  void Clear();

  int VertexCount() const { return positions.Count(); }
  int SubmeshCount() const { return submeshes.IsEmpty() ? 1 : submeshes.Count(); }
  /// Cut to the indices that exist; empty for an unknown submesh.
  Submesh GetSubmesh(int index) const;
  /// -1 when there is none of that name.
  int FindBlendShape(std::string_view name) const;
  const Bounds& GetBounds() const;
  /// Whether every index names a vertex. A mesh that fails this is not drawn.
  bool IsSound() const;

  /// Adds two triangles over four vertices that go round clockwise.
  void AddQuad(int a, int b, int c, int d);
  /// Adds one submesh of another mesh, taken through `matrix` and multiplied by the linear `tint`. Skin and blend
  /// shapes stay behind.
  void Append(const Mesh& other, int submesh, const Mat4& matrix, const Vec4& tint = Vec4(1));
  /// Gives each vertex the mean normal of the triangles that share it, and counts as a change.
  void RecalculateNormals();

  void Loaded(Reader& reader) override;
  void FieldsChanged() override { Changed(); }

 private:
  void Measure() const;

  std::optional<MeshShape> _shape;
  static uint32_t NextVersion();

  uint32_t _version = NextVersion();
  uint32_t _shapeVersion = _version;
  mutable uint32_t _measuredVersion = 0;
  mutable Bounds _bounds;
  mutable bool _isSound = true;
};

/// What takes normals where `matrix` takes points; they need normalising afterwards.
glm::mat3 NormalMatrix(const Mat4& matrix);

}  // namespace engine
