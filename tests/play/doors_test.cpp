/*
 * Walks a frog by keys up to five kinds of door in the yard and measures how each one opens. The
 * cases share a pattern: place the frog, find the door, note its shut pose, walk until a condition
 * holds, then compare the new pose with the noted one. Doors with a trigger are followed through
 * openState, which runs from 0 for shut to 1 for open, while the warehouse and saloon leaves are
 * judged by their poses alone.
 */
#include "game/mechanics/doors/auto_door_trigger.h"
#include "game/mechanics/doors/door_kinds.h"
#include "game/mechanics/physics/flow_zone.h"
#include "play/yard_in_town.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

using Doors = YardInTown;

/// A turn about y in degrees, from -180 to 180.
float Turn(const Ref<SceneObject>& leaf) { return std::remainder(leaf->LocalEuler().y, 360.0f); }

TEST_F(Doors, TheDepotsFrontDoorsOpenForTheFrogHoldWhileItStaysAndCloseAfterItLeaves) {
  StartAt({-18, 0.05f, 134}, 0);
  const auto door = Nearest<zvAutoDoorTrigger>({-18, 0, 140});
  ASSERT_TRUE(door && door->flowZones.Count() == 1);
  const auto fan = door->flowZones[0];
  ASSERT_EQ(door->openState, 0);
  EXPECT_FALSE(fan->fanActive());

  // Negative means not yet opened. The handler may run many times, and only its first call sets
  // the time.
  float opened = -1;
  door->onRenderDoor.Add([&](float) {
    if (opened < 0) opened = Clock::Now();
  });
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {-18, 0, 140.5f}, [&] { return Where().z > 139.5f; }, 6));
  ASSERT_GT(opened, 0);
  EXPECT_EQ(Heard("door_slide"), 1) << "one enter sound";
  EXPECT_TRUE(fan->fanActive()) << "the curtain blows";
  ASSERT_TRUE(RunUntil([&] { return door->openState >= 1; }, 2));
  EXPECT_NEAR(Clock::Now() - opened, 1, 0.1f) << "open in a second";
  RunSeconds(3);
  EXPECT_EQ(door->openState, 1) << "open while the frog stands there";
  Picture("doors_depot_front_open");

  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {-18, 0, 132}, [&] { return Where().z < 137.2f; }, 5));
  // The closing times below count from here, the moment the frog is seen past z 137.2 on its way
  // out.
  const float left = Clock::Now();
  // This stops short of the one second delay, so the door must still be fully open and its fan
  // running.
  RunSeconds(0.8);
  EXPECT_EQ(door->openState, 1) << "it starts closing a second after the frog has gone";
  EXPECT_TRUE(fan->fanActive());
  ASSERT_TRUE(RunUntil([&] { return door->openState < 1; }, 1));
  EXPECT_NEAR(Clock::Now() - left, 1, 0.2f);
  RunFrames(3);
  EXPECT_EQ(Heard("door_slide"), 1) << "one exit sound";
  ASSERT_TRUE(RunUntil([&] { return !door->isMoving; }, 2));
  // One second of waiting and one of closing make the two.
  EXPECT_NEAR(Clock::Now() - left, 2, 0.25f) << "and it is shut a second later";
  EXPECT_FALSE(fan->fanActive());
}

TEST_F(Doors, TheOfficeDoorTurns105Degrees) {
  StartAt({-21.2f, 0.05f, 143.7f}, 270);
  const auto office = Nearest<zvRotatingDoor>({-24, 0, 144.4f});
  ASSERT_TRUE(office);
  // The turn is measured from this angle, so the way the door is set in the yard does not matter.
  const float shut = office->door->LocalEuler().y;
  ASSERT_TRUE(
      WalkTheKeysToward([&] { return Where(); }, {-23.5f, 0, 143.7f}, [&] { return office->trigger->isMoving; }, 4));
  // Lets go of the key that leads towards -x, so the frog does not walk on while the door opens.
  KeyUp(Key::A);
  ASSERT_TRUE(RunUntil([&] { return office->trigger->openState >= 1; }, 2));
  RunFrames(2);
  EXPECT_NEAR(office->door->LocalEuler().y - shut, 105, 0.5f);
  Picture("doors_office");
}

TEST_F(Doors, TheGarageDoorPushesBackForAQuarterThenSlidesAndTurns) {
  StartAt({-1.5f, 0.05f, 151}, 270);
  const auto garage = Nearest<zvRollingDoor>({-6, 0, 151});
  ASSERT_TRUE(garage);
  const auto roller = garage->rollDoor;
  // The pose is local to the roller's parent: z is the push back, x the slide aside, and the Euler
  // z the turn.
  const Vec3 shut = roller->LocalPosition();
  const float shutTurn = roller->LocalEuler().z;
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {-5, 0, 151}, [&] { return garage->trigger->isMoving; }, 5));
  ASSERT_TRUE(RunUntil([&] { return garage->trigger->openState >= 0.25f; }, 1));
  EXPECT_NEAR(roller->LocalPosition().z - shut.z, 0.6f, 0.05f) << "pushed back";
  // RunUntil may stop a little past the quarter, when the slide and the turn may have just begun,
  // so both checks leave some room.
  EXPECT_NEAR(roller->LocalPosition().x, shut.x, 0.1f) << "not yet aside";
  EXPECT_NEAR(roller->LocalEuler().z, shutTurn, 3) << "nor turned";
  ASSERT_TRUE(RunUntil([&] { return garage->trigger->openState >= 1; }, 2));
  RunFrames(2);
  EXPECT_NEAR(roller->LocalPosition().x - shut.x, 4.2f, 0.01f) << "slid aside";
  EXPECT_NEAR(roller->LocalEuler().z - shutTurn, 120, 0.5f) << "and turned";
  Picture("doors_garage");
}

TEST_F(Doors, TheWarehouseDoorsOpenTogetherForTheFrogNotForACrateAndShoveItAside) {
  StartAt({-18, 0.05f, 161}, 0);
  const auto west = Find("warehouse doors/west leaf");
  const auto east = Find("warehouse doors/east leaf");
  const auto crate = Find("warehouse doors/warehouse crate");
  ASSERT_TRUE(west && east && crate);
  // Noted before the wait, so a door that opened for the crate during that second would show as a
  // shift.
  const float westShut = west->Position().x, eastShut = east->Position().x, crateAt = crate->Position().x;
  RunSeconds(1);
  EXPECT_NEAR(east->Position().x, eastShut, 0.01f) << "a crate by the doors opens nothing";
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {-18, 0, 167}, [&] { return Where().z > 166.6f; }, 6));
  KeyUp(Key::W);
  RunSeconds(2);
  // The leaves part in opposite directions, west towards -x and east towards +x, which widens the
  // gap by about 4.8 in all.
  EXPECT_NEAR(west->Position().x - westShut, -2.4f, 0.1f);
  EXPECT_NEAR(east->Position().x - eastShut, 2.4f, 0.1f) << "both together";
  // Only a move towards +x counts, the way the east leaf slides.
  EXPECT_GT(crate->Position().x - crateAt, 0.5f) << "shoved aside";
  Picture("doors_warehouse");
}

TEST_F(Doors, OneSaloonLeafPushedSwingsTheOther) {
  StartAt({-12.6f, 0.05f, 158.5f}, 0);
  const auto west = Find("saloon doors/west leaf");
  const auto east = Find("saloon doors/east leaf");
  ASSERT_TRUE(west && east);
  // Gives the leaves time to come to rest before their shut angles are taken.
  RunSeconds(0.5);
  const float westShut = Turn(west);
  const float eastShut = Turn(east);
  // Through the west half of the doorway: the frog meets the west leaf alone.
  ASSERT_TRUE(WalkTheKeysToward([&] { return Where(); }, {-12.6f, 0, 163}, [&] { return Where().z > 161.8f; }, 6));
  KeyUp(Key::W);
  const float westTurn = Turn(west) - westShut;
  // Either direction will do for the push, but westTurn keeps its sign for the next check: with
  // the west leaf at 30, an east leaf at -30 would fail.
  EXPECT_GT(std::abs(westTurn), 5) << "pushed open by the head that passes under it";
  EXPECT_NEAR(Turn(east) - eastShut, westTurn, 2) << "the other leaf swings with it";
  Picture("doors_saloon");
}

}  // namespace
}  // namespace game
