#include "game/activities/item_collection_reward.h"
#include "game/legacy/pin_hole_transition.h"
#include "support/engine_test.h"

namespace game {
namespace {

using NotBuilt = EngineTest;

TEST_F(NotBuilt, AStubSaysSoOnceForEachCallInEachLife) {
  const auto pinHole = SceneObject::Create("pin hole")->Add<zvPinHoleTransition>();
  for (int call = 0; call < 3; ++call) {
    zvItemCollectionReward::Reset();
    pinHole->ActivateTransition();
  }
  EXPECT_EQ(CountLogged("zvItemCollectionReward.Reset does nothing yet"), 1);
  EXPECT_EQ(CountLogged("zvPinHoleTransition.ActivateTransition does nothing yet"), 1);
  EXPECT_EQ(CountLogged("zvItemUIDisplay.SetMaterial"), 0);

  Restart();
  zvItemCollectionReward::Reset();
  EXPECT_EQ(CountLogged("zvItemCollectionReward.Reset does nothing yet"), 1) << "the log starts afresh with the engine";
}

}  // namespace
}  // namespace game
