/*
 * Checks components that settle the state of other objects when they start or are touched: one
 * shows a single newspaper per run, one locks a prize, and one opens a container.
 */
#include "game/legacy/start_behaviours.h"

#include "support/engine_test.h"

namespace game {
namespace {

using StartBehaviours = EngineTest;

TEST_F(StartBehaviours, NewspapersTakeTurnsAcrossRuns) {
  for (const char* expected : {"a", "b", "c", "a"}) {
    // The turn has to survive the restart, and the fourth run wraps from c back to a.
    Restart();
    const auto stand = Spawn(R"({"components": {"zvNewPaperRenderer": {"renderers": ["./a", "./b", "./c"]}},
                                 "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
    for (const auto& paper : stand->Children()) EXPECT_EQ(paper->IsActive(), paper->Name() == expected);
  }
}

TEST_F(StartBehaviours, ADelayedPointsGateLetsItsObjectsStartBeforeItLocks) {
  const auto prize =
      Spawn(R"({"components": {"zvCheckKeyActivation": {"targetGO": ["./prize"], "delayDeactivation": 1}},
                               "children": [{"name": "prize"}]})")
          ->Find("prize");
  // The prize stays active for three frames and goes on the fourth, so its own components get to
  // start first.
  RunFrames(3);
  EXPECT_TRUE(prize->IsActive());
  RunFrames(1);
  EXPECT_FALSE(prize->IsActive());
}

TEST_F(StartBehaviours, AContainerOpensOnlyForTheTaggedBody) {
  const auto door = Spawn(R"({"components": {"BoxCollider": {"isTrigger": true},
      "zvUnlockShippingContainer": {"deactivateOnUnlock": ["./door"]}}, "children": [{"name": "door"}]})")
                        ->Find("door");
  // The wrong tag comes first because nothing closes the door again between the two bodies.
  for (const std::string tag : {"PlayerLimb", "zombierelease"}) {
    Spawn(R"({"position": [0, 2, 0], "components": {"RigidBody": {}, "SphereCollider": {}}})")->SetTag(tag);
    RunSeconds(1);
    EXPECT_EQ(door->IsActive(), tag != "zombierelease");
  }
}

}  // namespace
}  // namespace game
