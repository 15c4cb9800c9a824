#include "engine/render/skinned_mesh_renderer.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(SkinnedMeshRenderer, "") { ZV_FIELDS(bones, rootBone, _blendShapeWeights); }

namespace {

constexpr float kFullWeight = 100;

bool IsSkinned(const Mesh& mesh) { return !mesh.bindPoses.IsEmpty() && mesh.boneWeights.Count() == mesh.VertexCount(); }

void AddScaled(List<Vec3>& values, const List<Vec3>& changes, float share) {
  if (changes.Count() != values.Count()) return;
  for (int vertex = 0; vertex < values.Count(); ++vertex) values[vertex] += changes[vertex] * share;
}

Mat4 BlendBones(const std::vector<Mat4>& skin, const BoneWeight& influence) {
  Mat4 blended(0);
  for (size_t slot = 0; slot < influence.bones.size(); ++slot) {
    const size_t bone = influence.bones[slot];
    if (influence.weights[slot] > 0 && bone < skin.size()) blended += skin[bone] * influence.weights[slot];
  }
  return blended;
}

void Include(std::optional<Bounds>& bounds, const Bounds& more) {
  if (!bounds) bounds = more;
  bounds->Encapsulate(more);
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
  if (!SharedMesh() || !SharedMesh()->blendShapes.HasIndex(index)) return;
  if (index >= _blendShapeWeights.Count()) _blendShapeWeights.Resize(index + 1);
  _blendShapeWeights[index] = weight;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(std::string_view name, float weight) {
  if (SharedMesh()) SetBlendShapeWeight(SharedMesh()->FindBlendShape(name), weight);
}

SkinnedMeshRenderer::Pose SkinnedMeshRenderer::CurrentPose() const {
  const Mesh& mesh = *SharedMesh();
  Pose pose{SharedMesh(), mesh.Version(), {}, _blendShapeWeights};
  pose.skin.assign(IsSkinned(mesh) ? mesh.bindPoses.Count() : 1, Owner()->LocalToWorld());
  if (!IsSkinned(mesh)) return pose;
  for (int bone = 0; bone < std::min(bones.Count(), mesh.bindPoses.Count()); ++bone) {
    if (bones[bone]) pose.skin[bone] = bones[bone]->LocalToWorld() * mesh.bindPoses[bone];
  }
  return pose;
}

void SkinnedMeshRenderer::Bend(const Pose& pose, Mesh& bent) {
  const Mesh& mesh = *pose.mesh;
  bent.positions = mesh.positions;
  bent.normals = mesh.normals;
  bent.normals.Resize(mesh.VertexCount());
  bent.uvs = mesh.uvs;
  bent.colors = mesh.colors;
  bent.indices = mesh.indices;
  bent.submeshes = mesh.submeshes;

  for (int shape = 0; shape < std::min(pose.weights.Count(), mesh.blendShapes.Count()); ++shape) {
    const float share = Clamp01(pose.weights[shape] / kFullWeight);
    if (share == 0) continue;
    AddScaled(bent.positions, mesh.blendShapes[shape].positions, share);
    AddScaled(bent.normals, mesh.blendShapes[shape].normals, share);
  }
  const bool isSkinned = IsSkinned(mesh);
  for (int vertex = 0; vertex < mesh.VertexCount(); ++vertex) {
    const Mat4 matrix = isSkinned ? BlendBones(pose.skin, mesh.boneWeights[vertex]) : pose.skin.front();
    bent.positions[vertex] = Vec3(matrix * Vec4(bent.positions[vertex], 1));
    bent.normals[vertex] = Vec3(matrix * Vec4(bent.normals[vertex], 0));
  }
  bent.Changed();
}

void SkinnedMeshRenderer::Bake(Mesh& baked) const {
  if (!SharedMesh()) return baked.Clear();
  Pose pose = CurrentPose();
  const Mat4 worldToLocal = glm::inverse(Owner()->LocalToWorld());
  for (Mat4& matrix : pose.skin) matrix = worldToLocal * matrix;
  Bend(pose, baked);
  for (Vec3& normal : baked.normals) normal = Normalized(normal);
}

void SkinnedMeshRenderer::MeasureBones(const Mesh& mesh) const {
  const std::pair measured(SharedMesh(), mesh.Version());
  if (_measured == measured) return;
  _measured = measured;
  _boneBounds.assign(mesh.bindPoses.Count(), std::nullopt);
  for (int vertex = 0; vertex < mesh.VertexCount(); ++vertex) {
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
  if (!SharedMesh() || !IsSkinned(*SharedMesh())) return MeshRenderer::WorldBounds();
  MeasureBones(*SharedMesh());
  const Pose pose = CurrentPose();
  std::optional<Bounds> all;
  for (size_t bone = 0; bone < _boneBounds.size(); ++bone) {
    if (_boneBounds[bone]) Include(all, _boneBounds[bone]->Transformed(pose.skin[bone]));
  }
  return all.value_or(Bounds{Owner()->Position(), kZero});
}

// Bending on the processor is done once for all views and shadow maps, and not at all while nothing moves.
void SkinnedMeshRenderer::Collect(const DrawView& /*view*/, DrawItems& items) {
  if (!SharedMesh()) return;
  if (Pose pose = CurrentPose(); pose != _bentPose) {
    _bentPose = std::move(pose);
    Bend(_bentPose, _bent);
  }
  CollectMesh(_bent, Mat4(1), Tint(), items);
}

}  // namespace engine
