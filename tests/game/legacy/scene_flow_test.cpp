/*
 * Checks the ways a game moves from scene to scene: through the shared navigator, through the
 * shared hopper, through a door's event binding, and through small components that quit or go on
 * by themselves. The fixture writes nearly empty scenes as content, and a test asks for one, runs
 * frames or seconds, and compares the active scene's name. A request is recorded at once, while
 * the change of scene needs frames to run and passes through a loading scene first. Navigator and
 * hopper both outlive the scene they were made in, so later lookups in a test find the same
 * instance.
 */
#include "engine/app/application.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/legacy/scene_hopper.h"
#include "game/legacy/scene_navigator.h"
#include "support/engine_test.h"

namespace game {
namespace {

using zvDepreciated::GoExit;
using zvDepreciated::SceneHopper;
using zvDepreciated::SceneNavigator;

/// Scenes with a name and nothing else, and the two loading scenes of the older flows.
class SceneFlow : public EngineTest {
 protected:
  // Only the scenes written here can be loaded. Gym_Core is left out, and the test of a failed
  // load depends on that.
  void SetUp() override {
    for (const char* name :
         {"V2_MainMenu", "Moon_Core", "Hideout_Core", "Zubrel_VoverizShire_pocket", "FirstLoadScene", "navigation"}) {
      WriteContent(fmt::format("scenes/{}.json", name), R"({"objects": []})");
    }
    // The two loading scenes differ in the component that carries the flow on: this one serves the
    // navigator, HopScene the hopper.
    WriteContent("scenes/LoadingScene.json",
                 R"({"objects": [{"name": "loader", "components": {"zvLoadingScene": {}}}]})");
    WriteContent("scenes/HopScene.json", R"({"objects": [{"name": "hop", "components": {"SceneHopperHelper": {}}}]})");
  }

  // Tests compare by name because each load replaces the active scene, so a kept reference to it
  // would go stale.
  static std::string Active() { return World::Get().ActiveScene()->Name(); }
};

TEST_F(SceneFlow, OldNamesMapOntoTheScenesThatHoldTheirWorldsNow) {
  const std::pair<const char*, const char*> cases[] = {
      {"Zubrel_Hideout", "Hideout_Core"},
      {"Zubrel_VoverizShire_Xmas", "Snow_Core"},
      {"Zubrel_TownGyms", "Gym_Core"},
      {"Zubrel_Moon", "Moon_Core"},
      {"Zubrel_VoverizShire_OR", "Zubrel_VoverizShire_pocket"},
      {"Zubrel_VoverizShire", "VoverizShire_Core_Simple"},
      {"VoverizShire_Core", "VoverizShire_Core_Simple"},
      {"zubrel_moon", "zubrel_moon"},
      {"balanceRoom", "balanceRoom"},
  };
  // Three of the names begin with Zubrel_VoverizShire yet map to three different scenes, so a
  // match on the prefix would fail here. Case counts as well: zubrel_moon comes back unchanged, as
  // does a name the mapping does not know.
  for (const auto& [asked, loaded] : cases) EXPECT_EQ(SceneNavigator::MapSceneName(asked), loaded) << asked;
}

TEST_F(SceneFlow, TheNavigatorGoesByTheLoadingSceneAndRefusesASecondLoadMeanwhile) {
  OpenScene("V2_MainMenu");
  const auto navigator = SceneNavigator::GetInstance();
  EXPECT_EQ(navigator->Owner()->Name(), "Default Scene Navigator");
  navigator->loadScene("Zubrel_Moon");
  // No frame has run yet, so these fields are filled in by the call itself. The target is stored
  // under its mapped name, the origin as the scene that was active.
  EXPECT_EQ(navigator->lastSceneSelected, "V2_MainMenu");
  EXPECT_EQ(navigator->sceneToLoad, "Moon_Core");
  // The refused request must not replace the pending one. The logged line names the scene as it
  // was asked for, then the mapped scene that is still loading.
  navigator->loadScene("Zubrel_Hideout");
  EXPECT_EQ(CountLogged("you can only load one scene at a time ... chill Zubrel_Hideout Moon_Core"), 1);

  RunFrames(1);
  EXPECT_EQ(Active(), "LoadingScene");
  ASSERT_TRUE(RunUntil([] { return Active() == "Moon_Core"; }, 1));
  EXPECT_FALSE(navigator->isLoadingScene);
  EXPECT_EQ(SceneNavigator::GetInstance(), navigator) << "kept across the loads";
}

TEST_F(SceneFlow, ALoadThatThisBuildCannotMakeLeavesThePlayerWhereTheyAre) {
  OpenScene("V2_MainMenu");
  const auto navigator = SceneNavigator::GetInstance();
  // The name maps to Gym_Core, for which no scene was written, so the request fails after the
  // mapping and not before it.
  navigator->loadScene("Zubrel_TownGyms");
  RunFrames(3);
  EXPECT_EQ(Active(), "V2_MainMenu");
  EXPECT_FALSE(navigator->isLoadingScene) << "a later choice still works";
  EXPECT_EQ(CountLogged("no scene \"Gym_Core\""), 1);
  navigator->loadPreviousScene();
  EXPECT_EQ(CountLogged("attempting to load"), 0) << "nothing was loaded before";
}

TEST_F(SceneFlow, ADelayedLoadWaitsBeforeTheLoadingScene) {
  OpenScene("V2_MainMenu");
  // The second argument is in seconds. At 0.9 s the menu is still active, and the next wait covers
  // the remaining 0.1 s and the pass through the loading scene.
  SceneNavigator::GetInstance()->loadScene("Zubrel_Hideout", 1);
  RunSeconds(0.9);
  EXPECT_EQ(Active(), "V2_MainMenu");
  ASSERT_TRUE(RunUntil([] { return Active() == "Hideout_Core"; }, 1));
}

TEST_F(SceneFlow, AHopWaitsOnItsLoadingSceneForItsDelay) {
  // A delay of 0 stands for the call without a delay, which has its own waiting time and shows no
  // tip.
  for (const float delay : {0.0f, 2.0f}) {
    OpenScene("V2_MainMenu");
    const auto hopper = SceneHopper::DefaultCenter();
    hopper->loadingScreen = "HopScene";
    if (delay > 0) {
      hopper->QueueNextScene("FirstLoadScene", delay);
    } else {
      hopper->QueueNextScene("FirstLoadScene");
    }
    EXPECT_EQ(hopper->lastSceneSelected, "V2_MainMenu");
    EXPECT_EQ(hopper->showTip(), delay > 0);
    RunFrames(1);
    EXPECT_EQ(Active(), "HopScene");
    // Without a delay the hop waits 0.4 s, so the scene is checked at about 0.3 and 0.5 s. With a
    // delay of 2 the checks fall at about 1.9 and 2.1 s.
    const float wait = delay > 0 ? delay : 0.4f;
    RunSeconds(wait - 0.1f);
    EXPECT_EQ(Active(), "HopScene") << delay;
    RunSeconds(0.2);
    EXPECT_EQ(Active(), "FirstLoadScene") << delay;
  }
}

TEST_F(SceneFlow, TheFirstHopperMadeStaysTheSharedOne) {
  const auto first = Spawn(R"({"components": {"SceneHopper": {}}})")->Get<SceneHopper>();
  const auto second = Spawn(R"({"components": {"SceneHopper": {}}})")->Get<SceneHopper>();
  EXPECT_EQ(SceneHopper::DefaultCenter(), first);
  EXPECT_NE(SceneHopper::DefaultCenter(), second);
  WriteContent("scenes/elsewhere.json", R"({"objects": []})");
  // The load removes what belongs to the old scene. The second hopper goes with it, which is why
  // its reference turns false, while the shared one stays.
  OpenScene("elsewhere");
  EXPECT_EQ(SceneHopper::DefaultCenter(), first) << "kept across the load";
  EXPECT_FALSE(second);
}

TEST_F(SceneFlow, ADoorsBindingReachesTheSharedNavigatorOrHopperWhenItFires) {
  OpenScene("V2_MainMenu");
  // Builds a door whose binding names a shared instance instead of an object in the scene, so
  // spawning it does not need the navigator or hopper to exist.
  const auto door = [&](std::string_view call, std::string_view scene) {
    return Spawn(fmt::format(R"({{"components": {{"zvTriggerAvatarDetection": {{"onAvatarEnter": [
        {{"target": {{"sharedInstance": true}}, "call": "{}", "argument": "{}"}}]}}}}}})",
                             call, scene))
        ->Get<zvTriggerAvatarDetection>();
  };
  const auto navigatorDoor = door("SceneNavigator.loadScene", "Zubrel_Moon");
  const auto hopDoor = door("SceneHopper.QueueNextScene", "FirstLoadScene");
  EXPECT_FALSE(World::Get().FindByName("Default Scene Navigator")) << "made only when the event fires";

  // The event is fired by hand, so no avatar and no collision are needed.
  navigatorDoor->onAvatarEnter(nullptr);
  ASSERT_TRUE(World::Get().FindByName("Default Scene Navigator"));
  EXPECT_EQ(SceneNavigator::GetInstance()->sceneToLoad, "Moon_Core");
  ASSERT_TRUE(RunUntil([] { return Active() == "Moon_Core"; }, 1));

  OpenScene("V2_MainMenu");
  // The scene has been replaced since the first doors were made, so this needs a new one.
  const auto again = door("SceneHopper.QueueNextScene", "FirstLoadScene");
  // The loading screen has to be set before the event fires, because the hop goes there first.
  SceneHopper::DefaultCenter()->loadingScreen = "HopScene";
  again->onAvatarEnter(nullptr);
  EXPECT_EQ(SceneHopper::DefaultCenter()->nextScene, "FirstLoadScene");
  ASSERT_TRUE(RunUntil([] { return Active() == "FirstLoadScene"; }, 1));
  (void)hopDoor;
}

TEST_F(SceneFlow, ABindingToASharedInstanceOfAClassWithoutOneIsAProblemOfTheContent) {
  // This has to be set before the spawn: the problem is found while the component is read, with no
  // event fired and no frame run.
  expectContentProblems = true;
  Spawn(R"({"components": {"zvTriggerAvatarDetection": {"onAvatarEnter": [
      {"target": {"sharedInstance": true}, "call": "zvFixedController.ReleasePeople"}]}}})");
  EXPECT_GE(Content::Get().Problems().size(), 1u);
}

TEST_F(SceneFlow, TheExitSceneQuitsFromItsEleventhFrameOn) {
  Spawn(R"({"components": {"GoExit": {}}})");
  RunFrames(10);
  EXPECT_FALSE(Application::Get().IsQuitting());
  RunFrames(1);
  EXPECT_TRUE(Application::Get().IsQuitting());
}

TEST_F(SceneFlow, TheSplashGoesOnToNavigationAfterThreeSeconds) {
  Spawn(R"({"components": {"GoMainScene": {}}})");
  RunSeconds(2.9);
  EXPECT_NE(Active(), "navigation");
  // The window reaches from 2.9 to 3.2 s, so a change that comes much too early or too late fails.
  ASSERT_TRUE(RunUntil([] { return Active() == "navigation"; }, 0.3));
}

// The component calls an operation that does not exist. That is logged once, and the scene it
// names is not loaded.
TEST_F(SceneFlow, AskingForTheUnknownGoStartIsHarmless) {
  Spawn(R"({"components": {"SceneHopperBegin": {"loadFirstLevel": "navigation"}}})");
  RunSeconds(1);
  EXPECT_EQ(CountLogged("has no operation goStart"), 1);
  EXPECT_NE(Active(), "navigation");
}

}  // namespace
}  // namespace game
