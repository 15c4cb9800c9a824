/*
 * Drops loose props into a small world and checks where they settle, when distance from the camera
 * culls them, and how high they float. Each test sets up its own camera and ground or water first,
 * then lets the simulation run before it reads a height.
 */
#include "game/core/objects/object_lod.h"
#include "game/core/objects/object_manager.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class LooseProps : public WorldObjectTest {
 protected:
  // Doubled braces are literal ones to the formatter, so "crate" gives {"template":
  // "props/crate"}.
  Ref<zvObject> Drop(std::string_view prop, const Vec3& position) {
    const auto object = Spawn(fmt::format(R"({{"template": "props/{}"}})", prop));
    object->SetPosition(position);
    return object->Get<zvObject>();
  }
};

TEST_F(LooseProps, EachComesToRestOnTheGroundAndHasNoGapInItsLevels) {
  AddCamera();
  AddGround();
  for (const auto& [name, height] : {std::pair{"crate", 0.4f}, {"barrel", 0.48f}, {"cone", 0.18f}, {"ball", 0.3f}}) {
    SCOPED_TRACE(name);
    const auto prop = Drop(name, {0, 1, 0});
    RunSeconds(4);
    EXPECT_NEAR(prop->Owner()->Position().y, height, 0.03f);
    EXPECT_NEAR(prop->Owner()->Find("model")->Position().y, 0, 0.03f);
    for (float distance = 0; distance < prop->LOD()->cullDistance; distance += 0.5f) {
      // Takes the squared distance, so 10 m goes in as 100.
      prop->LOD()->UpdateLODLevelSqrt(distance * distance);
      ASSERT_FALSE(prop->culled) << distance;
    }
    // The next prop falls at the same spot, so this one must go first.
    Destroy(prop->Owner());
  }
}

TEST_F(LooseProps, OneFarFromTheCameraIsCulledAndReturns) {
  const auto camera = AddCamera();
  AddGround();
  FinishLoading();
  const auto crate = Drop("crate", {0, 5, 0});
  RunFrames(2);
  EXPECT_FALSE(crate->culled);

  camera->SetPosition({200, 0, 0});
  RunSeconds(2);
  EXPECT_TRUE(crate->culled);
  // Two seconds of falling would have brought it to the ground, so a culled prop hangs where it
  // was. It is then still within 10 m of the origin, yet the range query leaves it out.
  EXPECT_GT(crate->Owner()->Position().y, 4.5f);
  EXPECT_TRUE(zvObjectManager::GetObjectsInRange(kZero, 10).IsEmpty());

  camera->SetPosition({10, 0, 0});
  RunSeconds(2);
  EXPECT_FALSE(crate->culled);
  EXPECT_NEAR(crate->Owner()->Position().y, 0.4f, 0.03f);
  EXPECT_EQ(zvObjectManager::GetObjectsInRange(kZero, 10).Count(), 1);
}

TEST_F(LooseProps, ACrateOfDensity500FloatsHalfUnderAndABallRidesHigher) {
  AddCamera();
  AddWater();
  const auto crate = Drop("crate", {0, 2, 0});
  // Starts under water and has to rise, while the crate falls in from above.
  const auto ball = Drop("ball", {5, -2, 0});
  RunSeconds(30);
  EXPECT_NEAR(crate->Owner()->Position().y, 0, 0.08f);
  EXPECT_LT(Length(crate->body()->Velocity()), 0.2f);
  EXPECT_NEAR(ball->Owner()->Position().y, 0.2f, 0.1f);
}

}  // namespace
}  // namespace game
