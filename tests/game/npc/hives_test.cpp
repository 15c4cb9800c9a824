/*
 * Checks how hives fill with bots, let them out and offer their doors as targets. The hive system
 * does its work on first use: asking for its instance gives the hives their ids and fills the
 * abodes, so each test spawns its hives before that call. From then on a request for activation
 * moves one bot out of a cell's occupancy and into the manager's active list. Bots in cells are in
 * neither of the manager's lists, so the tests watch both sides of the move.
 */
#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_manager.h"
#include "game/npc/bots/hive.h"
#include "game/npc/bots/navigation_agent.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A bot manager, a hive system, and hives spawned as each test needs them.
class Hives : public EngineTest {
 protected:
  // The manager's reference is kept because the tests read its lists. The system is only spawned
  // here and stays unused until a test calls it.
  Hives() {
    manager = Spawn(R"({"name": "bots", "components": {"zvBotManager": {}}})")->Get<zvBotManager>();
    Spawn(R"({"name": "hives", "components": {"zvHiveSystem": {}}})");
  }

  /// Cells as in content, and doors below the hive, each an exit and an entrance unless said otherwise.
  Ref<zvHive> Hive(std::string_view cells, std::string_view doors) {
    // Both texts are pasted inside the brackets of a JSON array, so several cells or doors are
    // given separated by commas and without brackets of their own.
    return Spawn(fmt::format(R"({{"components": {{"zvHive": {{"cells": [{}]}}}}, "children": [{}]}})", cells, doors))
        ->Get<zvHive>();
  }

  static constexpr std::string_view kTwoDoors = R"({"name": "front", "position": [0, 0, 5],
      "components": {"zvHiveDoor": {}}}, {"name": "back", "position": [0, 0, -5], "components": {"zvHiveDoor": {}}})";

  static List<Ref<zvBot>> Occupants(const Ref<zvHive>& hive) {
    List<Ref<zvBot>> all;
    // Joins the cells in their order, so the bots of the first cell come first. A released bot has
    // left its cell's list and is missing here.
    for (const zvHiveCell& cell : hive->cells) all.AddAll(cell.occupancy);
    return all;
  }

  Ref<zvBotManager> manager;
};

TEST_F(Hives, AnAbodeFillsWithBotsOfConsecutiveIdentitiesThatWaitInTheirCellWithoutABody) {
  const auto hive = Hive(R"({"title": "flats", "type": "ABODE", "maxCapacity": 3},
                            {"title": "shop", "type": "JOB", "maxCapacity": 5})",
                         kTwoDoors);
  EXPECT_TRUE(zvHiveSystem::IsLoading()) << "until first used";
  ASSERT_TRUE(zvHiveSystem::instance());
  EXPECT_FALSE(zvHiveSystem::IsLoading());
  EXPECT_EQ(hive->id, 0);
  const List<Ref<zvBot>> bots = Occupants(hive);
  ASSERT_EQ(bots.Count(), 3) << "a job is not filled";
  for (int index = 0; index < 3; ++index) {
    // Bots are numbered from 1, although hives are numbered from 0.
    EXPECT_EQ(bots[index]->identity, index + 1);
    EXPECT_EQ(bots[index]->homeHive, hive->id);
    EXPECT_TRUE(bots[index]->inCell());
    EXPECT_EQ(bots[index]->botCellStatus->currentHive, hive);
    EXPECT_FALSE(bots[index]->hasAvatar());
  }
  EXPECT_TRUE(manager->activeBots.IsEmpty() && manager->inactiveBots.IsEmpty());
  EXPECT_EQ(hive->GetCellsByType(zvHiveCellType::JOB).Count(), 1);
  EXPECT_TRUE(hive->GetCellsByType(zvHiveCellType::ENTERTAINMENT).IsEmpty());
  EXPECT_EQ(hive->cells[1].possibleExits.Count(), 2) << "every cell has every door";
  // The index by cell type holds hive ids and not the hives themselves.
  EXPECT_EQ(zvHiveSystem::instance()->hivesByCellType[zvHiveCellType::ABODE], (List<int>{0}));
}

TEST_F(Hives, EachReleaseLetsOneBotOutThroughADoorActiveAndNeverAgain) {
  const auto hive = Hive(R"({"type": "ABODE", "maxCapacity": 2})", kTwoDoors);
  zvHiveSystem::instance();
  // One release more than there are bots. Occupants go 1, 0, 0 and active bots 1, 2, 2, so the
  // third request finds nobody and changes nothing.
  for (int release = 1; release <= 3; ++release) {
    zvHiveSystem::RequestBotActivation();
    EXPECT_EQ(Occupants(hive).Count(), std::max(0, 2 - release)) << release;
    EXPECT_EQ(manager->activeBots.Count(), std::min(release, 2)) << release;
  }
  for (const int id : manager->activeBots) {
    const Ref<zvBot> bot = zvBotManager::GetBotById(id);
    // Being in the active list and being in a cell are separate facts. Release changes the list,
    // but inCell still answers yes.
    EXPECT_TRUE(bot->inCell()) << "leaving keeps the status as it was";
    bot->LeaveCell();  // no longer in the cell's list: only a complaint
  }
}

TEST_F(Hives, AHiveWithoutDoorsKeepsItsBotsInAndAnEmptyOneDoesNothing) {
  // The child has no zvHiveDoor, so the cell has no exit to draw. The bot must then stay an
  // occupant and not be lost between cell and active list.
  const auto shut = Hive(R"({"type": "ABODE", "maxCapacity": 1})", R"({"name": "wall"})");
  zvHiveSystem::instance();
  shut->ReleaseBot();
  EXPECT_EQ(Occupants(shut).Count(), 1);
  EXPECT_TRUE(manager->activeBots.IsEmpty());

  const auto empty = Hive(R"({"type": "ENTERTAINMENT", "maxCapacity": 4})", kTwoDoors);
  // The system is already running by now, so this later hive is initialised by hand.
  empty->Init();
  // Only abodes are filled, so the entertainment cell has doors but nobody to send through them.
  empty->ReleaseBot();
  EXPECT_TRUE(manager->activeBots.IsEmpty());
}

TEST_F(Hives, EntrancesAreDrawnFromHivesThatOfferTheCellEachDoorAsOftenAsCellsListIt) {
  const auto hive =
      Hive(R"({"type": "JOB", "maxCapacity": 0}, {"type": "JOB", "maxCapacity": 0})",
           R"({"name": "a", "components": {"zvHiveDoor": {}}}, {"name": "b", "components": {"zvHiveDoor": {}}},
                            {"name": "c", "components": {"zvHiveDoor": {}}},
                            {"name": "out only", "components": {"zvHiveDoor": {"isEntrance": false}}})");
  EXPECT_EQ(zvHiveSystem::GetHiveEntranceTarget(zvHiveCellType::ABODE), nullptr);
  std::map<std::string, int> drawn;
  // Both cells list the same three entrances, so each door stands in the draw twice out of six and
  // should come about 1000 times in 3000. The spread is about 26, which makes the tolerance of 100
  // nearly four times as wide.
  for (int draw = 0; draw < 3000; ++draw) {
    const Ref<zvNavigationTarget> target = zvHiveSystem::GetHiveEntranceTarget(zvHiveCellType::JOB);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->navigationTargetType, zvNavigationTargetType::HIVE);
    ++drawn[target->Owner()->Name()];
  }
  EXPECT_EQ(drawn.count("out only"), 0u);
  for (const char* door : {"a", "b", "c"}) EXPECT_NEAR(drawn[door], 1000, 100) << door;
  // The target is created on first request and then reused, so two calls must give the same
  // object.
  EXPECT_EQ(hive->doors.Last()->navigationTarget(), hive->doors.Last()->navigationTarget()) << "made once";
}

using NoHives = EngineTest;

TEST_F(NoHives, WithoutAHiveSystemNothingLoadsAndNothingIsReleased) {
  Spawn(R"({"components": {"zvHive": {"cells": [{"type": "ABODE", "maxCapacity": 1}]}}})");
  EXPECT_FALSE(zvHiveSystem::IsLoading());
  // Must pass quietly: the abode above has room for a bot, but there is no system to fill or empty
  // it.
  zvHiveSystem::RequestBotActivation();
  EXPECT_EQ(zvHiveSystem::GetHiveEntranceTarget(zvHiveCellType::ABODE), nullptr);
}

}  // namespace
}  // namespace game
