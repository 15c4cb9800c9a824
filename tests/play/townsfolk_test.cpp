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

TEST_F(Townsfolk, AQuarterOfTwentySpawnersGiveFiveFrogsInVariedOutfitsWhoWalkAboutTownForFiveMinutesWithNoneStuck) {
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

  // Five minutes about town: each of them walks far, between places, not round one, and none stays stuck anywhere.
  constexpr int kChecks = 30;
  constexpr int kChecksToBeStuck = 1;  // ten seconds
  List<List<Vec3>> track;
  for (const Ref<zvBot>& bot : bots) track.Add({Where(bot)});
  List<float> walked;
  for (int index = 0; index < bots.Count(); ++index) walked.Add(0);
  for (int check = 1; check <= kChecks; ++check) {
    RunSeconds(10);
    for (int index = 0; index < bots.Count(); ++index) {
      const Vec3 now = Where(bots[index]);
      walked[index] += Length(now - track[index].Last());
      track[index].Add(now);
      if (check >= kChecksToBeStuck) {
        EXPECT_GT(Length(now - track[index][check - kChecksToBeStuck]), 1)
            << "bot " << bots[index]->identity << " stuck at " << fmt::format("{}", now) << " by " << check * 10
            << " s";
      }
    }
  }
  int farAway = 0;
  for (int index = 0; index < bots.Count(); ++index) {
    EXPECT_GT(walked[index], 50) << "bot " << bots[index]->identity << " at " << fmt::format("{}", track[index].Last());
    farAway += Length(track[index].Last() - track[index].First()) > 3;
  }
  EXPECT_GE(farAway, 3) << "they go between places";
  Picture("townsfolk_walking");
}

}  // namespace
}  // namespace game
