#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_instance_spawner.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_manager.h"
#include "game/save/save_system.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// The frogs who live in town, as a player who has just arrived sees them.
class Townsfolk : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    zvSaveSystem::SetPlatformDefaults();
    zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 25);
    EnterScene(zvSceneNavigator::voveriz());
  }

  static List<Ref<zvBot>> Bots() {
    List<Ref<zvBot>> bots;
    const Ref<zvBotManager> manager = zvBotManager::instance();
    if (!manager) return bots;
    for (const auto& [id, bot] : manager->botsById) {
      if (bot->hasAvatar()) bots.Add(bot.get());
    }
    return bots;
  }

  static Vec3 Where(const Ref<zvBot>& bot) { return bot->avatar->controllerManager()->GetCorePosition(); }
};

TEST_F(Townsfolk, AQuarterOfTwentySpawnersGiveFiveFrogsInVariedOutfitsWhoWalkAboutTown) {
  ASSERT_TRUE(RunUntil([] { return Bots().Count() >= 5; }, 20))
      << Bots().Count() << " of " << zvBotManager::instance()->botsById.Count() << " spawners "
      << Find("townsfolk")->GetAllInChildren<zvAvatarInstanceSpawner>().Count();
  RunSeconds(2);
  const List<Ref<zvBot>> bots = Bots();
  EXPECT_EQ(bots.Count(), 5) << "twenty spawners at a density of 25";
  List<List<std::string>> outfits;
  for (const Ref<zvBot>& bot : bots) outfits.AddUnique(bot->avatar->rigManager()->startWRAPSList);
  EXPECT_GE(outfits.Count(), 3) << "the wardrobe dresses them differently";
  Picture("townsfolk_arrive");

  // Two minutes about town: each of them walks far, between places, not round one.
  List<Vec3> last;
  for (const Ref<zvBot>& bot : bots) last.Add(Where(bot));
  const List<Vec3> start = last;
  List<float> walked;
  for (int index = 0; index < bots.Count(); ++index) walked.Add(0);
  for (int check = 0; check < 12; ++check) {
    RunSeconds(10);
    for (int index = 0; index < bots.Count(); ++index) {
      const Vec3 now = Where(bots[index]);
      walked[index] += Length(now - last[index]);
      last[index] = now;
    }
  }
  int farAway = 0;
  for (int index = 0; index < bots.Count(); ++index) {
    EXPECT_GT(walked[index], 20) << "bot " << bots[index]->identity << " at " << fmt::format("{}", last[index]);
    farAway += Length(last[index] - start[index]) > 3;
  }
  EXPECT_GE(farAway, 3) << "they go between places";
  Picture("townsfolk_walking");
}

}  // namespace
}  // namespace game
