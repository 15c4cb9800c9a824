#include "game/activities/trophy_manager.h"
#include "game/ui/elements/item_ui_display.h"
#include "support/engine_test.h"

namespace game {
namespace {

using NotBuilt = EngineTest;

TEST_F(NotBuilt, AStubSaysSoOnceForEachCallInEachLife) {
  const auto display = [] { return SceneObject::Create("display")->Add<zvItemUIDisplay>(); };
  for (int call = 0; call < 3; ++call) {
    display()->SetMaterial(Ref<Material>());
    zvTrophyManager::UnlockAndNotifyOutfit("hat", "new hat");
  }
  EXPECT_EQ(CountLogged("zvItemUIDisplay.SetMaterial does nothing yet"), 1);
  EXPECT_EQ(CountLogged("zvTrophyManager.UnlockAndNotifyOutfit does nothing yet"), 1);
  EXPECT_EQ(CountLogged("zvTrophyManager.UnlockAndNotifyAccessory"), 0);

  Restart();
  display()->SetMaterial(Ref<Material>());
  EXPECT_EQ(CountLogged("zvItemUIDisplay.SetMaterial does nothing yet"), 1) << "the log starts afresh with the engine";
}

}  // namespace
}  // namespace game
