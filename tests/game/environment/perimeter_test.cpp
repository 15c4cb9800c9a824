#include "game/environment/effects/perimeter.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "game/legacy/perimeter_collision_js.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class LaserPerimeter : public WorldObjectTest {
 protected:
  /// Four posts round the origin, at different heights, listed so that the walls lie inside the loop.
  Ref<zvPerimeter> AddFence() {
    WriteContent("templates/test/spark.json", R"({"name": "spark"})");
    WriteContent("templates/test/wall.json", R"({"children": [{"name": "slab", "scale": [1, 0.01, 0.02],
        "components": {"BoxCollider": {}, "zvPerimeterCollisionJS": {"impactParticle": "test/spark"}}}]})");
    return Spawn(R"({"components": {"zvPerimeter": {"center": ".", "PermieterCollisionPrefab": "test/wall",
        "markers": ["./a", "./d", "./c", "./b"]}},
      "children": [{"name": "a", "position": [-4, 0, 4], "components": {"zvPerimeterMarker": {}}},
                   {"name": "b", "position": [4, 1, 4], "components": {"zvPerimeterMarker": {}}},
                   {"name": "c", "position": [4, 3, -4], "components": {"zvPerimeterMarker": {}}},
                   {"name": "d", "position": [-4, 0.5, -4], "components": {"zvPerimeterMarker": {}}}]})")
        ->Get<zvPerimeter>();
  }
  static List<Ref<SceneObject>> Named(std::string_view name) {
    List<Ref<SceneObject>> found;
    for (const auto& root : World::Get().ActiveScene()->Roots())
      if (root->Name() == name) found.Add(root);
    return found;
  }
};

TEST_F(LaserPerimeter, TheLoopClosesOnItsFirstPostAndEachWallStandsAtGroundFromThePostBefore) {
  const auto fence = AddFence();
  RunFrames(1);
  const auto loop = fence->Owner()->Get<LineRenderer>();
  ASSERT_TRUE(loop);
  ASSERT_EQ(loop->points.Count(), 5);
  EXPECT_EQ(loop->points[4], loop->points[0]);
  EXPECT_EQ(loop->points[1], Vec3(-4, 0.5f, -4));

  const auto walls = fence->GetAllInChildren<zvPerimeterCollision>();
  ASSERT_EQ(walls.Count(), 4);
  EXPECT_EQ(walls[0]->A, fence->markers[3]);  // the first wall closes the loop from the last post
  EXPECT_EQ(walls[0]->B, fence->markers[0]);
  for (const auto& wall : walls) {
    const Vec3 middle = (wall->A->Owner()->Position() + wall->B->Owner()->Position()) / 2.0f;
    const auto root = wall->Owner()->Parent();
    EXPECT_NEAR(Distance(root->Position(), Vec3(middle.x, 0, middle.z)), 0, 1e-4f);
    EXPECT_EQ(root->Parent(), fence->Owner());
    const Vec3 side = wall->B->Owner()->Position() - wall->A->Owner()->Position();
    EXPECT_GT(Dot(root->Right(), Normalized(Vec3(side.x, 0, side.z))), 0.999f);  // its x runs from A to B
    const auto box = wall->Get<BoxCollider>();
    EXPECT_EQ(box->Size(), Vec3(8, 2000, 20));  // twice the half side
    EXPECT_EQ(box->Center(), Vec3(0, 700, 10));
    // Listed against the angle, the walls lie inside: the middle of the fence is behind each one's face.
    EXPECT_GT(Dot(root->Forward(), -root->Position()), 0);
  }
}

TEST_F(LaserPerimeter, EachHitSparksAndBendsItsSideToTheHitForALittleWhileAndNothingPasses) {
  AddFence();
  RunFrames(1);
  const auto throwAt = [&](const Vec3& from, const Vec3& velocity) {
    const auto ball = AddFreeBody(from);
    ball->SetVelocity(velocity);
    return ball;
  };
  const auto first = throwAt({-8, 1, 0}, {10, 0, 0});
  RunSeconds(0.3);
  const auto second = throwAt({0, 1, 8}, {0, 0, -10});
  RunSeconds(0.45);
  const auto bends = Named("quickline");
  ASSERT_EQ(bends.Count(), 2);
  EXPECT_EQ(Named("spark").Count(), 2);
  const auto firstBend = bends[0]->Get<LineRenderer>();
  ASSERT_EQ(firstBend->points.Count(), 3);
  EXPECT_NEAR(firstBend->points[1].x, -4, 0.15f);  // the hit, on the west side
  EXPECT_NEAR(firstBend->points[1].z, 0, 0.15f);
  EXPECT_EQ(firstBend->points[0], Vec3(-4, 0, 4));  // from the post before to the post after
  EXPECT_EQ(firstBend->points[2], Vec3(-4, 0.5f, -4));

  RunSeconds(0.9);
  EXPECT_EQ(Named("quickline").Count(), 0);
  EXPECT_LT(first->Owner()->Position().x, -4);
  EXPECT_GT(second->Owner()->Position().z, 4);
}

}  // namespace
}  // namespace game
