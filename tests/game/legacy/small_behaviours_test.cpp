/*
 * Checks several small components that change materials, log or turn an object. The fixture writes
 * three plain materials, and the tests read the shared material, the log or the transform after
 * letting the clock run. Loading a material by name gives the same object the component changes,
 * which is how a test sees its offset move.
 */
#include "game/legacy/small_behaviours.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/legacy/death_trigger.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class SmallBehaviours : public WorldObjectTest {
 protected:
  void SetUp() override {
    WorldObjectTest::SetUp();
    for (std::string_view name : {"red", "blue", "green"}) {
      WriteContent(fmt::format("materials/test/{}.json", name), R"({"shading": "Unlit"})");
    }
  }
};

TEST_F(SmallBehaviours, ScrolledOffsetsWrapWithinOneAndAShuntStepsByAnEighthRoundAndRound) {
  // The second material has no displacement; the first moves up on one axis and down on the other,
  // so that both directions of wrapping are covered.
  Spawn(R"({"components": {"MaterialOffsetController": {
      "materials": ["test/red", "test/blue"], "displace": [[0.3, -0.25], [0, 0]], "offset": [[0.9, 0.1], [0.5, 0.5]]}}})");
  const auto unset = Spawn(R"({"components": {"MaterialOffsetController": {"materials": ["test/red"]}}})");
  RunFrames(1);
  const auto red = Load<Material>("test/red");
  // The start is taken after the first frame and the elapsed time is measured, because a run of
  // frames need not last exactly one second.
  const float start = Clock::Now();
  RunSeconds(1);
  const float scrolled = Clock::Now() - start;
  // 0.9 + 0.3 a second wraps to about 0.2, never 1.2; 0.1 − 0.25 a second to about 0.85.
  EXPECT_NEAR(red->textureOffset.x, 0.9f + 0.3f * scrolled - 1, 0.01f);
  EXPECT_NEAR(red->textureOffset.y, 0.1f - 0.25f * scrolled + 1, 0.01f);
  // With materials but no displacements or offsets, the controller logs once and switches itself
  // off.
  EXPECT_FALSE(unset->Get<MaterialOffsetController>()->isActive);
  EXPECT_EQ(CountLogged("OFFSET CONTROLLER NOT CONFIGURED PROPERLY"), 1);

  Spawn(R"({"components": {"MaterialOffsetShunt": {"material": "test/green"}}})");
  const auto green = Load<Material>("test/green");
  RunFrames(1);
  // Each change of the offset, and when it came.
  List<float> seen{green->textureOffset.y};
  List<float> at{Clock::Now()};
  // Twelve values mean eleven changes. At 5 s at most for each, that is 55 s, so the limit of 70 s
  // only ends a run that has stalled.
  while (seen.Count() < 12 && Clock::Now() - at.First() < 70) {
    RunFrames(1);
    if (green->textureOffset.y != seen.Last()) {
      seen.Add(green->textureOffset.y);
      at.Add(Clock::Now());
    }
  }
  ASSERT_EQ(seen.Count(), 12);
  for (int step = 0; step < seen.Count(); ++step) {
    // Nine values make a round: step 8 gives 8 * 0.125 = 1 and step 9 gives 0.
    EXPECT_NEAR(seen[step], 0.125f * static_cast<float>(step % 9), 1e-4f) << "1 is shown once, then 0 again";
    if (step > 0) {
      // The wait differs from step to step but stays between 3 and 5 s; the 0.05 allows for
      // changes being seen only at frame ends.
      EXPECT_GE(at[step] - at[step - 1], 3 - 0.05f);
      EXPECT_LE(at[step] - at[step - 1], 5 + 0.05f);
    }
  }
}

TEST_F(SmallBehaviours, OneRandomMaterialPaintsTheWholeListOrTheOwnRenderer) {
  const auto painted = Spawn(R"({"components": {"zvSetRandomMat": {"rndMats": ["test/red", "test/blue", "test/green"],
      "useList": true, "targetRenderers": ["./a", "./b"]}},
    "children": [{"name": "a", "components": {"MeshRenderer": {}}}, {"name": "b", "components": {"MeshRenderer": {}}}]})");
  const auto own = Spawn(R"({"components": {"MeshRenderer": {}, "zvSetRandomMat": {"rndMats": ["test/blue"]}}})");
  // The choice is random, so the test asks only that both renderers got the same material. The
  // object without a list has a single candidate, which makes its result certain.
  const auto a = painted->Find("a")->Get<Renderer>()->SharedMaterial();
  ASSERT_TRUE(a);
  EXPECT_EQ(painted->Find("b")->Get<Renderer>()->SharedMaterial(), a);
  EXPECT_EQ(own->Get<Renderer>()->SharedMaterial(), Load<Material>("test/blue"));
}

TEST_F(SmallBehaviours, AKillTriggerEnteredOnlyLogsAndTheTurntableTurnsTenDegreesASecond) {
  AddGround();
  Spawn(
      R"({"position": [0, 1, 0], "components": {"BoxCollider": {"size": 2, "isTrigger": true}, "zvDeathTrigger": {}}})");
  const auto box = Spawn(R"({"position": [0, 4, 0], "components": {"RigidBody": {}, "BoxCollider": {"size": 0.5}}})");
  const auto turntable = Spawn(R"({"components": {"zvAutoRotate": {"amount": 50}}})");
  // The box starts at y = 4 and the trigger reaches up to y = 2, so it falls in well within the
  // two seconds.
  RunSeconds(2);
  EXPECT_EQ(CountLogged("OULD LIKE TO KILL THE AVATAR HERE "), 1);
  EXPECT_TRUE(box) << "nothing else happens to it";
  // Two seconds at 10 degrees a second give 20, whereas an amount of 50 in use would give far
  // more.
  EXPECT_NEAR(turntable->LocalEuler().y, 20, 0.5f) << "its fields are not read";
}

}  // namespace
}  // namespace game
