/*
 * Follows the loading of the town from the opened scene to the finished world, checks which
 * objects the date and the settings bring in, and then breaks a load off to see that the next one
 * is complete.
 */
#include "engine/physics/queries.h"
#include "game/core/scenes/post_load_behaviour.h"
#include "game/core/scenes/scene_compiler.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/save/save_system.h"
#include "game/ui/ui_layer_data.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

constexpr DateTime kMidsummer{2026, 6, 21};
constexpr DateTime kChristmasEve{2026, 12, 24};

TEST_F(Play, WorldLoading) {
  Clock::SetDate(kMidsummer);
  zvSaveSystem::SetPlatformDefaults();
  OpenScene(zvSceneNavigator::voveriz());
  EXPECT_EQ(zvSceneNavigator::ActiveSceneName(), "VoverizShire_Core_VOVERIZONLY");
  // The scene is active at once, but its ground comes only with the loading.
  EXPECT_FALSE(Find("ground"));

  const double openedAt = Clock::RealTime();
  // Added while loading still runs, so it must stay uninitialised until the end.
  const auto waiting = SceneObject::Create("waiting")->Add<zvPostLoadBehaviour>();
  List<float> bar;
  ASSERT_TRUE(RunUntil([&] {
    // Repeated values are dropped, so two entries prove that the bar moved.
    if (const auto shown = zvSceneLoading::Instance()->cameraLoadingData) bar.AddUnique(shown->progress);
    EXPECT_FALSE(waiting->inited && zvSceneLoading::IsLoading());
    return !zvSceneLoading::IsLoading();
  }));
  EXPECT_GE(Clock::RealTime() - openedAt, 2);
  EXPECT_GE(bar.Count(), 2);
  EXPECT_TRUE(std::ranges::is_sorted(bar));
  EXPECT_EQ(bar.Last(), 100);

  RunFrames(1);
  EXPECT_TRUE(waiting->inited);
  EXPECT_EQ(zvSceneNavigator::GetWorldID(), "voveriz");
  EXPECT_NE(Find("ground")->GetScene(), World::Get().ActiveScene());
  EXPECT_FALSE(Find("woods"));
  EXPECT_FALSE(Find("christmas tree"));
  EXPECT_NEAR(CastRay({5, 1, 24}, kDown).value().point.y, 0.14, 0.01) << "the pavement is solid";
  Picture("town_loaded");

  // The full town shares the profiles, whose conditions are judged anew on each visit.
  Clock::SetDate(kChristmasEve);
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_HIGH_TERRAIN, true);
  EnterScene("VoverizShire_Core");
  for (const char* name : {"ground", "woods", "christmas tree"}) EXPECT_TRUE(Find(name)) << name;
}

TEST_F(Play, AWorldLeftWhileLoadingLoadsWholeTheNextTime) {
  EnterTown();
  // A town loaded undisturbed gives the count to compare with.
  const int sceneCount = World::Get().Scenes().Count();

  OpenScene(zvSceneNavigator::voveriz());
  RunFrames(1);
  // Without a load under way here, the test would prove nothing.
  ASSERT_TRUE(zvSceneCompiler::IsLoading());
  EnterTown();
  // A scene left over or left out would change the count.
  EXPECT_EQ(World::Get().Scenes().Count(), sceneCount);
}

}  // namespace
}  // namespace game
