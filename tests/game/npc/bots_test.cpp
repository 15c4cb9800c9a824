/*
 * Checks the bookkeeping around bots: how identities are handed out, how they move between an
 * active and an inactive list whose cursors advance with the frames, how many spawners a limiter
 * leaves, and what a bot does without an avatar. The tests call static functions of the manager
 * and read the lists and cursors from the instance that the fixture spawned, so that instance must
 * exist before the first call.
 */
#include "game/avatar/entities/avatar_instance_spawner.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_creation.h"
#include "game/npc/bots/bot_manager.h"
#include "game/save/save_system.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Bots : public EngineTest {
 protected:
  Bots() { manager = Spawn(R"({"name": "bots", "components": {"zvBotManager": {}}})")->Get<zvBotManager>(); }

  /// A limiter over `count` bot spawners that have nothing to spawn.
  Ref<SceneObject> Limiter(int count) {
    return Spawn(fmt::format(R"({{"name": "limiter", "components": {{"zvBotLimiter": {{}}}},
        "children": [{{"name": "spawner", "repeat": {{"count": {}, "step": [2, 0, 0]}},
                       "components": {{"zvAvatarInstanceSpawner": {{}}}}}}]}})",
                             count));
  }

  static int Spawners(const Ref<SceneObject>& limiter) {
    return limiter->GetAllInChildren<zvAvatarInstanceSpawner>().Count();
  }

  Ref<zvBotManager> manager;
};

TEST_F(Bots, IdentitiesStartAtOneAndAreNeverReused) {
  EXPECT_TRUE(zvBotManager::IsFound());
  const Ref<zvBot> first = zvBotManager::GenerateBot();
  const Ref<zvBot> second = zvBotManager::GenerateBot();
  EXPECT_EQ(first->identity, 1);
  EXPECT_EQ(second->identity, 2);
  EXPECT_EQ(zvBotManager::GetBotById(2), second);
  EXPECT_TRUE(manager->activeBots.IsEmpty() && manager->inactiveBots.IsEmpty()) << "a new bot is in neither list";
  zvBotManager::RemoveBot(2);
  EXPECT_FALSE(second) << "its owner let it go";
  EXPECT_EQ(zvBotManager::GetBotById(2), nullptr);
  // Identity 2 has been freed, yet the next bot gets 3, so an old id cannot come to mean a new
  // bot.
  EXPECT_EQ(zvBotManager::GenerateBot()->identity, 3);
  zvBotManager::ResetBotThoughts(99);  // an unknown id does nothing
}

TEST_F(Bots, AnIdSitsInOneListAtMostAndEachBotThinksOnceInCountPlusOneFrames) {
  for (int bot = 0; bot < 3; ++bot) zvBotManager::Activate(zvBotManager::GenerateBot()->identity);
  zvBotManager::Activate(2);
  EXPECT_EQ(manager->activeBots, (List<int>{1, 2, 3}));
  zvBotManager::Deactivate(2);
  zvBotManager::Deactivate(2);
  EXPECT_EQ(manager->activeBots, (List<int>{1, 3}));
  EXPECT_EQ(manager->inactiveBots, (List<int>{2}));
  zvBotManager::Activate(2);
  RunFrames(1);
  // The cursor may stand anywhere in its cycle by now, so the expected values are counted from
  // here. After a start of 2 come 3, which equals the count and is the idle frame, then 0 and 1.
  const int start = manager->nextBotProcess;
  List<int> cursors;
  for (int frame = 0; frame < 8; ++frame) {
    RunFrames(1);
    cursors.Add(manager->nextBotProcess);
  }
  // Three bots: a turn for each, then an idle frame, then again.
  const List<int> cycle = {0, 1, 2, 3};
  for (int frame = 0; frame < 8; ++frame) EXPECT_EQ(cursors[frame], cycle[(start + 1 + frame) % 4]) << frame;
  EXPECT_EQ(manager->nextInactiveBotProcess, 0) << "an empty list keeps its cursor at 0";
  zvBotManager::Activate(Ref<zvAvatar>());  // no avatar, no bot: nothing happens
}

TEST_F(Bots, TheLimiterKeepsTheShareThatTheDensityAsks) {
  struct Case {
    int count, percent, kept;
  };
  // Shares round up: 34 percent of 3 is 1.02, which keeps 2. Percentages outside 0 to 100 are
  // clamped. One or two spawners stay whole even at 0 percent, while ten at 0 leave none.
  for (const Case& c : {Case{0, 50, 0}, Case{1, 0, 1}, Case{2, 0, 2}, Case{3, 34, 2}, Case{10, 50, 5}, Case{10, 0, 0},
                        Case{10, 100, 10}, Case{10, 150, 10}, Case{10, -20, 0}}) {
    EXPECT_EQ(zvBotLimiter::Kept(c.count, c.percent), c.kept) << c.count << " at " << c.percent;
  }
  const auto halved = Limiter(10);
  RunFrames(2);
  EXPECT_EQ(Spawners(halved), 5) << "the default density";
  // Saved before the second limiter is spawned, which then keeps 30 percent of 10, or 3.
  zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 30);
  const auto thinned = Limiter(10);
  RunFrames(2);
  EXPECT_EQ(Spawners(thinned), 3) << "the player's density wins";
}

TEST_F(Bots, ABotWithoutAvatarKeepsWhereItWasLastAndNeverRespawns) {
  const Ref<zvBot> bot = zvBotManager::GenerateBot();
  bot->lastLocation = Vec3(3, 0, 4);
  EXPECT_EQ(bot->location(), Vec3(3, 0, 4));
  // With no avatar to bring back, the call must not leave a request pending.
  bot->Respawn();
  EXPECT_FALSE(bot->requestRespawn);
  EXPECT_FALSE(bot->IsNavigating());
}

}  // namespace
}  // namespace game
