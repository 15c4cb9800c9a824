/*
 * Writes a small tool library as content and checks three ways a tool gets into the world: by id,
 * from a trigger that is entered, and from a stall that offers one to visitors. The fixture's
 * library and options serve all the tests, and the last two count zvToolIdentity objects to see
 * what was spawned.
 */
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/core/tools/object_trigger_tool_spawn.h"
#include "game/core/tools/tool_manager.h"
#include "game/core/tools/tool_spawner.h"
#include "game/core/tools/tools_options.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Tools : public EngineTest {
 protected:
  Tools() {
    WriteContent("templates/spade.json", R"({"components": {"zvToolIdentity": {"assetId": "s"}}})");
    WriteContent("data/garden.json", R"({"type": "zvToolsOptions", "requiredItems": ["s"]})");
    // Both entries share asset id s, but only spade names a prefab, so a lookup that settled on
    // shovel would have no prefab to spawn.
    Spawn(
        R"({"components": {"zvToolManager": {"toolsLibraryEntries": [{"library": {"type": "zvToolLibrary", "fileList": [
        {"id": "spade", "assetId": "s", "filePrefab": "spade"}, {"id": "shovel", "assetId": "s"}]}}]}}})");
  }
};

TEST_F(Tools, AreKnownByTheFirstFileOfTheirAssetId) {
  EXPECT_EQ(zvToolManager::InstantiateById("s", kUp, kIdentity)->Position(), kUp);
  EXPECT_FALSE(zvToolManager::InstantiateById("rake", kUp, kIdentity));
  EXPECT_EQ(CountLogged("duplicate file s shovel"), 1);
  EXPECT_EQ(Load<zvToolsOptions>("garden")->GetIdForLabel("spade"), 0);
  EXPECT_EQ(Load<zvToolsOptions>("garden")->GetIdForLabel("shovel"), -1);
}

TEST_F(Tools, ATriggerKeepsItsIntervalAndDropsOneMoreThanItsMaximum) {
  const auto trigger = Spawn(R"({"components": {"zvObjectTriggerToolSpawn":
      {"toolsOptions": "garden", "spawnLocation": ".", "maxSpawn": 1}}})")
                           ->Get<zvObjectTriggerToolSpawn>();
  // Entries come 2 s apart. The count grows on the second and the fourth, so the interval is
  // longer than 2 s and at most 4 s. The sixth entry would be due again, but with maxSpawn 1 the
  // trigger ends at two tools.
  for (const int expected : {0, 1, 1, 2, 2, 2}) {
    RunSeconds(2);
    trigger->OnObjectEnter(nullptr);
    EXPECT_EQ(FindAllInScenes<zvToolIdentity>().Count(), expected);
  }
}

TEST_F(Tools, AnOfferIsUsedUpByWhoeverComesButGivenOnlyToAPlayer) {
  const auto stall = Spawn(R"({"components": {"zvAvatarDetection": {},
      "zvToolSpawner": {"toolsOptions": "garden", "maxSpawn": 1, "activeComponents": ["./sign"]}},
      "children": [{"name": "sign"}]})");
  const auto visitor =
      Spawn(R"({"components": {"zvAvatar": {}, "zvAvatarControllerManager": {}, "zvAvatarPropManager": {}}})");
  const auto visit = [&] {
    stall->Get<zvAvatarDetection>()->onAvatarEnter(visitor->Get<zvAvatarControllerManager>());
    return FindAllInScenes<zvToolIdentity>().Count();
  };
  const auto isOffering = [&] { return stall->Find("sign")->IsActive(); };
  stall->Get<zvToolSpawner>()->Init();

  ASSERT_TRUE(RunUntil(isOffering));
  EXPECT_EQ(visit(), 0);
  // The first visit already used up the offer, so becoming a player now brings nothing until the
  // sign comes on again.
  visitor->Get<zvAvatar>()->isControlledByPlayer = true;
  EXPECT_EQ(visit(), 0);

  ASSERT_TRUE(RunUntil(isOffering));
  EXPECT_EQ(visit(), 1);
  // The limit of 1 counts tools handed over: the offer wasted on the first visit left room for
  // another, and the tool just given ends them.
  EXPECT_FALSE(RunUntil(isOffering));
}

}  // namespace
}  // namespace game
