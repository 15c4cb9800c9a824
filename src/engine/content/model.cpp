/*
 * Ties .glb and .gltf files to the kinds of object they can yield, and picks the one that a part
 * name means in a loaded model.
 */
#include "engine/content/model.h"

#include "engine/animation/animation_clip.h"
#include "engine/content/gltf/gltf_reader.h"
#include "engine/object/describe.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

ZV_DESCRIBE(Model, "engine") {
  for (const std::string_view extension : {".glb", ".gltf"}) {
    describe.LoadedFrom<Mesh, Material, AnimationClip, SceneObject>("models", extension, &ReadGltf);
  }
}

Ref<Object> Model::FindPart(std::string_view part, const Wanted& wanted) {
  if (!tree) return nullptr;
  if (wanted.Accepts(*tree)) return part.empty() ? tree : tree->Find(part);
  // An empty part takes the first asset of the wanted kind, so the order of the AddPart calls
  // decides what a bare path gives.
  for (const std::unique_ptr<Asset>& asset : _parts) {
    if (wanted.Accepts(*asset) && (part.empty() || asset->Name() == part)) return asset.get();
  }
  const Ref<SceneObject> node = tree->Find(fmt::format("**/{}", part));
  const Ref<MeshRenderer> renderer = node ? node->Get<MeshRenderer>() : nullptr;
  return renderer ? renderer->SharedMesh() : nullptr;
}

}  // namespace engine
