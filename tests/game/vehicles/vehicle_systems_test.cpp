/*
 * Checks the delayed engine stop of the ignition tool and the choice of horn sounds by profile
 * name. Each test builds its component directly and needs no vehicle; time passes through
 * RunFrames and RunSeconds.
 */
#include "engine/audio/audio_clip.h"
#include "game/vehicles/systems/horn_manager.h"
#include "game/vehicles/systems/ignition_tool.h"
#include "support/engine_test.h"

namespace game {
namespace {

using VehicleSystems = EngineTest;

TEST_F(VehicleSystems, TheEngineRunsOnAfterTheDriverLeavesUnlessRestarted) {
  const auto ignition = Spawn(R"({"components": {"zvIgnitionTool": {}}})")->Get<zvIgnitionTool>();
  ignition->StopEngine(3);
  RunFrames(1);
  EXPECT_FALSE(ignition->isStopping) << "an engine that is off has nothing to stop";

  ignition->StartEngine();
  ignition->StopEngine(3);
  RunSeconds(1);
  EXPECT_TRUE(ignition->isStopping);
  ignition->StartEngine();
  // Four seconds have now passed since the first StopEngine(3), so a stop that was still pending
  // would have switched the engine off.
  RunSeconds(3);
  EXPECT_TRUE(ignition->engineOn) << "getting back in cancels the stop";

  ignition->StopEngine(3);
  // The checks at 2.9 and 3.1 seconds bracket the three-second delay from both sides.
  RunSeconds(2.9);
  EXPECT_TRUE(ignition->engineOn);
  RunSeconds(0.2);
  EXPECT_FALSE(ignition->engineOn);
  EXPECT_FALSE(ignition->isStopping);
}

TEST_F(VehicleSystems, HornsComeByProfileWithTheirJokeNowAndThen) {
  EXPECT_TRUE(zvHornManager::GetInstance()->profiles.IsEmpty()) << "one made from nothing";
  const auto first = Load<AudioClip>("vehicles/horn_1");
  const auto second = Load<AudioClip>("vehicles/horn_2");
  const auto manager = zvHornManager::GetInstance();
  manager->profiles.Add({.name = "toot", .primarySound = first, .secondarySound = second, .chanceOverride = 1});
  // With odds of one in a million the joke is as good as never drawn, and with no primary sound
  // nothing remains to return.
  manager->profiles.Add({.name = "quiet", .secondarySound = second, .chanceOverride = 1000000});
  // Runs after the profiles are added, since it settles the default name against that list.
  manager->init();
  EXPECT_EQ(manager->defaultName, "toot") << "an unknown default becomes the first profile";
  EXPECT_EQ(manager->GetHorn("toot"), (List<Ref<AudioClip>>{second, first})) << "chance 1: the joke every time, first";
  // An unknown name falls back to the default profile, here "toot".
  EXPECT_EQ(manager->GetHorn("no such horn"), (List<Ref<AudioClip>>{second, first}));
  EXPECT_TRUE(manager->GetHorn("quiet").IsEmpty()) << "no primary and a missed draw";
}

}  // namespace
}  // namespace game
