#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_instance_spawner.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_manager.h"
#include "game/npc/bots/navigation_agent.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/vehicles/car/vehicle_controller.h"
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

/// The townsfolk, and a player's frog who gets into a car at its door on the street.
class TownsfolkAndTraffic : public Townsfolk {
 protected:
  void SetUp() override {
    Townsfolk::SetUp();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Find("green frog's home")->SetPose({0, 0.05f, -8}, kIdentity);
    car = Spawn(R"({"template": "vehicles/car", "position": [1.3, 0.3, -7.9]})")->Get<VehicleController>();
    Press(Key::Space);
    RunSeconds(1);
    Press(Key::Space);
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    frog = players[0]->avatar;
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    ASSERT_TRUE(RunUntil(
        [&] {
          const auto controller = frog->controllerManager()->activeController;
          return controller && controller->isSeated();
        },
        4))
        << "at the door it gets in; it is " << Controller(frog);
    ASSERT_TRUE(RunUntil([] { return Bots().Count() >= 5; }, 20));
  }

  static std::string Controller(const Ref<zvAvatar>& avatar) {
    return avatar->controllerManager()->activeControllerName;
  }
  /// Puts a bot down somewhere, as if it had walked there.
  static void Place(const Ref<zvBot>& bot, const Vec3& at) {
    bot->avatar->Owner()->GetInChildren<zvNavigationAgent>()->Owner()->SetPosition(at);
  }

  Ref<VehicleController> car;
  Ref<zvAvatar> frog;
};

TEST_F(TownsfolkAndTraffic, OneRunOverFallsAndGetsUpAndOneKilledLiesLimpThenGoes) {
  const Ref<zvBot> walker = Bots()[0];
  Place(walker, car->Owner()->Position() + Vec3(0, 0, 14));
  RunFrames(2);
  // The player drives at it, steering for it as it walks.
  KeyDown(Key::W);
  const bool struck = RunUntil(
      [&] {
        const Vec3 way = car->Owner()->DirectionToLocal(Where(walker) - car->Owner()->Position());
        const bool left = way.x < -0.3f;
        const bool right = way.x > 0.3f;
        left ? KeyDown(Key::A) : KeyUp(Key::A);
        right ? KeyDown(Key::D) : KeyUp(Key::D);
        return walker->avatar->isLimp();
      },
      6);
  KeyUp(Key::W);
  KeyUp(Key::A);
  KeyUp(Key::D);
  ASSERT_TRUE(struck) << "the car knocks it down; it is " << Controller(walker->avatar) << " at "
                      << fmt::format("{}, the car at {}", Where(walker), car->Owner()->Position());
  RunFrames(10);
  Picture("townsfolk_run_over");
  EXPECT_TRUE(RunUntil([&] { return !walker->avatar->isLimp(); }, 15)) << "it gets up";
  EXPECT_TRUE(RunUntil([&] { return walker->IsNavigating(); }, 10)) << "and walks on, " << Controller(walker->avatar);

  const Ref<zvBot> victim = Bots()[1];
  const Vec3 at = Where(victim);
  Spawn(fmt::format(R"({{"template": "zones/death_volume", "position": [{}, {}, {}]}})", at.x, at.y - 0.8f, at.z));
  ASSERT_TRUE(RunUntil([&] { return Controller(victim->avatar) == "death_controller"; }, 3));
  RunSeconds(1);
  EXPECT_TRUE(victim->avatar->isLimp()) << "it lies limp";
  Picture("townsfolk_killed");
  EXPECT_TRUE(RunUntil([&] { return Controller(victim->avatar) == "hidden_controller"; }, 20)) << "then it goes";
}

}  // namespace
}  // namespace game
