#include "game/core/tools/object_trigger_tool_spawn.h"
#include "game/core/tools/tool_manager.h"
#include "game/core/tools/tools_options.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Tools : public EngineTest {
 protected:
  Tools() {
    WriteContent("templates/spade.json", R"({"components": {"zvToolIdentity": {"assetId": "s"}}})");
    WriteContent("data/garden.json", R"({"type": "zvToolsOptions", "requiredItems": ["s"]})");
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
  for (const int expected : {0, 1, 1, 2, 2, 2}) {
    RunSeconds(2);
    trigger->OnObjectEnter(nullptr);
    EXPECT_EQ(FindAllInScenes<zvToolIdentity>().Count(), expected);
  }
}

}  // namespace
}  // namespace game
