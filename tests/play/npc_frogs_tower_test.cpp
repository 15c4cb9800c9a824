#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/force_mutation.h"
#include "game/mechanics/setpieces/bell_toll.h"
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

/// Up against the west wall, over the mat.
const Vec3 kWall{8.5f, 0, 11};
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
    // Onto the mat and up to the wall, where the frog's body meets the mat's step.
    const auto atTheWall = [&] { return Where().x > kWall.x - 0.36f; };
    ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, kWall + Vec3(1, 0, 0), atTheWall, 5));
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

/// Whether the bot's body holds a bat.
bool HoldsABat(const Ref<zvBot>& bot) {
  const Ref<zvAvatarPropManager> hands = bot->avatar->propManager();
  if (!hands) return false;
  return hands->carriedItems().IndexWhere(
             [](const Ref<zvPropItem>& prop) { return prop && prop->Owner()->Name().starts_with("bat"); }) >= 0;
}

TEST_F(NPCFrogs, ThePurgeBell) {
  // On the tower's roof, the bell a few steps to the south.
  StartAt({13, 19.65f, 13.2f}, 180);
  const Ref<zvBellToll> bell = Find("tower bell")->Get<zvBellToll>();
  const Ref<zvIPACSForceMutation> purge = bell->Get<zvIPACSForceMutation>();
  int tolls = 0;
  float lastToll = 0;
  bell->OnBellToll.Add([&] {
    ++tolls;
    lastToll = Clock::Now();
  });
  const List<Ref<zvBot>> townsfolk = Population();
  ASSERT_GE(townsfolk.Count(), 4);
  RunSeconds(std::max(0.0, 10.5 - bell->startTime().Seconds()));  // a bell knocked while the town settles is silent

  // Walked into hard, it swings out and tolls.
  for (int push = 0; push < 4 && tolls == 0; ++push) {
    WalkBy({{13, 0, 10.6f}});
    RunSeconds(1.5);
    WalkBy({{13, 0, 13.2f}});
  }
  ASSERT_GT(tolls, 0) << "the bell rang";
  EXPECT_TRUE(purge->mutationActive);
  RunSeconds(1);
  for (const Ref<zvBot>& bot : townsfolk) {
    const Ref<zvAvatarEntity> entity = bot->avatarEntity();
    if (!entity || entity->IsDead() || entity->IsHidden()) continue;
    SCOPED_TRACE(entity->avatarid());
    EXPECT_TRUE(entity->hasMutation());
    EXPECT_TRUE(bot->avatar->WRAPSAssembler()->HasItem("purge_mask"));
    EXPECT_TRUE(HoldsABat(bot));
  }
  EXPECT_FALSE(frog->WRAPSAssembler()->HasItem("purge_mask")) << "a player is nobody's to purge";
  TurnTheViewToward({13, 0, -20});
  Picture("npc_frogs_purge");

  // Six minutes after the last toll, they are themselves again and their bats are gone.
  ASSERT_TRUE(RunUntil([&] { return !purge->mutationActive; }, 400)) << tolls << " tolls, the last at " << lastToll;
  EXPECT_NEAR(Clock::Now() - lastToll, 360, 1);
  RunSeconds(1);
  for (const Ref<zvBot>& bot : townsfolk) {
    if (!bot->hasAvatar()) continue;
    EXPECT_FALSE(bot->avatar->WRAPSAssembler()->HasItem("purge_mask"));
    EXPECT_FALSE(HoldsABat(bot));
    const Ref<zvAvatarEntity> entity = bot->avatarEntity();
    EXPECT_FALSE(entity && entity->hasMutation());
  }
}

}  // namespace
}  // namespace game
