#include "game/activities/scatter_prefabs.h"

#include "play/world_object_test.h"

namespace game {
namespace {

/// A scatterer at the origin over a floor whose top is at height 0, with a chair and a ball to scatter.
class ScatterPrefabs : public WorldObjectTest {
 protected:
  void SetUp() override {
    WorldObjectTest::SetUp();
    AddGround();
    WriteContent("templates/test/chair.json", R"({"name": "chair", "tag": "chair"})");
    WriteContent("templates/test/ball.json", R"({"name": "ball", "tag": "ball"})");
  }
  Ref<zvScatterPrefabs> Scatterer(std::string_view fields, Vec3 at = Vec3(0, 5, 0)) {
    return Spawn(fmt::format(R"({{"name": "scatter", "position": [{}, {}, {}], "components": {{"zvScatterPrefabs": {{
        "detectLayers": ["Terrain"], {}}}}}}})",
                             at.x, at.y, at.z, fields))
        ->Get<zvScatterPrefabs>();
  }
  /// The copies of the template of that tag, each of which must be named as a scattered copy.
  static List<Ref<SceneObject>> Scattered(std::string_view tag) {
    const List<Ref<SceneObject>> found = World::Get().FindAllByTag(tag);
    for (const auto& object : found) EXPECT_EQ(object->Name(), fmt::format("{}scattered", tag));
    return found;
  }
};

TEST_F(ScatterPrefabs, WeightsGiveTwentyPlacesEachAndTheFloorTakesEveryCopyOneUnitIn) {
  Scatterer(R"("maxObjects": 300, "minRadius": 2, "maxRadius": 40, "spreadFalloff": [[0, 1], [1, 1]],
      "items": [{"item": "test/chair", "probability": 1}, {"item": "test/ball", "probability": 0.5},
                {"item": "test/chair", "probability": 0}])");
  RunFrames(1);
  const auto chairs = Scattered("chair");
  const auto balls = Scattered("ball");
  EXPECT_EQ(chairs.Count() + balls.Count(), 300);
  EXPECT_NEAR(balls.Count() / 300.0, 1.0 / 3, 0.07) << "10 places against 20";
  for (const auto& chair : chairs) {
    const float reach = Length(Vec2(chair->Position().x, chair->Position().z));
    ASSERT_GE(reach, 2 - 1e-3f);
    ASSERT_LE(reach, 40 + 1e-3f);
    ASSERT_NEAR(chair->Position().y, -1, 1e-3f) << "one unit into the floor, along its normal";
    // Turned about the vertical only, so that what stands a unit above its origin stands on the floor.
    ASSERT_NEAR(Dot(chair->Up(), kUp), 1, 1e-4f);
  }
}

TEST_F(ScatterPrefabs, AFlatFalloffPutsAllAtTheInnerRadiusAndNoFloorLeavesThemWhereTheyAre) {
  Scatterer(
      R"("maxObjects": 5, "minRadius": 3, "maxRadius": 40, "items": [{"item": "test/ball", "probability": 0.01}])",
      Vec3(500, 7, 0));
  Scatterer(R"("maxObjects": 0, "items": [{"item": "test/chair"}])");
  RunFrames(1);
  const auto balls = Scattered("ball");
  ASSERT_EQ(balls.Count(), 5) << "even the smallest weight has a place";
  for (const auto& ball : balls) {
    EXPECT_NEAR(Distance(Vec2(ball->Position().x, ball->Position().z), Vec2(500, 0)), 3, 1e-3f);
    EXPECT_NEAR(ball->Position().y, 7, 1e-3f) << "no floor within reach below";
  }
  EXPECT_TRUE(Scattered("chair").IsEmpty());
}

}  // namespace
}  // namespace game
