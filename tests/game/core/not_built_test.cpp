#include "game/activities/trophy_manager.h"
#include "game/environment/effects/fire_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using NotBuilt = EngineTest;

TEST_F(NotBuilt, AStubSaysSoOnceForEachCallInEachLife) {
  for (int call = 0; call < 3; ++call) {
    zvFireManager::Ignite(Ref<Collider>());
    zvFireManager::Ignite(Ref<RigidBody>());
    zvTrophyManager::UnlockAndNotifyOutfit("hat", "new hat");
  }
  EXPECT_EQ(CountLogged("zvFireManager.Ignite does nothing yet"), 1);
  EXPECT_EQ(CountLogged("zvTrophyManager.UnlockAndNotifyOutfit does nothing yet"), 1);
  EXPECT_EQ(CountLogged("zvFireManager.Extinguish"), 0);

  Restart();
  zvFireManager::Ignite(Ref<Collider>());
  EXPECT_EQ(CountLogged("zvFireManager.Ignite does nothing yet"), 1) << "the log starts afresh with the engine";
}

}  // namespace
}  // namespace game
