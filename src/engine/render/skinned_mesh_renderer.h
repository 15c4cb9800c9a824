#pragma once

#include "engine/render/mesh_renderer.h"

namespace engine {

/// A thinner mesh that stands in for a skin from some distance on.
struct DetailLevel {
  ZV_STRUCT(DetailLevel);

  float distance = 0;  ///< Metres from the eye, as seen through a vertical field of view of 60 degrees.
  Ref<Mesh> mesh;      ///< Bound to the same bones, with the same blend shapes or none.
};

/// Draws a mesh bent by bones and blend shapes. Its bounds follow the bones wherever they go.
class SkinnedMeshRenderer : public MeshRenderer {
  ZV_TYPE(SkinnedMeshRenderer, MeshRenderer);

 public:
  /// From near to far. Beyond the first one's distance, that one is drawn in place of the shared mesh.
  List<DetailLevel> levels;
  /// One for each bind pose; replace them freely. What hangs on a missing one follows the renderer's object.
  List<Ref<SceneObject>> bones;
  Ref<SceneObject> rootBone;  ///< The top of the skeleton, for those who rebind it.
  /// In the space of `rootBone`, or of the renderer's object without one. While it has a size, culling takes this box
  /// in place of following the bones.
  Bounds localBounds;
  /// The names of the mesh's parts that are left out, at every level: what is covered need not be drawn.
  List<std::string> hiddenParts;
  /// Metres, measured as the levels' distances are, from which on it is not drawn at all. 0 draws it at any distance.
  float drawDistance = 0;

  // Weights run from 0 to 100. An unknown shape reads as 0 and ignores writes.

  float BlendShapeWeight(int index) const;
  float BlendShapeWeight(std::string_view name) const;
  void SetBlendShapeWeight(int index, float weight);
  void SetBlendShapeWeight(std::string_view name, float weight);

  /// Writes the mesh as it is bent now, in the space of the renderer's object.
  void Bake(Mesh& baked) const;

  /// What a view from that eye draws, through that vertical field of view.
  Ref<Mesh> MeshSeenFrom(const Vec3& eye, float fieldOfView) const;

  Bounds WorldBounds() const override;
  bool IsDrawnBy(const Camera& camera) const override;
  void Collect(const DrawView& view, DrawItems& items) override;
  bool IsBatchable() const override { return false; }

 private:
  /// All that the bent mesh depends on.
  struct Pose {
    bool operator==(const Pose&) const = default;

    Ref<Mesh> mesh;
    uint32_t meshVersion = 0;
    std::vector<Mat4> skin;  ///< From the mesh to the world, for each bone; a single one without bones.
    List<float> weights;
    List<std::string> hiddenParts;
  };

  /// An object that a bone hangs on, and its pose version then: while those stay, so do its bone's bounds and skin.
  using Stamp = std::pair<const SceneObject*, uint32_t>;

  /// Where a bone of that index hangs: on its object, or on the renderer's own when it has none.
  const SceneObject& BoneObject(int bone) const;
  /// Of each bone of the mesh, then of the renderer's own object.
  void TakeStamps(const Mesh& mesh, std::vector<Stamp>& stamps) const;
  bool HasStamps(const Mesh& mesh, const std::vector<Stamp>& stamps) const;
  /// From `eye`, as a view through that vertical field of view measures it for the levels.
  float LevelDistance(const Vec3& eye, float fieldOfView) const;
  Pose CurrentPose(const Ref<Mesh>& drawn) const;
  static void Bend(const Pose& pose, Mesh& bent);
  void MeasureBones(const Mesh& mesh) const;

  List<float> _blendShapeWeights;
  Pose _bentPose;
  Mesh _bent;
  mutable std::vector<std::optional<Bounds>> _boneBounds;  ///< Around what each bone moves, in the mesh's space.
  mutable std::pair<Ref<Mesh>, uint32_t> _measured;
  // The bounds last found, for that measure, and each bone's object and pose version then, the renderer's own last.
  mutable Bounds _bounds;
  mutable std::pair<Ref<Mesh>, uint32_t> _boundsOf;
  mutable std::vector<Stamp> _boundsKey;
  std::vector<Stamp> _bentKey;  ///< The same, for the bent mesh.
};

}  // namespace engine
