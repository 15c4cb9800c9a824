#pragma once

#include "engine/content/gltf/gltf_file.h"
#include "engine/object/list.h"
#include "engine/object/ref.h"

// The steps of reading a glTF file. Each throws a `GltfError` for what it cannot use.

namespace engine {

class AnimationClip;
class Material;
class Mesh;
class Model;

/// In the file's order. Those that add nothing to their vertex colours are the one plain material, so that they batch.
std::vector<Ref<Material>> ReadGltfMaterials(const GltfFile& file, Model& model);

/// Fills `mesh`, and answers the index of each submesh's material, or -1. Points and lines are left out.
std::vector<int> ReadGltfMesh(const GltfFile& file, const tinygltf::Mesh& source, Mesh& mesh);
void ReadGltfSkin(const GltfFile& file, const tinygltf::Skin& skin, Mesh& mesh);
std::string BlendShapeName(const tinygltf::Mesh& mesh, size_t target);

/// `nodePaths` has the path of each node from the model's root, empty for one that is not in the scene.
void ReadGltfClip(const GltfFile& file, const tinygltf::Animation& source, std::span<const std::string> nodePaths,
                  AnimationClip& clip);

/// What a blend shape's weight is when glTF's is 1.
inline constexpr float kFullBlendShape = 100;

}  // namespace engine
