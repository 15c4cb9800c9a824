#include "game/activities/item_collection_reward.h"
#include "game/activities/trophy_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using NotBuilt = EngineTest;

TEST_F(NotBuilt, AStubSaysSoOnceForEachCallInEachLife) {
  for (int call = 0; call < 3; ++call) {
    zvItemCollectionReward::Reset();
    zvTrophyManager::UnlockAndNotifyOutfit("hat", "new hat");
  }
  EXPECT_EQ(CountLogged("zvItemCollectionReward.Reset does nothing yet"), 1);
  EXPECT_EQ(CountLogged("zvTrophyManager.UnlockAndNotifyOutfit does nothing yet"), 1);
  EXPECT_EQ(CountLogged("zvItemUIDisplay.SetMaterial"), 0);

  Restart();
  zvItemCollectionReward::Reset();
  EXPECT_EQ(CountLogged("zvItemCollectionReward.Reset does nothing yet"), 1) << "the log starts afresh with the engine";
}

}  // namespace
}  // namespace game
