#include "game/activities/trophy_manager.h"
#include "game/npc/npc_light_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using NotBuilt = EngineTest;

TEST_F(NotBuilt, AStubSaysSoOnceForEachCallInEachLife) {
  for (int call = 0; call < 3; ++call) {
    zvNPCCostumeOrganizor::defaultNPCFlame();
    zvTrophyManager::UnlockAndNotifyOutfit("hat", "new hat");
  }
  EXPECT_EQ(CountLogged("zvNPCCostumeOrganizor.defaultNPCFlame does nothing yet"), 1);
  EXPECT_EQ(CountLogged("zvTrophyManager.UnlockAndNotifyOutfit does nothing yet"), 1);
  EXPECT_EQ(CountLogged("zvItemUIDisplay.SetMaterial"), 0);

  Restart();
  zvNPCCostumeOrganizor::defaultNPCFlame();
  EXPECT_EQ(CountLogged("zvNPCCostumeOrganizor.defaultNPCFlame does nothing yet"), 1)
      << "the log starts afresh with the engine";
}

}  // namespace
}  // namespace game
