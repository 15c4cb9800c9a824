#include "engine/physics/collider.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_placement.h"
#include "game/legacy/pig_riding.h"
#include "play/older_frog_wildlife.h"
#include "support/picture.h"

namespace game {
namespace {

TEST_F(OlderFrogWildlife, RidingTheOlderPigHandsItTheRidersPlayerNumberAndBack) {
  ASSERT_NO_FATAL_FAILURE(WakeIn("balanceRoom"));
  // The saddled pig east of the pool.
  Ref<zvFrogData> pig;
  for (const auto& each : FindAllInScenes<zvFrogData>()) {
    if (each->loadSystem == "pigs/PigSystemRidden") pig = each;
  }
  ASSERT_TRUE(pig) << "the riding pig";
  ASSERT_TRUE(pig->isNPC);
  const int riderNumber = frog->playerNum();
  const auto body = pig->character()->Owner();
  const auto sadle = pig->GetInChildren<zvDepreciated::zvPigSadle>();
  ASSERT_TRUE(sadle);
  EXPECT_TRUE(sadle->cols[0]->IsTrigger()) << "a trigger while nobody rides";

  // Up to the pig's side, then into it.
  ASSERT_TRUE(GoTo(body->Position() + body->Right() * 2.5f, 0.6f, 60));
  ASSERT_TRUE(WalkUntil(
      body->Position(), [&] { return frog->IsLocked(); }, 6))
      << "walking into its side seats it";
  RunSeconds(1);
  EXPECT_FALSE(pig->isNPC) << "the pig is the rider's player's";
  EXPECT_EQ(pig->playerNum(), riderNumber);
  EXPECT_EQ(pig->Owner()->Tag(), "Player");
  EXPECT_FALSE(sadle->cols[0]->IsTrigger()) << "the saddle is solid while ridden";
  Picture("older_frog_rides_the_pig");

  // A fresh Collect lets it off, and the pig goes back to its own ways.
  Press(*pad, Control::Action4);
  ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 2));
  RunSeconds(0.5);
  EXPECT_TRUE(pig->isNPC);
  EXPECT_EQ(pig->Owner()->Tag(), "NPC");
  EXPECT_TRUE(sadle->cols[0]->IsTrigger());
  EXPECT_EQ(frog->playerNum(), riderNumber);
}

}  // namespace
}  // namespace game
