#include "game/frog/player/frog_data.h"
#include "game/npc/wildlife/alligator_controller.h"
#include "game/npc/wildlife/seek_target.h"
#include "play/older_frog_wildlife.h"
#include "support/picture.h"

namespace game {
namespace {

TEST_F(OlderFrogWildlife, RidingTheMagicAlligatorByThePad) {
  ASSERT_NO_FATAL_FAILURE(WakeIn("balanceRoom"));
  const auto alligator = Find("magic alligator")->Get<zvAlligatorController>();
  ASSERT_TRUE(alligator);
  const auto torso = alligator->stabalizeBody;
  // West along the north side, then between the pool and the sands, and into the saddle from its east side.
  for (const Vec3& point :
       {Vec3(40, 0, 20), Vec3(20, 0, 21), Vec3(-5, 0, 24), Vec3(-20, 0, 22), Vec3(-20, 0, 13), Vec3(-35, 0, 14)})
    ASSERT_TRUE(WalkTo(point, 0.8f)) << point.x << " " << point.z;
  ASSERT_TRUE(GoTo(torso->Position() + Vec3(2.5f, 0, 0), 0.6f, 20));
  ASSERT_TRUE(WalkUntil(
      torso->Position(), [&] { return frog->IsLocked(); }, 6))
      << "walking into its side seats it";
  RunSeconds(1);
  EXPECT_TRUE(alligator->isControlled) << "the rider steers it";
  const Vec3 before = torso->Position();
  pad->Down(Control::RightTrigger);
  RunSeconds(3);
  pad->Up(Control::RightTrigger);
  Picture("older_frog_rides_the_alligator");
  EXPECT_GT(Distance(torso->Position() * Vec3(1, 0, 1), before * Vec3(1, 0, 1)), 0.5f) << "Accelerate drives it on";
  Press(*pad, Control::Action4);  // Collect lets the rider off.
  EXPECT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 3));
  RunSeconds(0.5);
  EXPECT_FALSE(alligator->isControlled) << "and gives it back its own head";
}

}  // namespace
}  // namespace game
