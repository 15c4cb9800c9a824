/*
 * Feeds glTF models to the content loader and checks that they come out as sound, drawable
 * geometry or are refused with a message that says why. The input is either a set of sample files
 * installed on the machine, copied into the test's content folder, or a small document that a test
 * writes itself. Refusals are read back from the content system's list of problems, so a check of
 * the message has to follow its own load directly. The last test inspects a finished character:
 * its bones, mesh parts, levels and the travel of a walk clip.
 */
#include "engine/content/model.h"

#include <gmock/gmock.h>

#include "engine/animation/animation_clip.h"
#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/storage/file.h"
#include "support/engine_test.h"
#include "support/picture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// An absolute path on the machine: the tests that read from it need these sample files installed,
// since iterating over a missing folder throws.
const fs::path kForeignModels = "/usr/share/assimp/models/glTF2";

/// One triangle whose buffer lies at `uri`, with the primitive's `extras`.
std::string TriangleAt(std::string_view uri, std::string_view extras = "{}") {
  // Doubled braces are literal ones to fmt, which leaves two places to fill: `extras` first and
  // `uri` second, the reverse of the parameters' order. The 36 bytes are 3 corners of 3 floats of
  // 4 bytes, so a buffer file for this document must hold at least that much.
  return fmt::format(R"({{"asset": {{"version": "2.0"}}, "nodes": [{{"mesh": 0}}],
    "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}, "extras": {}}}]}}],
    "accessors": [{{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}}],
    "bufferViews": [{{"buffer": 0, "byteLength": 36}}], "buffers": [{{"byteLength": 36, "uri": "{}"}}]}})",
                     extras, uri);
}

class ModelTest : public EngineTest {
 protected:
  /// Loads one of the files that others made, from a copy of its folder.
  Ref<Model> LoadForeign(const fs::path& file) {
    // The neighbours are copied too because a .gltf names its buffers and pictures as separate
    // files beside it. Subfolders are skipped, so what a model keeps in one is not there when it
    // loads.
    for (const auto& entry : fs::directory_iterator((kForeignModels / file).parent_path())) {
      if (!entry.is_regular_file()) continue;
      // The relative folder is kept, so "cameras/Cameras.gltf" lands in
      // "models/cameras/Cameras.gltf" and models with equal file names in different folders do not
      // overwrite one another.
      WriteContent("models" / file.parent_path() / entry.path().filename(), ReadFile(entry.path()).bytes);
    }
    // Content is asked for by its name, without "models/" in front and without the extension.
    return Load<Model>(fs::path(file).replace_extension().string());
  }

  // An empty list gives an empty string, so a check on the message fails readably instead of
  // reading the back of an empty list.
  static std::string LastProblem() { return Content::Get().Problems().empty() ? "" : Content::Get().Problems().back(); }

  /// How much of a picture in which the model fills the middle is not the background, 0..1.
  static float ShareCovered(const Ref<Model>& model) {
    constexpr Color kBackground{1, 0, 1, 1};
    const Ref<SceneObject> shown = Instantiate(model->tree);
    // Starts out empty so that the first renderer's box begins the union. A default box would pull
    // the origin into it and shift the camera's aim.
    std::optional<Bounds> bounds;
    for (const Ref<MeshRenderer>& renderer : shown->GetAllInChildren<MeshRenderer>()) {
      // The cast to void gives both branches of the conditional the same type.
      bounds ? bounds->Encapsulate(renderer->WorldBounds()) : void(bounds = renderer->WorldBounds());
    }
    // Without a renderer there is nothing to frame, and 0 fails the caller's demand for a minimum
    // share.
    if (!bounds) return 0;
    const Ref<Camera> camera = SceneObject::Create("camera")->Add<Camera>();
    camera->clearMode = ClearMode::Color;
    camera->backgroundColor = kBackground;
    camera->orthographic = true;
    // Extents are half sizes, so the larger of the two fits the model both ways into a square
    // picture.
    camera->orthographicSize = std::max(bounds->extents.x, bounds->extents.y);
    camera->nearClip = 0.01f;
    // With L as the length of the extents, the camera stands 2L + 0.5 from the centre and the
    // model reaches at most L to either side. For L = 1 the camera is 2.5 away, the model lies
    // between 1.5 and 3.5, and the far plane is at 5, so neither plane cuts it.
    camera->farClip = 4 * glm::length(bounds->extents) + 1;
    // Looking at the file's front, which faces +z in both spaces.
    camera->Owner()->SetPosition(bounds->center + Vec3(0, 0, 2 * glm::length(bounds->extents) + 0.5f));
    // An unturned camera looks along +z. Half a turn makes it look back along -z at the model it
    // stands in front of.
    camera->Owner()->SetRotation(FromEuler(0, 180, 0));
    const float covered = 1 - Picture().ShareOf(kBackground, 0.02f);
    // Both objects go before the next call, or the next model's picture would show this one as
    // well.
    Destroy(camera->Owner());
    Destroy(shown);
    return covered;
  }
};

TEST_F(ModelTest, ForeignModelsLoadDrawAndFaceOutwards) {
  // A square picture, which the framing in ShareCovered relies on.
  Screen::SetResolution(64, 64, false);
  for (const char* file : {"BoxTextured-glTF/BoxTextured.gltf", "BoxTextured-glTF-Binary/BoxTextured.glb",
                           "BoxTextured-glTF-Embedded/BoxTextured.gltf", "BoxTexcoords-glTF/boxTexcoords.gltf",
                           "2CylinderEngine-glTF-Binary/2CylinderEngine.glb", "simple_skin/simple_skin.gltf",
                           "glTF-Sample-Models/AnimatedMorphCube-glTF/AnimatedMorphCube.gltf", "cameras/Cameras.gltf",
                           "textureTransform/TextureTransformTest.gltf", "ClearCoat-glTF/ClearCoatTest.gltf"}) {
    SCOPED_TRACE(file);
    const Ref<Model> model = LoadForeign(file);
    ASSERT_TRUE(model) << LastProblem();
    const Ref<MeshRenderer> renderer = model->tree->GetInChildren<MeshRenderer>();
    ASSERT_TRUE(renderer);
    const Mesh& mesh = *renderer->SharedMesh();
    ASSERT_TRUE(mesh.IsSound());
    const auto corner = [&](int index) { return mesh.positions[mesh.indices[index]]; };
    // The cross product of two edges gives the side the winding faces, and a positive dot product
    // means the stored normal points the same way. Mirroring an axis on import without also
    // reversing the corners would make it negative.
    EXPECT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.normals[mesh.indices[0]]), 0);
    EXPECT_GT(ShareCovered(model), 0.05f);
  }
  // These loads use files that the loop above has copied. They show that a model's material, mesh
  // and clip can be asked for by the model's own name, with the type choosing among them.
  EXPECT_GT(Load<Material>("BoxTextured-glTF-Binary/BoxTextured")->texture->Width(), 100);
  EXPECT_EQ(Load<Mesh>("simple_skin/simple_skin")->bindPoses.Count(), 2);
  EXPECT_EQ(Load<AnimationClip>("glTF-Sample-Models/AnimatedMorphCube-glTF/AnimatedMorphCube")->tracks.Count(), 2);
}

TEST_F(ModelTest, MalformedModelsSayWhatIsWrong) {
  expectContentProblems = true;
  const std::pair<const char*, const char*> cases[] = {
      {"IndexOutOfRange/IndexOutOfRange.gltf", "out of range"},
      {"IndexOutOfRange/AllIndicesOutOfRange.gltf", "out of range"},
      {"RecursiveNodes/RecursiveNodes.gltf", "its own ancestor"},
      {"MissingBin/BoxTextured.gltf", "No such file"},
      {"BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb", "not finite"},
      {"draco/2CylinderEngine.gltf", "glTF"},
  };
  for (const auto& [file, reason] : cases) {
    EXPECT_FALSE(LoadForeign(file)) << file;
    // The message must hold both the file and the cause. For the draco file the cause "glTF" is
    // not met by the name itself, as the match minds case and the name has "gltf".
    EXPECT_THAT(LastProblem(), testing::AllOf(HasSubstr(file), HasSubstr(reason)));
  }
}

TEST_F(ModelTest, EveryForeignModelEitherDrawsOrIsRefused) {
  expectContentProblems = true;
  for (const auto& entry : fs::recursive_directory_iterator(kForeignModels)) {
    if (entry.path().extension() != ".gltf" && entry.path().extension() != ".glb") continue;
    // LoadForeign joins its argument to the root again and reuses it below "models", so it needs
    // the path relative to the root.
    const fs::path file = entry.path().lexically_relative(kForeignModels);
    if (const Ref<Model> model = LoadForeign(file)) {
      for (const Ref<MeshRenderer>& renderer : Instantiate(model->tree)->GetAllInChildren<MeshRenderer>()) {
        EXPECT_TRUE(renderer->SharedMesh()->IsSound()) << file;
      }
    } else {
      // A refusal without a message would leave an earlier file's problem as the last one, which
      // does not name this file.
      EXPECT_THAT(LastProblem(), HasSubstr(file.string()));
    }
  }
  // The loop destroys none of its instances, so this frame runs with the accepted models together.
  RunFrames(1);
}

TEST_F(ModelTest, BuffersMustLieInTheModelsFolder) {
  expectContentProblems = true;
  // Both files have the full 36 bytes the document asks for, so the place of a buffer decides the
  // outcome and not its size.
  WriteContent("models/secret.bin", std::string(36, '\0'));
  WriteContent("models/box/data/own.bin", std::string(36, '\0'));
  WriteContent("models/box/inside.gltf", TriangleAt("data/own.bin"));
  EXPECT_TRUE(Load<Model>("box/inside"));

  const fs::path secret = *Content::Get().Locate("models/secret.bin");
  // The link itself lies inside the model's folder while its target does not, so comparing the
  // written paths alone would accept it.
  fs::create_symlink(secret, secret.parent_path() / "box/link.bin");
  int count = 0;
  // Four ways out of the folder: a parent step, the same step with its dots percent-encoded, a
  // link, and an absolute path.
  for (const std::string uri : {"../secret.bin", "%2e%2e/secret.bin", "link.bin", secret.c_str()}) {
    // A new name for each case, so that the load reads the document just written and the message
    // can be matched to it.
    const std::string path = fmt::format("box/outside{}", ++count);
    WriteContent("models/" + path + ".gltf", TriangleAt(uri));
    EXPECT_FALSE(Load<Model>(path)) << uri;
    EXPECT_THAT(LastProblem(), testing::AllOf(HasSubstr(path), HasSubstr("outside the model's folder")));
  }
}

TEST_F(ModelTest, APartOfAMeshIsWholeTrianglesOfItsPrimitive) {
  expectContentProblems = true;
  WriteContent("models/box/data.bin", std::string(36, '\0'));
  // The primitive has three corners. Six run past its end, and two from 1 stay inside it but make
  // no whole triangle. The last case has a good range but lacks a name.
  const std::pair<const char*, bool> cases[] = {
      {R"({"parts": [{"name": "lid", "first": 0, "count": 3}]})", true},
      {R"({"parts": [{"name": "lid", "first": 0, "count": 6}]})", false},
      {R"({"parts": [{"name": "lid", "first": 1, "count": 2}]})", false},
      {R"({"parts": [{"first": 0, "count": 3}]})", false},
  };
  int count = 0;
  for (const auto& [extras, isSound] : cases) {
    const std::string path = fmt::format("box/parted{}", ++count);
    WriteContent("models/" + path + ".gltf", TriangleAt("data.bin", extras));
    const Ref<Model> model = Load<Model>(path);
    EXPECT_EQ(bool(model), isSound) << extras;
    if (!isSound) {
      EXPECT_THAT(LastProblem(), HasSubstr(path));
    }
  }
  // The counter is raised before use, so "parted1" is the first case, the accepted one. What
  // follows the bar picks one item out of the model, here the mesh to which the document gives no
  // name.
  const Ref<Mesh> parted = Load<Mesh>("box/parted1|mesh0");
  ASSERT_TRUE(parted);
  ASSERT_EQ(parted->parts.Count(), 1);
  EXPECT_EQ(parted->parts[0].name, "lid");
  EXPECT_EQ(parted->parts[0].indexCount, 3);
}

TEST_F(ModelTest, TheFrogIsATemplateWithParts) {
  const Ref<SceneObject> frog = Spawn(R"({"model": "characters/frog", "position": [5, 0, 0]})");
  // The frog stands at x = 5, so its right hand must be over half a unit towards +x. A mirrored
  // import would put the hand on the other side.
  EXPECT_GT(frog->Find("**/frogBone_RightHand")->Position().x, 5.5f);

  const Ref<SkinnedMeshRenderer> face = frog->Find("face")->Get<SkinnedMeshRenderer>();
  EXPECT_EQ(face->SharedMesh(), Load<Mesh>("characters/frog|face"));
  EXPECT_EQ(face->SharedMaterial(), Material::Plain());
  EXPECT_GE(face->SharedMesh()->FindBlendShape("smile"), 0);
  // The body under a jacket is a part of the mesh at every level, so that the jacket can leave it out.
  const Ref<SkinnedMeshRenderer> body = frog->Find("body")->Get<SkinnedMeshRenderer>();
  for (const Ref<Mesh>& mesh : {body->SharedMesh(), body->levels.First().mesh, body->levels.Last().mesh}) {
    EXPECT_GE(
        mesh->parts.IndexWhere([](const MeshPart& part) { return part.name.find("jacket") != std::string::npos; }), 0);
  }
  for (int bone = 0; bone < face->bones.Count(); ++bone) {
    // A bind pose takes the mesh's space to the bone's, and the bone's matrix leads from there to
    // the world. At rest the two cancel except for where the frog stands, so the translation
    // column equals its position. A bone paired with another bone's pose would show up here.
    const Mat4 atRest = face->bones[bone]->LocalToWorld() * face->SharedMesh()->bindPoses[bone];
    EXPECT_TRUE(NearlyEqual(Vec3(atRest[3]), frog->Position(), 1e-4f)) << face->bones[bone]->Name();
  }

  // Half a second of the walk must move towards +x and +z and turn by a positive yaw, so the
  // travel holds both an offset and a turn.
  const RootTravel travel = Load<AnimationClip>("characters/frog|walk_right")->TravelBetween(0, 0.5);
  EXPECT_GT(travel.offset.x, 0);
  EXPECT_GT(travel.offset.z, 0);
  EXPECT_GT(travel.yaw, 0);
  EXPECT_FALSE(Load<AnimationClip>("characters/frog|no such clip"));
}

}  // namespace
}  // namespace engine
