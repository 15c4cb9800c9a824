#include "play/play_test.h"

#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_instance_spawner.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_creation.h"
#include "game/npc/bots/bot_manager.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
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

Ref<zvAvatar> Play::PickTheGreenFrogByKeys(const Vec3& at, const Quat& rotation) {
  EnterTown();
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
  RunFrames(2);
  Find("green frog's home")->SetPose(at, rotation);
  Press(Key::Space);
  RunSeconds(1);
  Press(Key::Space);
  const auto& players = zvPlayerManagement::Instance()->players;
  return players.Count() == 1 ? players[0]->avatar : nullptr;
}

List<Ref<zvBot>> Play::Population() {
  List<Ref<SceneObject>> populations;
  for (const Ref<zvBotLimiter>& limiter : FindAllInScenes<zvBotLimiter>()) {
    populations.Add(limiter->limiterParent ? limiter->limiterParent : limiter->Owner());
  }
  const auto ofThePopulation = [&](const Ref<zvBot>& bot) {
    if (!bot->instanceSpawner) return false;
    for (Ref<SceneObject> object = bot->instanceSpawner->Owner(); object; object = object->Parent()) {
      if (populations.Contains(object)) return true;
    }
    return false;
  };
  List<Ref<zvBot>> bots;
  const Ref<zvBotManager> manager = zvBotManager::instance();
  if (!manager) return bots;
  for (const auto& [id, bot] : manager->botsById) {
    if (bot->hasAvatar() && ofThePopulation(bot.get())) bots.Add(bot.get());
  }
  return bots;
}

void Play::WaitUntilLoaded() {
  ASSERT_TRUE(RunUntil([] { return !zvSceneLoading::IsLoading(); }, 30));
}

}  // namespace game
