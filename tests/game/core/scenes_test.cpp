/*
 * Checks how scenes are entered: which singletons are made on demand and survive a change of
 * scene, how profile entries are filtered, how long loading lasts, and which scene variant and
 * water setting result. The compiler loads the profile's scenes, while a separate loading state
 * holds for a minimum time even after the compiler is done.
 */
#include "game/core/scenes/after_loading.h"
#include "game/core/scenes/scene_compiler.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/core/tools/tool_manager.h"
#include "game/save/save_system.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Scenes = EngineTest;

TEST_F(Scenes, OnlyADynamicSingletonIsCreatedAndOnlyOneThatAsksOutlivesItsScene) {
  // Asking for the tool manager creates nothing and logs its absence, whereas the next two are
  // created by the request.
  EXPECT_FALSE(zvToolManager::IsFound());
  EXPECT_EQ(CountLogged("SINGLETON NOT FOUND zvTools.zvToolManager"), 1);

  const auto navigator = zvSceneNavigator::Instance();
  const auto loading = zvSceneLoading::Instance();
  EXPECT_EQ(navigator->Name(), "zvScene.zvSceneNavigator");
  EXPECT_EQ(loading->Name(), "zvSceneLoading");

  WriteContent("scenes/empty.json", R"({"objects": []})");
  OpenScene("empty");
  EXPECT_EQ(zvSceneNavigator::Instance(), navigator);
  // The old loading object went with its scene, so the next call makes a new one that is already
  // initialised.
  EXPECT_FALSE(loading);
  EXPECT_TRUE(zvSceneLoading::Instance()->isInited);
}

TEST_F(Scenes, BadEntriesOfAProfileAreSkipped) {
  WriteContent("scenes/shed.json", R"({"objects": [{"name": "shed"}]})");
  WriteContent("scenes/barn.json", R"({"objects": [{"name": "barn"}]})");
  WriteContent("data/farm.json", R"({"type": "zvSceneProfileData", "loadSets": [
      null,
      {"scenes": [{"sceneFile": "missing"}, {"sceneFile": "shed", "enabled": false}]},
      {"scenes": [{"sceneFile": "shed"}]},
      {"scenes": [{"sceneFile": "barn"}], "allowOnMobile": false},
      {"scenes": [{"sceneFile": "barn"}], "limitedSeason": true, "season": "LUNAR_NEW_YEAR"}]})");
  Spawn(
      R"({"components": {"zvSceneCompiler": {"useMultipleSceneProfileData": true, "sceneProfileDatas": [null, "farm"]}}})");

  RunSeconds(1);
  // After one second the compiler has finished, but the minimum loading time has not run out.
  EXPECT_FALSE(zvSceneCompiler::IsLoading());
  EXPECT_TRUE(zvSceneLoading::IsLoading());
  // These are the scene the test started in and the shed; either barn entry would have added a
  // third.
  EXPECT_EQ(World::Get().Scenes().Count(), 2);
  EXPECT_EQ(CountLogged("cannot load missing"), 1);
  EXPECT_EQ(CountLogged("already loaded level shed"), 1);
  EXPECT_EQ(CountLogged("unknown field"), 0);
}

TEST_F(Scenes, ASceneWithoutACompilerStillLoadsForTwoSeconds) {
  // The null target has to be skipped without stopping the activation of the other.
  const auto late = Spawn(R"({"components": {"zvActivateAfterLoading": {"targets": ["./late", null]}},
                              "children": [{"name": "late"}]})")
                        ->Find("late");
  RunSeconds(1.9);
  EXPECT_FALSE(late->IsActive());
  RunSeconds(0.2);
  EXPECT_TRUE(late->IsActive());
  EXPECT_EQ(zvSceneCompiler::GetPositionTarget(), "default");
}

TEST_F(Scenes, TheSettingsChooseAWorldsVariant) {
  EXPECT_EQ(zvSceneNavigator::CheckScene("Zubrel_VoverizShire"), "VoverizShire_Core");
  // The same name leads to the plain core scene before the platform defaults are applied and to a
  // variant afterwards, so the order of these lines matters.
  zvSaveSystem::SetPlatformDefaults();
  EXPECT_EQ(zvSceneNavigator::CheckScene("Zubrel_VoverizShire"), "VoverizShire_Core_VOVERIZONLY");
  EXPECT_EQ(zvSceneNavigator::CheckScene("Alternate_Core"), "Alternate_Core_Simple");
  EXPECT_FALSE(zvSceneNavigator::IsVoveriz(zvSceneNavigator::lockdown()));
}

TEST_F(Scenes, OnlyTheBloodWorldOnTheBestTierHasRichWater) {
  const auto hasRichWater = [&](const std::string& scene, int tier) {
    // The tier is set before the scene opens, because the water setting is read straight
    // afterwards without running a frame.
    zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_QUALITY_TIER, tier);
    WriteContent("scenes/" + scene + ".json", R"({"objects": [{"components": {"zvSceneCompiler": {}}}]})");
    OpenScene(scene);
    return zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_WATER, false);
  };
  EXPECT_TRUE(hasRichWater("Blood_Core", 1));
  // The setting is still true from the previous scene, so it has to be switched off here, not
  // merely left alone.
  EXPECT_FALSE(hasRichWater("Moon_Core", 1));
  EXPECT_FALSE(hasRichWater("Blood_Core", 2));
}

}  // namespace
}  // namespace game
