/*
 * Builds an engine mesh from the triangle primitives of a glTF mesh, and binds it to a skin.
 * `ReadGltfMesh` names the blend shapes and then runs one `PrimitiveReader` after another, each
 * appending its vertices and one submesh. The vertex lists run parallel to the positions, so an
 * optional one is either empty or padded to the vertex count. On the way x is negated and the
 * triangles are turned round to match. `ReadGltfSkin` comes after that, since it checks the bone
 * numbers already in the mesh.
 */
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

#include "engine/content/gltf/gltf_parts.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

using Attributes = std::map<std::string, int>;

/// Adds one primitive to the end of a mesh.
class PrimitiveReader {
 public:
  PrimitiveReader(const GltfFile& file, const tinygltf::Primitive& source, Mesh& mesh)
      : _file(file), _source(source), _mesh(mesh), _first(mesh.VertexCount()) {}

  // The order matters. Positions set the vertex count that the other steps go by, and `ReadParts`
  // and `ReadNormals` use the submesh that `ReadTriangles` adds.
  void Read() {
    for (const Vec4& position : _file.Vectors(_source.attributes.at("POSITION"), 3)) {
      _mesh.positions.Add(MirrorPoint(position));
    }
    ReadTriangles();
    ReadParts();
    ReadNormals();
    // glTF counts v from the top of the image, so 0.25 becomes 0.75.
    Append(_mesh.uvs, Attribute(_source.attributes, "TEXCOORD_0", 2), [](Vec4 uv) { return Vec2(uv.x, 1 - uv.y); });
    Append(_mesh.secondUvs, Attribute(_source.attributes, "TEXCOORD_1", 2),
           [](Vec4 uv) { return Vec2(uv.x, 1 - uv.y); });
    // Mirrored like the points, which turns the third axis over.
    Append(
        _mesh.tangents, Attribute(_source.attributes, "TANGENT", 4),
        [](Vec4 tangent) { return Vec4(MirrorPoint(tangent), -tangent.w); }, Vec4(kRight, 1));
    Append(_mesh.colors, Attribute(_source.attributes, "COLOR_0", 3), std::identity(), Vec4(1));
    Append(_mesh.secondColors, Attribute(_source.attributes, "COLOR_1", 3), std::identity(), Vec4(1));
    ReadBoneWeights();
    for (int index = 0; index < _mesh.blendShapes.Count(); ++index) ReadBlendShape(index);
  }

 private:
  int Count() const { return _mesh.VertexCount() - _first; }

  /// Empty when the primitive lacks it.
  std::vector<Vec4> Attribute(const Attributes& attributes, const std::string& name, int width) const {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return {};
    std::vector<Vec4> values = _file.Vectors(found->second, width);
    // `Append` would pad a short list without a word, and a long one would shift the data of later
    // primitives.
    if (std::ssize(values) != Count()) throw GltfError("{} and POSITION differ in count", name);
    return values;
  }

  /// A list stays empty until a primitive has data for it; from then on `filler` stands in where one has none.
  template <class T, class Convert>
  void Append(List<T>& list, const std::vector<Vec4>& values, Convert convert, T filler = {}) {
    // Say the first primitive has 4 vertices and no data, and the second has 3 with data. The
    // first call returns here; the second adds 4 fillers, then its 3 values.
    if (values.empty() && list.IsEmpty()) return;
    while (list.Count() < _first) list.Add(filler);
    for (const Vec4& value : values) list.Add(convert(value));
    while (list.Count() < _mesh.VertexCount()) list.Add(filler);
  }

  std::vector<int> ReadCorners() const {
    std::vector<int> corners;
    if (_source.indices < 0) {
      corners.resize(Count());
      std::iota(corners.begin(), corners.end(), _first);
      return corners;
    }
    for (const float index : _file.Numbers(_source.indices, 1)) {
      // Checked before `_first` is added, as a number too large could otherwise land on another
      // primitive's vertex.
      if (index < 0 || index >= static_cast<float>(Count())) throw GltfError("index {} is out of range", index);
      corners.push_back(_first + static_cast<int>(index));
    }
    return corners;
  }

  void ReadTriangles() {
    const std::vector<int> corners = ReadCorners();
    const bool isFan = _source.mode == TINYGLTF_MODE_TRIANGLE_FAN;
    const bool isStrip = _source.mode == TINYGLTF_MODE_TRIANGLE_STRIP;
    const int firstIndex = _mesh.indices.Count();
    // Corners left over are dropped: a list of 7 gives 2 triangles, and a strip of 5 gives 3.
    for (size_t at = 0; at + 2 < corners.size(); at += isFan || isStrip ? 1 : 3) {
      // Mirroring turns a triangle inside out, and every other one of a strip is so already.
      const size_t odd = isStrip ? at % 2 : 0;
      // At 0 a list takes corners 0, 2, 1. At 1 a strip takes 1, 2, 3 and a fan 0, 3, 2.
      for (const size_t corner : {isFan ? 0 : at, at + 2 - odd, at + 1 + odd}) _mesh.indices.Add(corners[corner]);
    }
    _mesh.submeshes.Add({firstIndex, _mesh.indices.Count() - firstIndex});
  }

  /// The primitive's `extras` may name runs of its triangles, by their first index and count within it.
  void ReadParts() {
    // Parts count in the triangle list just written, not in the file's indices: a strip of 5
    // corners has 9 entries there. In a submesh that starts at 30, a `first` of 6 is stored as 36.
    const Submesh read = _mesh.submeshes.Last();
    for (const tinygltf::Value& part : ItemsOf(Member(_source.extras, "parts"))) {
      const tinygltf::Value& name = Member(part, "name");
      const tinygltf::Value& first = Member(part, "first");
      const tinygltf::Value& count = Member(part, "count");
      if (!name.IsString() || !first.IsInt() || !count.IsInt()) throw GltfError("a part wants a name, first and count");
      const int from = first.GetNumberAsInt();
      const int length = count.GetNumberAsInt();
      if (from < 0 || length < 0 || from % 3 != 0 || length % 3 != 0 || from + length > read.indexCount) {
        throw GltfError("part {} is not whole triangles of its primitive", name.Get<std::string>());
      }
      _mesh.parts.Add({name.Get<std::string>(), read.firstIndex + from, length});
    }
  }

  void ReadNormals() {
    const std::vector<Vec4> normals = Attribute(_source.attributes, "NORMAL", 3);
    _mesh.normals.Resize(_mesh.VertexCount());
    for (size_t index = 0; index < normals.size(); ++index) _mesh.normals[_first + index] = MirrorPoint(normals[index]);
    if (normals.empty()) SumFaceNormals();
    for (int vertex = _first; vertex < _mesh.VertexCount(); ++vertex) {
      const Vec3 normal = _mesh.normals[vertex];
      // Sums that cancel out, or a stored zero, have no length to divide by, so such a vertex
      // points up.
      _mesh.normals[vertex] = LengthSquared(normal) > 0 ? normal / Length(normal) : kUp;
    }
  }

  void SumFaceNormals() {
    for (int at = _mesh.submeshes.Last().firstIndex; at < _mesh.indices.Count(); at += 3) {
      const auto corner = [&](int offset) { return _mesh.positions[_mesh.indices[at + offset]]; };
      // Left at its full length, which is twice the triangle's area, so large faces weigh more in
      // the sum.
      const Vec3 normal = Cross(corner(1) - corner(0), corner(2) - corner(0));
      for (int offset = 0; offset < 3; ++offset) _mesh.normals[_mesh.indices[at + offset]] += normal;
    }
  }

  void ReadBoneWeights() {
    const std::vector<Vec4> joints = Attribute(_source.attributes, "JOINTS_0", 4);
    const std::vector<Vec4> weights = Attribute(_source.attributes, "WEIGHTS_0", 4);
    if (joints.size() != weights.size()) throw GltfError("JOINTS_0 and WEIGHTS_0 come only together");
    const BoneWeight onFirstBone{.weights = {1}};
    // Each call moves on to the next joint, so `convert` must run once for each weight and in
    // order, as it does in `Append`.
    auto convert = [&, joint = joints.begin()](Vec4 shares) mutable {
      const Vec4 bones = *joint++;
      const float total = shares.x + shares.y + shares.z + shares.w;
      BoneWeight weight = onFirstBone;
      // Shares are scaled to sum to 1: (2, 1, 1, 0) gives 0.5, 0.25, 0.25, 0. A total of 0 leaves
      // the vertex on the first bone.
      for (int slot = 0; slot < 4 && total > 0; ++slot) {
        // A slot without a share gets bone 0, so that a stray number there does not fail the check
        // in `ReadGltfSkin`.
        weight.bones[slot] = shares[slot] != 0 ? RoundToInt(bones[slot]) : 0;
        weight.weights[slot] = shares[slot] / total;
      }
      return weight;
    };
    Append(_mesh.boneWeights, weights, convert, onFirstBone);
  }

  void ReadBlendShape(int index) {
    BlendShape& shape = _mesh.blendShapes[index];
    const Attributes target = index < std::ssize(_source.targets) ? _source.targets[index] : Attributes();
    Append(shape.positions, Attribute(target, "POSITION", 3), MirrorPoint);
    Append(shape.normals, Attribute(target, "NORMAL", 3), MirrorPoint);
    // Keeps the offsets as long as the vertices even when no primitive has had data for them; the
    // normals may stay empty.
    shape.positions.Resize(_mesh.VertexCount());
  }

  const GltfFile& _file;
  const tinygltf::Primitive& _source;
  Mesh& _mesh;
  int _first;  ///< The primitive's first vertex in the mesh.
};

}  // namespace

std::string BlendShapeName(const tinygltf::Mesh& mesh, size_t target) {
  const auto names = ItemsOf(Member(mesh.extras, "targetNames"));
  return target < names.size() ? names[target].Get<std::string>() : std::to_string(target);
}

std::vector<int> ReadGltfMesh(const GltfFile& file, const tinygltf::Mesh& source, Mesh& mesh) {
  // The first primitive settles how many shapes there are; a later one with fewer targets gets
  // zero offsets.
  const size_t shapeCount = source.primitives.empty() ? 0 : source.primitives.front().targets.size();
  for (size_t shape = 0; shape < shapeCount; ++shape) mesh.blendShapes.Add({BlendShapeName(source, shape)});

  std::vector<int> materials;
  for (const tinygltf::Primitive& primitive : source.primitives) {
    // Skipping also leaves out the material, so that the answer stays in step with the submeshes.
    if (primitive.mode < TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) continue;
    PrimitiveReader(file, primitive, mesh).Read();
    materials.push_back(primitive.material);
  }
  mesh.Changed();
  return materials;
}

void ReadGltfSkin(const GltfFile& file, const tinygltf::Skin& skin, Mesh& mesh) {
  constexpr int kMatrixSize = 16;
  const bool hasMatrices = skin.inverseBindMatrices >= 0;
  const auto numbers = hasMatrices ? file.Numbers(skin.inverseBindMatrices, kMatrixSize) : std::vector<float>();
  if (hasMatrices && numbers.size() < skin.joints.size() * kMatrixSize) throw GltfError("a joint has no bind matrix");

  mesh.bindPoses.Clear();
  for (size_t joint = 0; joint < skin.joints.size(); ++joint) {
    mesh.bindPoses.Add(hasMatrices ? MirrorMatrix(glm::make_mat4(&numbers[joint * kMatrixSize])) : Mat4(1));
  }
  for (const BoneWeight& weight : mesh.boneWeights) {
    for (const int bone : weight.bones) ItemAt(skin.joints, bone, "joint");
  }
  mesh.Changed();
}

}  // namespace engine
