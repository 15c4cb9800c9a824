/*
 * Poses a bell's clapper by hand and counts the OnBellToll events that follow, first during the
 * silent opening seconds and then over a chain of swings.
 */
#include "game/mechanics/setpieces/bell_toll.h"
#include "engine/physics/rigid_body.h"
#include "play/world_object_test.h"

namespace game {
namespace {

using BellToll = WorldObjectTest;

TEST_F(BellToll, ItTollsOnceEachTimeTheClapperSwingsOutAndNotWhileTheWorldSettles) {
  const auto bellBody = AddFreeBody();
  const auto clapper = SceneObject::Create("clapper");
  clapper->SetParent(bellBody->Owner());
  const auto bell = bellBody->Owner()->Add<zvBellToll>();
  bell->bell = bellBody;
  bell->dongle = clapper;
  int tolls = 0;
  bell->OnBellToll.Add([&] { ++tolls; });

  // The swings build on one another: 50 and 25 add no toll because 40 already rang and the clapper
  // has not yet come back in.
  const auto swing = [&](float degrees) {
    clapper->SetLocalEuler({degrees, 0, 0});
    bellBody->WakeUp();  // a swinging bell is awake
    RunSteps(2);
  };
  swing(40);
  EXPECT_EQ(tolls, 0) << "silent in its first ten seconds";
  RunSeconds(10);
  swing(10);
  swing(40);
  swing(50);
  swing(25);
  EXPECT_EQ(tolls, 1) << "once per swing out, until it comes back under the inner angle";
  swing(10);
  swing(-5);
  EXPECT_EQ(tolls, 2) << "a small swing the other way reads near 360 degrees";
}

}  // namespace
}  // namespace game
