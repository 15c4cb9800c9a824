/*
 * Checks two camera helpers: one sets clip distances, clear mode and culling mask from the quality
 * level and scene name, the other forces a LOD level by camera height. The camera tests open the
 * scene and choose the level before spawning the camera, then read the values straight from it.
 * What depends on height is worked out while rendering, so a frame must run after the camera
 * moves.
 */
#include "game/legacy/camera_components.h"

#include "engine/render/camera.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "support/engine_test.h"

namespace game {
namespace {

using zvDepreciated::zvCameraLayers;
using zvDepreciated::zvForceLodByHeight;

/// A camera set up by the older layer component, in a scene of a chosen name, at a chosen quality level.
class CameraLayers : public EngineTest {
 protected:
  Ref<Camera> CameraIn(std::string_view scene, std::string_view quality, std::string_view fields = "{}",
                       float height = 2) {
    // An empty scene is enough, as only its name matters here.
    WriteContent(fmt::format("scenes/{}.json", scene), R"({"objects": []})");
    OpenScene(scene);
    const auto levels = Quality::Levels();
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
      // A name that matches no level leaves the current one in force, including one set by an
      // earlier call.
      if (levels[level].name == quality) Quality::SetLevel(level);
    }
    // The camera starts with its clear mode at Nothing, so a later Sky can only have been set
    // after that. Doubled braces are literal ones to fmt.
    return Spawn(fmt::format(R"({{"position": [0, {}, 0], "components": {{"Camera": {{"clearMode": "Nothing"}},
                                  "zvCameraLayers": {}}}}})",
                             height, fields))
        ->Get<Camera>();
  }
  static float At(const Camera& camera, std::string_view layer) {
    return camera.layerCullDistances[LayerByName(layer)];
  }
};

TEST_F(CameraLayers, TheQualityLevelAndTheSceneChooseTheDistances) {
  const auto great = CameraIn("raceTracksTest", "Great");
  EXPECT_FLOAT_EQ(great->farClip, 8000);
  EXPECT_FLOAT_EQ(At(*great, "Building"), 2500);
  EXPECT_FLOAT_EQ(At(*great, "Ragdoll"), 250);
  EXPECT_FLOAT_EQ(At(*great, "MovableSmall"), 80);
  EXPECT_FLOAT_EQ(At(*great, "Default"), 125);
  EXPECT_FLOAT_EQ(great->nearClip, 1.8f);
  EXPECT_EQ(great->clearMode, ClearMode::Sky);
  EXPECT_FLOAT_EQ(great->Owner()->Get<zvCameraLayers>()->forcedDistance, 250);

  // Same quality level, other scene: the far clip drops from 8000 to 6500.
  EXPECT_FLOAT_EQ(CameraIn("Zubrel_Moon", "Great")->farClip, 6500);

  const auto potato = CameraIn("raceTracksTest", "Potato");
  EXPECT_FLOAT_EQ(potato->farClip, 400) << "any other name";
  // A layer's distance is not cut to the far clip: 12000 here against 400.
  EXPECT_FLOAT_EQ(At(*potato, "Terrain"), 12000);
  EXPECT_EQ(potato->clearMode, ClearMode::Nothing) << "keeps its clear mode";

  const auto forced =
      CameraIn("raceTracksTest", "Great", R"({"forceUltronDistances": true, "forceCascadeDistances": true})");
  EXPECT_FLOAT_EQ(forced->farClip, 120000) << "the cascade row wins";
}

TEST_F(CameraLayers, TheMaskFollowsTheWaterFlagAndTheRoadByHeight) {
  const auto camera = CameraIn("Zubrel_VoverizShire", "Great", R"({"showWater": false})", 600);
  EXPECT_FALSE(camera->cullingMask.Contains(LayerByName("Water")));
  EXPECT_FLOAT_EQ(At(*camera, "Water"), 8000) << "it keeps its distance";
  EXPECT_TRUE(camera->cullingMask.Contains(LayerByName("RoadFar")));
  EXPECT_FALSE(camera->cullingMask.Contains(LayerByName("RoadNear")));
  // From 600 down to 100 crosses the height at which this scene switches roads. The mask changes
  // only with the frame that follows.
  camera->Owner()->SetPosition({0, 100, 0});
  RunFrames(1);
  EXPECT_TRUE(camera->cullingMask.Contains(LayerByName("RoadNear"))) << "at the next render";
  const auto low = CameraIn("raceTracksTest", "Great", "{}", 600);
  EXPECT_TRUE(low->cullingMask.Contains(LayerByName("RoadNear"))) << "elsewhere always near";
}

using ForcedLevels = EngineTest;

TEST_F(ForcedLevels, ASignDrawsItsFarLevelToACameraAboveTheHeight) {
  const auto sign = Spawn(R"({"name": "sign", "position": [0, 0, 20], "components": {
      "LODGroup": {"levels": [{"distance": 0, "renderers": ["./near:MeshRenderer"]},
                              {"distance": 500, "renderers": ["./far:MeshRenderer"]}]}},
    "children": [{"name": "near", "components": {"MeshRenderer": {"mesh": "cube"}}},
                 {"name": "far", "components": {"MeshRenderer": {"mesh": "cube"}}}]})");
  // The watcher sits on the level-0 renderer's object so that it hears every camera that sees the sign.
  sign->Find("near")->Add<zvForceLodByHeight>()->lodGroup = sign->Get<LODGroup>();
  // The camera heights used below, 2 and 40, lie on either side of this.
  sign->Find("near")->Get<zvForceLodByHeight>()->yChange = 15;
  const auto camera = Spawn(R"({"position": [0, 2, 0], "components": {"Camera": {}}})")->Get<Camera>();
  const auto group = sign->Get<LODGroup>();
  const auto near = sign->Find("near")->Get<MeshRenderer>();
  const auto far = sign->Find("far")->Get<MeshRenderer>();
  RunFrames(1);
  EXPECT_EQ(group->ForcedLevel(), 0);
  EXPECT_TRUE(near->IsAtLevelDrawnBy(*camera));
  EXPECT_FALSE(far->IsAtLevelDrawnBy(*camera));
  // The sign is now 20 ahead and 40 below, about 63 degrees down. A pitch of 60 keeps it in view,
  // which the watcher needs in order to hear this camera.
  camera->Owner()->SetPose({0, 40, 0}, FromEuler({60, 0, 0}));
  RunFrames(1);
  EXPECT_EQ(group->ForcedLevel(), 1);
  EXPECT_FALSE(near->IsAtLevelDrawnBy(*camera));
  EXPECT_TRUE(far->IsAtLevelDrawnBy(*camera));
  // -1 lifts the forced level. The camera is about 45 m from the sign, so distance picks level 0.
  // No frame runs before the check, as the watcher would force level 1 again.
  group->ForceLOD(-1);
  EXPECT_TRUE(near->IsAtLevelDrawnBy(*camera)) << "by distance, nearer than 500 m";
}

}  // namespace
}  // namespace game
