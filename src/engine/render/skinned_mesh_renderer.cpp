/*
 * Bends a mesh on the processor by blend shapes and bones, and hands it out already placed in the
 * world. Collect picks the mesh for the view's distance, compares the bones' pose stamps, then the
 * full pose, and calls Bend only if that differs too. Bounds take another path: MeasureBones boxes
 * the vertices that each bone moves, and WorldBounds places those boxes by the bones. Each path
 * stores its result together with the stamps it was made from, and the two must be renewed
 * together.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/object/describe.h"
#include "engine/render/camera.h"

namespace engine {

ZV_DESCRIBE(DetailLevel, "") {
  ZV_FIELDS_IN(kLengths, distance);
  ZV_FIELDS(mesh);
}
ZV_DESCRIBE(SkinnedMeshRenderer, "") {
  ZV_FIELDS(bones, rootBone, localBounds, levels, hiddenParts, drawDistance, _blendShapeWeights);
}

namespace {

constexpr float kFullWeight = 100;
// The field of view that the distances of the levels are given for.
constexpr float kLevelsFieldOfView = 60;

// Both are needed: bind poses, and one weight entry for each vertex. A mesh that lacks either
// moves as a whole with the renderer's object.
bool IsSkinned(const Mesh& mesh) { return !mesh.bindPoses.IsEmpty() && mesh.boneWeights.Count() == mesh.VertexCount(); }

void AddScaled(List<Vec3>& values, const List<Vec3>& changes, float share) {
  // A list of another length, such as an empty one, is passed over whole, so no index runs past
  // its end.
  if (changes.Count() != values.Count()) return;
  for (int vertex = 0; vertex < values.Count(); ++vertex) values[vertex] += changes[vertex] * share;
}

// A vertex with weights 0.75 and 0.25 gets three quarters of one bone's matrix plus a quarter of
// the other's. The sum is not divided by the total, so the weights are expected to add up to 1.
Mat4 BlendBones(const std::vector<Mat4>& skin, const BoneWeight& influence) {
  Mat4 blended(0);
  for (size_t slot = 0; slot < influence.bones.size(); ++slot) {
    const size_t bone = influence.bones[slot];
    if (influence.weights[slot] > 0 && bone < skin.size()) blended += skin[bone] * influence.weights[slot];
  }
  return blended;
}

/// Which object, and how often its pose has changed: while that stays, so does where it is.
std::pair<const SceneObject*, uint32_t> PoseStamp(const SceneObject& object) { return {&object, object.PoseVersion()}; }

// The first box is taken as it is; growing from a default box would draw in a place that nothing
// occupies.
void Include(std::optional<Bounds>& bounds, const Bounds& more) {
  if (!bounds) bounds = more;
  bounds->Encapsulate(more);
}

// The indices of every submesh but those of hidden parts, so that each submesh keeps its material. A part is left out
// by whole triangles.
void CopyShownIndices(const Mesh& mesh, const List<std::string>& hiddenParts, Mesh& bent) {
  bent.indices = mesh.indices;
  bent.submeshes = mesh.submeshes;
  if (hiddenParts.IsEmpty() || mesh.parts.IsEmpty()) return;
  std::vector<bool> hidden(mesh.indices.Count(), false);
  for (const MeshPart& part : mesh.parts) {
    if (!hiddenParts.Contains(part.name)) continue;
    // Both ends are clamped so that the fill stays inside the list: of 300 indices, a part that
    // starts at 290 and claims 30 hides 290 to 299.
    const int first = Clamp(part.firstIndex, 0, mesh.indices.Count());
    const int end = first + Clamp(part.indexCount, 0, mesh.indices.Count() - first);
    std::fill(hidden.begin() + first, hidden.begin() + end, true);
  }
  bent.indices.Clear();
  bent.submeshes.Clear();
  for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh) {
    const Submesh run = mesh.GetSubmesh(submesh);
    const int first = bent.indices.Count();
    for (int at = run.firstIndex; at + 2 < run.firstIndex + run.indexCount; at += 3) {
      // The triangle's first index decides for all three corners.
      if (hidden[at]) continue;
      for (int corner = 0; corner < 3; ++corner) bent.indices.Add(mesh.indices[at + corner]);
    }
    // A submesh that is wholly hidden is still added, with a count of 0. That keeps the numbers of
    // the later ones, and so their materials; CollectMesh skips the empty run.
    bent.submeshes.Add({first, bent.indices.Count() - first});
  }
}

}  // namespace

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
  return _blendShapeWeights.HasIndex(index) ? _blendShapeWeights[index] : 0;
}

float SkinnedMeshRenderer::BlendShapeWeight(std::string_view name) const {
  return SharedMesh() ? BlendShapeWeight(SharedMesh()->FindBlendShape(name)) : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  // One such weight would take every vertex of the mesh with it.
  if (!IsFinite(weight)) RaiseFault("a blend shape weight of " + Owner()->Label() + " is not a number");
  // An index without a shape stops here, before it could make the list grow.
  if (!SharedMesh() || !SharedMesh()->blendShapes.HasIndex(index)) return;
  // The list reaches only as far as the highest index written; BlendShapeWeight reads anything
  // beyond it as 0.
  if (index >= _blendShapeWeights.Count()) _blendShapeWeights.Resize(index + 1);
  _blendShapeWeights[index] = weight;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view name, float weight) {
  if (SharedMesh()) SetBlendShapeWeight(SharedMesh()->FindBlendShape(name), weight);
}

// Clamping the angle keeps its tangent above zero and finite, so the division holds for any finite
// opening.
float SkinnedMeshRenderer::LevelDistance(const Vec3& eye, float fieldOfView) const {
  // A narrower view makes things look nearer, by as much as it magnifies them.
  const float magnified = std::tan(Radians(kLevelsFieldOfView / 2)) / std::tan(Radians(Clamp(fieldOfView, 1, 179) / 2));
  // Through 30 degrees the factor is 0.577 / 0.268, about 2.15, so an eye 20 metres away measures
  // about 9.3.
  return Length(eye - Owner()->Position()) / magnified;
}

bool SkinnedMeshRenderer::IsDrawnBy(const Camera& camera) const {
  if (drawDistance <= 0) return true;
  const Ref<SceneObject> eye = camera.Owner();
  // An orthographic picture does not shrink things with distance, so the limit is not applied to
  // it.
  return camera.orthographic || LevelDistance(eye->Position(), camera.VerticalOpening()) < drawDistance;
}

Ref<Mesh> SkinnedMeshRenderer::MeshSeenFrom(const Vec3& eye, float fieldOfView) const {
  const float distance = LevelDistance(eye, fieldOfView);
  Ref<Mesh> drawn = SharedMesh();
  // The last level that fits wins, which is why they must run from near to far. With levels at 10
  // and 30, a distance of 5 draws the shared mesh, 12 the first level and 40 the second. A level
  // without a mesh leaves the choice as it was.
  for (const DetailLevel& level : levels) {
    if (distance >= level.distance && level.mesh) drawn = level.mesh;
  }
  return drawn;
}

SkinnedMeshRenderer::Pose SkinnedMeshRenderer::CurrentPose(const Ref<Mesh>& drawn) const {
  const Mesh& mesh = *drawn;
  Pose pose{drawn, mesh.Version(), {}, _blendShapeWeights, hiddenParts};
  // Every entry starts as the object's own matrix, so vertices of a missing bone follow the object
  // unbent. A mesh without skinning needs just one entry.
  pose.skin.assign(IsSkinned(mesh) ? mesh.bindPoses.Count() : 1, Owner()->LocalToWorld());
  if (!IsSkinned(mesh)) return pose;
  for (int bone = 0; bone < std::min(bones.Count(), mesh.bindPoses.Count()); ++bone) {
    // Read from the right: the bind pose takes a vertex from the mesh's space to the bone's, and
    // the bone's matrix takes it on to the world.
    if (bones[bone]) pose.skin[bone] = bones[bone]->LocalToWorld() * mesh.bindPoses[bone];
  }
  return pose;
}

void SkinnedMeshRenderer::Bend(const Pose& pose, Mesh& bent) {
  const Mesh& mesh = *pose.mesh;
  bent.positions = mesh.positions;
  bent.normals = mesh.normals;
  // A mesh may come without normals; the loops below index one for each vertex.
  bent.normals.Resize(mesh.VertexCount());
  bent.uvs = mesh.uvs;
  bent.secondUvs = mesh.secondUvs;
  bent.colors = mesh.colors;
  bent.secondColors = mesh.secondColors;
  CopyShownIndices(mesh, pose.hiddenParts, bent);

  // Shapes are added before the bones act, because their changes are given in the mesh's space. A
  // level with fewer shapes, or none, uses only the weights that it has shapes for.
  for (int shape = 0; shape < std::min(pose.weights.Count(), mesh.blendShapes.Count()); ++shape) {
    // A weight of 50 gives 0.5, and one of 150 is held at 1.
    const float share = Clamp01(pose.weights[shape] / kFullWeight);
    if (share == 0) continue;
    AddScaled(bent.positions, mesh.blendShapes[shape].positions, share);
    AddScaled(bent.normals, mesh.blendShapes[shape].normals, share);
  }
  const bool isSkinned = IsSkinned(mesh);
  for (int vertex = 0; vertex < mesh.VertexCount(); ++vertex) {
    const Mat4 matrix = isSkinned ? BlendBones(pose.skin, mesh.boneWeights[vertex]) : pose.skin.front();
    bent.positions[vertex] = Vec3(matrix * Vec4(bent.positions[vertex], 1));
    // The 0 leaves out the matrix's translation, since a normal is a direction. Its length is not
    // restored here.
    bent.normals[vertex] = Vec3(matrix * Vec4(bent.normals[vertex], 0));
  }
  bent.Changed();
}

void SkinnedMeshRenderer::Bake(Mesh& baked) const {
  if (!SharedMesh()) return baked.Clear();
  Pose pose = CurrentPose(SharedMesh());
  const Mat4 worldToLocal = glm::inverse(Owner()->LocalToWorld());
  // The pose leads to the world; putting the inverse in front makes the same Bend write in the
  // object's space.
  for (Mat4& matrix : pose.skin) matrix = worldToLocal * matrix;
  Bend(pose, baked);
  // Blend shapes, mixed bones and scale all change a normal's length, so the baked ones are
  // brought back to unit length.
  for (Vec3& normal : baked.normals) normal = Normalized(normal);
}

const SceneObject& SkinnedMeshRenderer::BoneObject(int bone) const {
  return bones.HasIndex(bone) && bones[bone] ? *bones[bone] : *Owner();
}

void SkinnedMeshRenderer::TakeStamps(const Mesh& mesh, std::vector<Stamp>& stamps) const {
  stamps.clear();
  // Without skinning the loop does not run, and the object's own stamp is the only one.
  for (int bone = 0; IsSkinned(mesh) && bone < mesh.bindPoses.Count(); ++bone)
    stamps.push_back(PoseStamp(BoneObject(bone)));
  stamps.push_back(PoseStamp(*Owner()));
}

bool SkinnedMeshRenderer::HasStamps(const Mesh& mesh, const std::vector<Stamp>& stamps) const {
  const int count = IsSkinned(mesh) ? mesh.bindPoses.Count() : 0;
  // Three bind poses make four stamps. The size is compared first, so that an empty list never
  // reaches back() and the loop stays in range.
  if (stamps.size() != static_cast<size_t>(count) + 1 || stamps.back() != PoseStamp(*Owner())) return false;
  for (int bone = 0; bone < count; ++bone) {
    if (stamps[bone] != PoseStamp(BoneObject(bone))) return false;
  }
  return true;
}

// Expects a skinned mesh, as it reads a weight entry for every vertex; WorldBounds checks that
// before calling.
void SkinnedMeshRenderer::MeasureBones(const Mesh& mesh) const {
  const std::pair measured(SharedMesh(), mesh.Version());
  if (_measured == measured) return;
  _measured = measured;
  _boneBounds.assign(mesh.bindPoses.Count(), std::nullopt);
  for (int vertex = 0; vertex < mesh.VertexCount(); ++vertex) {
    // The box takes in the vertex at rest and as each shape moves it at full weight. The current
    // weights play no part, so changing one does not call for measuring again.
    Bounds reach{mesh.positions[vertex], kZero};
    for (const BlendShape& shape : mesh.blendShapes) {
      if (shape.positions.HasIndex(vertex)) reach.Encapsulate(mesh.positions[vertex] + shape.positions[vertex]);
    }
    const BoneWeight& influence = mesh.boneWeights[vertex];
    for (size_t slot = 0; slot < influence.bones.size(); ++slot) {
      const int bone = influence.bones[slot];
      if (influence.weights[slot] > 0 && mesh.bindPoses.HasIndex(bone)) Include(_boneBounds[bone], reach);
    }
  }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (localBounds.extents != kZero) return localBounds.Transformed((rootBone ? rootBone : Owner())->LocalToWorld());
  if (!SharedMesh() || !IsSkinned(*SharedMesh())) return MeshRenderer::WorldBounds();
  const Mesh& mesh = *SharedMesh();
  MeasureBones(mesh);
  // Asked of every watched skin by every view each frame: the bones' poses are read without a copy, and while none of
  // them has moved since, the bounds found then still hold.
  if (_boundsOf == _measured && HasStamps(mesh, _boundsKey)) return _bounds;
  std::optional<Bounds> all;
  for (int bone = 0; bone < static_cast<int>(_boneBounds.size()); ++bone) {
    if (!_boneBounds[bone]) continue;
    // The boxes lie in the mesh's space. A bone with an object needs its bind pose first; without
    // one the renderer's matrix places the box directly, just as CurrentPose places the vertices.
    const bool bound = bones.HasIndex(bone) && bones[bone];
    const Mat4& placed = BoneObject(bone).LocalToWorld();
    Include(all, _boneBounds[bone]->Transformed(bound ? placed * mesh.bindPoses[bone] : placed));
  }
  TakeStamps(mesh, _boundsKey);
  // Ties the stamps to one mesh and version, so that another mesh on the same bones does not pass
  // for this one.
  _boundsOf = _measured;
  // When no bone moves any vertex, a sizeless box at the object is the answer.
  _bounds = all.value_or(Bounds{Owner()->Position(), kZero});
  return _bounds;
}

// Bending on the processor is done once for all views and shadow maps, and not at all while nothing moves. A view's
// shadows are gathered from its own eye, so they show the level that it draws.
void SkinnedMeshRenderer::Collect(const DrawView& view, DrawItems& items) {
  if (!SharedMesh()) return;
  const Ref<Mesh> drawn = view.camera ? MeshSeenFrom(view.position, view.camera->VerticalOpening()) : SharedMesh();
  // While the mesh, its weights and parts, and the objects that it hangs on are as they were, so is the pose.
  const bool same = _bentPose.mesh == drawn && _bentPose.meshVersion == drawn->Version() &&
                    _bentPose.weights == _blendShapeWeights && _bentPose.hiddenParts == hiddenParts &&
                    HasStamps(*drawn, _bentKey);
  if (!same) {
    // Stamps can differ while the matrices agree, as after a move there and back. Then only the
    // stamps are renewed and the bent mesh stays.
    if (Pose pose = CurrentPose(drawn); pose != _bentPose) {
      _bentPose = std::move(pose);
      Bend(_bentPose, _bent);
    }
    TakeStamps(*drawn, _bentKey);
  }
  const size_t first = items.size();
  // The vertices are already in the world, hence the identity matrix.
  CollectMesh(_bent, Mat4(1), Tint(), items);
  // Starts at the count taken before, so that items of other renderers in the list are left alone.
  for (size_t index = first; index < items.size(); ++index) items[index].mayJoin = true;
}

}  // namespace engine
