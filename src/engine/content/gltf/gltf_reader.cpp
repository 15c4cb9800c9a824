/*
 * Reads a glTF file into a new model: materials and meshes first, then the tree of nodes, the
 * renderers on those nodes, and last the clips. `ReadGltf` makes the tree's root, and
 * `ModelBuilder::Build` runs the steps, which share the objects and paths kept by node number and
 * the meshes built so far. An exception from the file or the builder ends in `ReadGltf`, which
 * reports it, destroys the tree and answers null.
 */
#include "engine/content/gltf/gltf_reader.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/content/gltf/gltf_parts.h"
#include "engine/content/model.h"
#include "engine/content/reader.h"
#include "engine/object/world.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {
namespace {

/// A name that a path can hold.
std::string NameOf(std::string name, std::string_view kind, size_t index) {
  // A slash would split a name in the paths that `AddNode` joins with `/`. `arm/left` becomes
  // `arm_left`, and an unnamed node 2 is `node2`.
  std::ranges::replace_if(
      name, [](char letter) { return letter == '/' || letter == '|' || letter == ':'; }, '_');
  return name.empty() ? fmt::format("{}{}", kind, index) : name;
}

void SetPoseFromMatrix(const std::vector<double>& numbers, SceneObject& object) {
  Mat4 stored;
  for (int column = 0; column < 4; ++column) {
    stored[column] = ToVector({numbers.begin() + column * 4, numbers.begin() + column * 4 + 4}, Vec4(0));
  }
  const Mat4 matrix = MirrorMatrix(stored);
  const Vec3 x(matrix[0]);
  const Vec3 y(matrix[1]);
  const Vec3 z(matrix[2]);
  object.SetLocalPose(Vec3(matrix[3]), LookRotation(z, y));
  // A rotation cannot hold a reflection, so it goes into the x scale: with x at (-2, 0, 0) and y
  // and z as unit axes, the triple product is -2 and x scales by -2.
  object.SetLocalScale({Length(x) * Sign(Dot(Cross(x, y), z)), Length(y), Length(z)});
}

void SetPose(const tinygltf::Node& node, SceneObject& object) {
  constexpr size_t kMatrixSize = 16;
  if (node.matrix.size() == kMatrixSize) return SetPoseFromMatrix(node.matrix, object);
  object.SetLocalPose(MirrorPoint(ToVector(node.translation, Vec4(0))),
                      MirrorRotation(ToVector(node.rotation, {0, 0, 0, 1})));
  object.SetLocalScale(ToVector(node.scale, Vec4(1)));
}

/// Fills a model from a file.
class ModelBuilder {
 public:
  ModelBuilder(const GltfFile& file, Model& model)
      : _file(file),
        _document(file.Document()),
        _model(model),
        _objects(_document.nodes.size()),
        _paths(_document.nodes.size()) {}

  // Meshes come after materials, which they look up. Building them without a skin makes a part
  // even of one that no node uses. Renderers wait until the whole tree stands, since a joint may
  // be a node that is added later, and clips need the finished paths.
  void Build() {
    _materials = ReadGltfMaterials(_file, _model);
    for (int index = 0; index < std::ssize(_document.meshes); ++index) MeshFor(index, kNoSkin);
    for (const int node : TopNodes()) AddNode(node, *_model.tree, "", 0);
    for (size_t node = 0; node < _objects.size(); ++node) {
      if (_objects[node] && _document.nodes[node].mesh >= 0) AddRenderer(_document.nodes[node], *_objects[node]);
    }
    for (size_t index = 0; index < _document.animations.size(); ++index) {
      const tinygltf::Animation& source = _document.animations[index];
      ReadGltfClip(_file, source, _paths, _model.AddPart<AnimationClip>(NameOf(source.name, "clip", index)));
    }
  }

 private:
  static constexpr int kNoSkin = -1;

  struct BuiltMesh {
    int source;
    int skin;
    Ref<Mesh> mesh;
    List<Ref<Material>> materials;
  };

  /// Those of the scene; in a file without one, all that have no parent.
  std::vector<int> TopNodes() const {
    // A file that names no default scene has -1 here, which gives the first one.
    if (!_document.scenes.empty()) return ItemAt(_document.scenes, std::max(_document.defaultScene, 0), "scene").nodes;
    std::vector<bool> isChild(_document.nodes.size());
    for (const tinygltf::Node& node : _document.nodes) {
      for (const int child : node.children) {
        // Called for its check, since `isChild` is indexed without one.
        ItemAt(_document.nodes, child, "node");
        isChild[child] = true;
      }
    }
    std::vector<int> top;
    for (int node = 0; node < std::ssize(isChild); ++node) {
      if (!isChild[node]) top.push_back(node);
    }
    return top;
  }

  void AddNode(int index, SceneObject& parent, const std::string& prefix, int depth) {
    constexpr int kDeepest = 200;
    const tinygltf::Node& node = ItemAt(_document.nodes, index, "node");
    // The slot is filled before the children are visited, which is what ends a loop: with 3 above
    // 5 above 3, the second visit to 3 throws.
    if (_objects[index]) throw GltfError("node {} is its own ancestor, or has two parents", index);
    if (depth > kDeepest) throw GltfError("nodes are nested more than {} deep", kDeepest);

    SceneObject& object = *SceneObject::Create(NameOf(node.name, "node", index), &parent);
    _objects[index] = &object;
    // Top nodes have an empty prefix, so a path reads `hips/spine`, without the root or a leading
    // slash.
    _paths[index] = prefix + object.Name();
    SetPose(node, object);
    for (const int child : node.children) AddNode(child, object, _paths[index] + "/", depth + 1);
  }

  /// Bind poses are part of a mesh, so it is built again for each further skin that it is used with.
  const BuiltMesh& MeshFor(int index, int skin) {
    // An entry without a skin can still be bound, and a node without one can use the first entry
    // of its mesh. Mesh 0 with skin 1 takes the entry that `Build` made; with skin 2 it then finds
    // none and is read again as a second part.
    auto built = std::ranges::find_if(_meshes, [&](const BuiltMesh& each) {
      return each.source == index && (each.skin == skin || each.skin == kNoSkin || skin == kNoSkin);
    });
    if (built == _meshes.end()) {
      const tinygltf::Mesh& source = ItemAt(_document.meshes, index, "mesh");
      Mesh& mesh = _model.AddPart<Mesh>(NameOf(source.name, "mesh", index));
      built = _meshes.insert(built, {index, kNoSkin, &mesh});
      for (const int material : ReadGltfMesh(_file, source, mesh)) {
        built->materials.Add(material < 0 ? Material::Plain() : ItemAt(_materials, material, "material"));
      }
    }
    if (skin != kNoSkin && built->skin == kNoSkin) {
      ReadGltfSkin(_file, ItemAt(_document.skins, skin, "skin"), *built->mesh);
      built->skin = skin;
    }
    return *built;
  }

  void AddRenderer(const tinygltf::Node& node, SceneObject& object) {
    const BuiltMesh& built = MeshFor(node.mesh, node.skin);
    // Blend shapes need the skinned renderer too, even where there are no bones.
    const bool bends = node.skin != kNoSkin || !built.mesh->blendShapes.IsEmpty();
    MeshRenderer& renderer = bends ? AddSkin(node, object) : *object.Add<MeshRenderer>();
    renderer.SetSharedMesh(built.mesh);
    renderer.SetSharedMaterials(built.materials);

    const std::vector<double>& weights = node.weights.empty() ? _document.meshes[node.mesh].weights : node.weights;
    for (int shape = 0; bends && shape < std::ssize(weights); ++shape) {
      // `ToVector` is used for its test for numbers too large; a weight of 0.5 then becomes 50.
      const float weight = ToVector({weights[shape]}, Vec4(0)).x;
      object.Get<SkinnedMeshRenderer>()->SetBlendShapeWeight(shape, weight * kFullBlendShape);
    }
  }

  MeshRenderer& AddSkin(const tinygltf::Node& node, SceneObject& object) {
    SkinnedMeshRenderer& renderer = *object.Add<SkinnedMeshRenderer>();
    if (node.skin == kNoSkin) return renderer;
    // `AddRenderer` has been through `MeshFor` by now, which checks this index.
    const tinygltf::Skin& skin = _document.skins[node.skin];
    // In the skin's order, because the bone numbers in the mesh count along `joints`.
    for (const int joint : skin.joints) renderer.bones.Add(ItemAt(_objects, joint, "node"));
    if (!renderer.bones.IsEmpty()) renderer.rootBone = renderer.bones.First();
    if (skin.skeleton >= 0) renderer.rootBone = ItemAt(_objects, skin.skeleton, "node");
    AddLevels(node, renderer);
    return renderer;
  }

  /// The node's `extras` may name thinner meshes of the same skin, each with the distance from which it is drawn.
  void AddLevels(const tinygltf::Node& node, SkinnedMeshRenderer& renderer) {
    for (const tinygltf::Value& level : ItemsOf(Member(node.extras, "levels"))) {
      const tinygltf::Value& mesh = Member(level, "mesh");
      const tinygltf::Value& distance = Member(level, "distance");
      if (!mesh.IsInt() || !distance.IsNumber())
        throw GltfError("a level of node {} wants a mesh and a distance", node.name);
      const float from = static_cast<float>(distance.GetNumberAsDouble());
      // Equal distances are refused as well: 10, 25, 25 fails at the third.
      if (!renderer.levels.IsEmpty() && !(from > renderer.levels.Last().distance)) {
        throw GltfError("the levels of node {} are not from near to far", node.name);
      }
      renderer.levels.Add({.distance = from, .mesh = MeshFor(mesh.GetNumberAsInt(), node.skin).mesh});
    }
  }

  const GltfFile& _file;
  // Declared above `_objects` and `_paths`, whose sizes are taken from it while the members are
  // set up in this order.
  const tinygltf::Model& _document;
  Model& _model;
  std::vector<Ref<Material>> _materials;
  std::vector<BuiltMesh> _meshes;
  std::vector<Ref<SceneObject>> _objects;  ///< By node; empty for one that is not in the scene.
  std::vector<std::string> _paths;
};

}  // namespace

std::unique_ptr<Asset> ReadGltf(const std::filesystem::path& path, Reader& reader) {
  auto model = std::make_unique<Model>();
  model->tree = World::Get().Backstage().AddRoot(path.stem());
  try {
    // The file is gone after this block, so the model must not keep a span into it.
    const GltfFile file(path);
    ModelBuilder(file, *model).Build();
    return model;
  } catch (const std::exception& error) {
    reader.Problem(error.what());
    // The tree was added to the world before the file was opened, so a failed read has to take it
    // out again.
    Destroy(model->tree);
    return nullptr;
  }
}

}  // namespace engine
