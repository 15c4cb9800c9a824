/*
 * Runs four small scene components in real physics or frames: a group that breaks apart when hit,
 * a body with delayed collisions, a climbable surface and a rotation turned into a slide.
 */
#include "engine/physics/rigid_body.h"
#include "game/core/break_up.h"
#include "game/core/climbing_surface.h"
#include "support/engine_test.h"

namespace game {
namespace {

using SceneComponents = EngineTest;

TEST_F(SceneComponents, ACollapsibleGroupShrugsOffPixelsAndFallsToAnythingElse) {
  const auto wall = Spawn(R"({"components": {"RigidBody": {"isKinematic": true}, "zvCollapsibleGroup": {}},
      "children": [{"name": "brick", "components": {"BoxCollider": {}}}]})");
  const auto brick = wall->Find("brick");
  // The group reacts according to the name of what hits it, so the same ball is dropped under
  // different names. It is destroyed afterwards so that it cannot touch the wall again.
  const auto drop = [&](const char* name) {
    const auto ball = Spawn(R"({"position": [0, 2, 0], "components": {"RigidBody": {}, "SphereCollider": {}}})");
    ball->SetName(name);
    RunSeconds(1);
    Destroy(ball);
  };

  drop("pixel");
  EXPECT_FALSE(wall->Get<zvCollapsibleGroup>()->IsSplit());
  drop("ball");
  // Once split, the brick has a body of its own, carries a tag and no longer hangs under the wall.
  EXPECT_EQ(brick->Get<RigidBody>()->Mass(), 10);
  EXPECT_EQ(brick->Tag(), "nopickup");
  EXPECT_FALSE(brick->Parent());
}

TEST_F(SceneComponents, ADelayedBodyCollidesOnlyAfterItsDelay) {
  const auto body = Spawn(R"({"components": {"RigidBody": {}, "zvDelayRbCollision": {}}})")->Get<RigidBody>();
  // The two checks, at 0.05 and 0.15 seconds, enclose the delay.
  RunSeconds(0.05);
  EXPECT_FALSE(body->DetectsCollisions());
  RunSeconds(0.1);
  EXPECT_TRUE(body->DetectsCollisions());
}

TEST_F(SceneComponents, ALadderOffersItselfAtTheViewersHeightWithinItsEnds) {
  const auto ladder = Spawn(R"({"position": [5, 3, 0], "components":
      {"BoxCollider": {"size": [1, 4, 0.5]}, "zvClimbingSurface": {}}})")
                          ->Get<zvClimbingSurface>();
  // The box is 4 high around y = 3 and so spans 1 to 5. A viewer at -7 is held at the lower end,
  // 1, while one at 4 is used as it is.
  ladder->SetViewer({0, -7, 0}, kForward);
  EXPECT_EQ(ladder->position(), Vec3(5, 1, 0.5f));
  ladder->SetViewer({0, 4, 0}, kForward);
  EXPECT_EQ(ladder->desiredHeight(), 4);
}

TEST_F(SceneComponents, ATurnToTheLeftSlidesBackwards) {
  const auto rack = Spawn(R"({"components": {"zvYAxisToTranslation":
      {"targetRotator": "./pinion", "translationTransform": ".", "translationAxis": [3, 0, 0]}},
      "children": [{"name": "pinion", "rotation": [0, 350, 0]}]})");
  RunFrames(2);
  // 350 degrees has to be read as -10; taken as a positive angle it would push the rack the other
  // way.
  EXPECT_NEAR(rack->Position().x, -1, 1e-4);
}

}  // namespace
}  // namespace game
