/*
 * Checks two helpers of worn pieces: the manager that passes seat events on to their behaviours,
 * and the override that picks a control transform by style name. The manager drops destroyed
 * behaviours in two steps, first noticing them during an event and then clearing them in its late
 * update.
 */
#include "game/wraps/worn/wraps_asset_behaviour_manager.h"
#include "game/wraps/worn/wraps_asset_collision_status.h"
#include "game/wraps/worn/wraps_control_override.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Worn = EngineTest;

TEST_F(Worn, TheManagerListsEachBehaviourOnceAndForgetsTheDestroyedAtTheLateUpdate) {
  const auto manager =
      Spawn(R"({"components": {"zvWRAPSAssetBehaviourManager": {}}})")->Get<zvWRAPSAssetBehaviourManager>();
  manager->Init();
  const auto item = Spawn(R"({"components": {"zvWRAPSAssetCollisionStatus": {}}})")->Get<zvWRAPSAssetCollisionStatus>();
  manager->AddBehaviour(item);
  manager->AddBehaviour(item);
  EXPECT_EQ(manager->WRAPSAssetBehaviours.Count(), 1);
  EXPECT_TRUE(manager->hasActiveBehaviours);

  manager->EnterSeatedLocation();
  EXPECT_TRUE(item->pacified());
  Destroy(item->Owner());
  RunFrames(1);
  // The list still holds the destroyed item. This event meets it, skips it and asks for a refresh,
  // which the late update then carries out.
  manager->ExitSeatedLocation();
  EXPECT_TRUE(manager->refresh) << "the destroyed one was skipped";
  EXPECT_TRUE(manager->hasActiveBehaviours) << "until the late update";
  manager->ProcessLateUpdate(nullptr);
  EXPECT_TRUE(manager->WRAPSAssetBehaviours.IsEmpty());
  EXPECT_FALSE(manager->hasActiveBehaviours);
}

TEST_F(Worn, AnOverrideFallsBackToItsDefaultStyle) {
  // The two "jet" settings point at different children, so the name of the answer tells which one
  // was matched.
  const auto override = Spawn(R"({"components": {"zvWRAPSControlOverride": {"settings": [
    {"name": "default", "transformOverride": "./a"}, {"name": "jet", "transformOverride": "./b"},
    {"name": "jet", "transformOverride": "./a"}]}}, "children": [{"name": "a"}, {"name": "b"}]})")
                            ->Get<zvWRAPSControlOverride>();
  EXPECT_EQ(override->GetControlTransform("jet")->Name(), "b") << "the first of a name";
  // An unknown style such as "fly" gets the default's transform; with no settings there is nothing
  // to fall back on, and the answer is null.
  EXPECT_EQ(override->GetControlTransform("fly")->Name(), "a");
  EXPECT_EQ(override->ValidateSetting(""), "default");
  const auto bare = Spawn(R"({"components": {"zvWRAPSControlOverride": {}}})")->Get<zvWRAPSControlOverride>();
  EXPECT_FALSE(bare->GetControlBody("jet"));
}

}  // namespace
}  // namespace game
