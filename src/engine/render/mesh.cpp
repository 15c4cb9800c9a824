/*
 * Keeps a triangle mesh consistent as its lists are written, loaded, merged or relit. Writers
 * change the public lists and then mark a change, which draws a new number from one counter;
 * bounds and soundness are worked out again only when that number differs from the one last
 * measured. Code that follows indices into the vertex lists asks `IsSound` first, so a change has
 * to be marked before that question or the answer is a stale one.
 */
#include "engine/render/mesh.h"

#include <atomic>

#include "engine/object/describe.h"
#include "engine/object/static.h"
#include "engine/object/world.h"
#include "engine/render/mesh_shapes.h"

namespace engine {

ZV_DESCRIBE(Submesh, "") { ZV_FIELDS(firstIndex, indexCount); }
ZV_DESCRIBE(MeshPart, "") { ZV_FIELDS(name, firstIndex, indexCount); }
ZV_DESCRIBE(BoneWeight, "") { ZV_FIELDS(bones, weights); }
ZV_DESCRIBE(BlendShape, "") { ZV_FIELDS(name, positions, normals); }

ZV_DESCRIBE(Mesh, "") {
  describe.LoadedFrom("meshes");
  ZV_FIELDS(_shape, positions, normals, uvs, secondUvs, tangents, colors, secondColors, indices, submeshes, parts,
            boneWeights, bindPoses, blendShapes);
}

namespace {

Static<OrderedMap<MeshShape, Ref<Mesh>>> s_builtins;

template <class T>
T ItemOr(const List<T>& list, int index, const T& fallback) {
  return list.HasIndex(index) ? list[index] : fallback;
}

}  // namespace

// The counter is shared by all meshes and atomic, so meshes made on different threads still get
// different numbers. The first is 1, which leaves 0 to mean "not measured yet" in
// `_measuredVersion`.
uint32_t Mesh::NextVersion() {
  static std::atomic<uint32_t> s_last{0};
  return ++s_last;
}

// Built on the first request and handed out again after that, so a write to it would show wherever
// the shape is used.
Ref<Mesh> Mesh::Builtin(MeshShape shape) {
  Ref<Mesh>& mesh = (*s_builtins)[shape];
  if (!mesh) {
    mesh = MakeAsset<Mesh>();
    mesh->SetName(std::string(EnumName(shape)));
    BuildShape(shape, *mesh);
  }
  return mesh;
}

void Mesh::Loaded(Reader& reader) {
  // A named shape replaces whatever lists were read beside it.
  if (_shape) BuildShape(*_shape, *this);
  // The lists were filled without marking a change, so this must come before `IsSound`, which
  // could otherwise answer from an older measurement.
  Changed();
  if (!IsSound()) reader.Problem("an index names no vertex");
  if (normals.IsEmpty()) RecalculateNormals();
}

void Mesh::Clear() {
  positions.Clear();
  normals.Clear();
  uvs.Clear();
  secondUvs.Clear();
  tangents.Clear();
  colors.Clear();
  secondColors.Clear();
  indices.Clear();
  submeshes.Clear();
  parts.Clear();
  boneWeights.Clear();
  bindPoses.Clear();
  blendShapes.Clear();
  Changed();
}

Submesh Mesh::GetSubmesh(int index) const {
  if (submeshes.IsEmpty() && index == 0) return {0, indices.Count()};
  if (!submeshes.HasIndex(index)) return {};
  // The start is cut first and the count then to what remains: with 36 indices, a run of 12 from
  // 30 becomes 6 from 30.
  const int first = Clamp(submeshes[index].firstIndex, 0, indices.Count());
  return {first, Clamp(submeshes[index].indexCount, 0, indices.Count() - first)};
}

int Mesh::FindBlendShape(std::string_view name) const {
  return blendShapes.IndexWhere([&](const BlendShape& shape) { return shape.name == name; });
}

const Bounds& Mesh::GetBounds() const {
  Measure();
  return _bounds;
}

bool Mesh::IsSound() const {
  Measure();
  return _isSound;
}

// Finds bounds and soundness in one pass and caches both under the current version. A mesh without
// vertices gets default bounds rather than the infinite ones the loop starts from, and one without
// indices counts as sound.
void Mesh::Measure() const {
  if (_measuredVersion == _version) return;
  _measuredVersion = _version;
  Vec3 min(kInfinity);
  Vec3 max(-kInfinity);
  for (const Vec3& position : std::span(positions.Data(), positions.Count())) {
    min = glm::min(min, position);
    max = glm::max(max, position);
  }
  _bounds = positions.IsEmpty() ? Bounds{} : Bounds::FromMinMax(min, max);
  _isSound = std::ranges::all_of(std::span(indices.Data(), indices.Count()),
                                 [&](int index) { return positions.HasIndex(index); });
}

void Mesh::AddQuad(int a, int b, int c, int d) {
  for (const int index : {a, b, c, a, c, d}) indices.Add(index);
}

// Copies just the vertices that the submesh uses. The lists in use here are first padded to the
// vertex count, so that what is added next lands at the same index in each.
void Mesh::Append(const Mesh& other, int submesh, const Mat4& matrix, const Vec4& tint) {
  if (!other.IsSound()) return;
  normals.Resize(VertexCount());
  uvs.Resize(VertexCount());
  while (colors.Count() < VertexCount()) colors.Add(Vec4(1));
  const bool hasSecondColors = !secondColors.IsEmpty() || !other.secondColors.IsEmpty();
  while (hasSecondColors && secondColors.Count() < VertexCount()) secondColors.Add(Vec4(1));
  // The optional lists stay empty unless one of the two meshes has them.
  const bool hasSecondUvs = !secondUvs.IsEmpty() || !other.secondUvs.IsEmpty();
  secondUvs.Resize(hasSecondUvs ? VertexCount() : 0);
  const bool hasTangents = !tangents.IsEmpty() || !other.tangents.IsEmpty();
  while (hasTangents && tangents.Count() < VertexCount()) tangents.Add(Vec4(kRight, 1));

  const glm::mat3 normalMatrix = NormalMatrix(matrix);
  // Maps a vertex of `other` to its copy here, with -1 for none yet, so triangles that shared a
  // vertex still share it.
  std::vector<int> copies(other.VertexCount(), -1);
  const auto copyOf = [&](int vertex) {
    if (copies[vertex] >= 0) return copies[vertex];
    positions.Add(Vec3(matrix * Vec4(other.positions[vertex], 1)));
    normals.Add(Normalized(normalMatrix * ItemOr(other.normals, vertex, kUp)));
    uvs.Add(ItemOr(other.uvs, vertex, Vec2()));
    colors.Add(ItemOr(other.colors, vertex, Vec4(1)) * tint);
    if (hasSecondColors) secondColors.Add(ItemOr(other.secondColors, vertex, Vec4(1)) * tint);
    if (hasSecondUvs) secondUvs.Add(ItemOr(other.secondUvs, vertex, Vec2()));
    if (hasTangents) {
      const Vec4 tangent = ItemOr(other.tangents, vertex, Vec4(kRight, 1));
      // A tangent lies along the surface and so goes through the matrix itself, unlike the normal.
      const Vec3 along = glm::mat3(matrix) * Vec3(tangent);
      // A mirroring matrix turns the third axis over with the triangles.
      tangents.Add(Vec4(LengthSquared(along) > 0 ? Normalized(along) : kRight,
                        glm::determinant(glm::mat3(matrix)) < 0 ? -tangent.w : tangent.w));
    }
    return copies[vertex] = VertexCount() - 1;
  };

  // A negative determinant, as from a scale of (-1, 1, 1), turns triangles inside out. Taking the
  // corners as 0, 2, 1 keeps their fronts clockwise.
  const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
  const Submesh run = other.GetSubmesh(submesh);
  // Indices left over after the last whole triangle are dropped: a run of 8 gives two triangles.
  for (int at = run.firstIndex; at + 2 < run.firstIndex + run.indexCount; at += 3) {
    for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) indices.Add(copyOf(other.indices[at + corner]));
  }
  Changed();
}

void Mesh::RecalculateNormals() {
  // Only vertices are written: a ring of marks relit every frame keeps its indices on the card.
  VerticesChanged();
  if (!IsSound()) return;
  // Emptied first so that the sums below do not build on the old normals.
  normals.Clear();
  normals.Resize(VertexCount());
  for (int at = 0; at + 2 < indices.Count(); at += 3) {
    const Vec3& first = positions[indices[at]];
    // The cross product is twice as long as the triangle's area, so larger triangles weigh more:
    // legs of 2 and 3 at a right angle count six times as much as legs of 1 and 1.
    const Vec3 area = Cross(positions[indices[at + 1]] - first, positions[indices[at + 2]] - first);
    for (int corner = 0; corner < 3; ++corner) normals[indices[at + corner]] += area;
  }
  // The sums of small triangles are too short for Normalized.
  for (Vec3& normal : normals) normal = LengthSquared(normal) > 0 ? normal / Length(normal) : kUp;
}

// Computes the inverse transpose from cofactors. A scale of (2, 1, 1) gives (0.5, 1, 1), which
// keeps normals upright on stretched slopes. When the matrix flattens space the determinant is 0,
// and the undivided cofactors still give the direction across the flattened plane.
glm::mat3 NormalMatrix(const Mat4& matrix) {
  const Vec3 x(matrix[0]);
  const Vec3 y(matrix[1]);
  const Vec3 z(matrix[2]);
  const glm::mat3 cofactors(Cross(y, z), Cross(z, x), Cross(x, y));
  const float determinant = Dot(x, cofactors[0]);
  return determinant == 0 ? cofactors : cofactors / determinant;
}

}  // namespace engine
