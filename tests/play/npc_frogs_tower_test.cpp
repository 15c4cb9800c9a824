#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_manager.h"
#include "game/npc/bots/hive.h"
#include "game/wraps/wraps_assembler.h"
#include "play/npc_frogs.h"

namespace game {
namespace {

/// The tower's residents who have a body, in the order they came out.
List<Ref<zvBot>> Residents() {
  List<Ref<zvBot>> out;
  const Ref<zvBotManager> manager = zvBotManager::instance();
  for (const auto& [id, bot] : manager->botsById) {
    if (bot->homeHive != zvHive::kNoId && bot->hasAvatar()) out.Add(Ref<zvBot>(bot.get()));
  }
  return out;
}

const Vec3 kDoormat{7.65f, 0, 11};
const Vec3 kDoors[] = {{11, 0, 7.8f}, {15, 0, 7.8f}};

float FromTheNearerDoor(const Vec3& at) {
  return std::min(Distance(at * Vec3(1, 0, 1), kDoors[0]), Distance(at * Vec3(1, 0, 1), kDoors[1]));
}

TEST_F(NPCFrogs, ResidentsLeaveTheTower) {
  StartAt({5.8f, 0.05f, 11}, 90);
  ASSERT_TRUE(Residents().IsEmpty()) << "they wait inside";
  float lastStep = -10;
  List<Ref<zvBot>> before;
  for (int step = 1; step <= 5; ++step) {
    SCOPED_TRACE(fmt::format("step {}", step));
    RunSeconds(std::max(0.0f, lastStep + 3.2f - Clock::Now()));
    ASSERT_TRUE(WalkBy({kDoormat}));
    lastStep = Clock::Now();
    RunSeconds(0.5);
    const List<Ref<zvBot>> out = Residents();
    ASSERT_EQ(out.Count(), std::min(step, 4)) << "one each step, and the flats hold four";
    if (step <= 4) {
      const int fresh = out.IndexWhere([&](const Ref<zvBot>& bot) { return !before.Contains(bot); });
      ASSERT_GE(fresh, 0);
      const Ref<zvAvatar> resident = out[fresh]->avatar;
      EXPECT_LT(FromTheNearerDoor(resident->location()), 1.5f) << "out of a door";
      EXPECT_FALSE(resident->WRAPSAssembler()->GetCurrentClothes().IsEmpty()) << "dressed";
      if (step == 1) {
        ASSERT_TRUE(WalkBy({{7, 0, 5.5f}}));
        EXPECT_TRUE(TurnTheViewToward(resident->location()));
        Picture("npc_frogs_resident_out");
      }
    }
    before = out;
    ASSERT_TRUE(WalkBy({{5.8f, 0, 11}}));
  }
  // Out in the town, they go where townsfolk go.
  RunSeconds(25);
  EXPECT_TRUE(TurnTheViewToward({13, 0, 0}));
  int walkedOff = 0;
  for (const Ref<zvBot>& resident : Residents()) walkedOff += FromTheNearerDoor(resident->location()) > 4;
  EXPECT_GE(walkedOff, 2);
  Picture("npc_frogs_residents_about");
}

}  // namespace
}  // namespace game
