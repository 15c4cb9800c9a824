#include "play/play_test.h"

#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/save/save_system.h"

namespace game {

void Play::EnterScene(std::string_view name) {
  ASSERT_TRUE(World::CanLoadScene(name)) << name;
  zvSceneNavigator::GoToScene(name);
  RunFrames(1);
  WaitUntilLoaded();
}

void Play::EnterTown() {
  zvSaveSystem::SetPlatformDefaults();
  EnterScene(zvSceneNavigator::voveriz());
}

void Play::WaitUntilLoaded() {
  ASSERT_TRUE(RunUntil([] { return !zvSceneLoading::IsLoading(); }, 30));
}

}  // namespace game
