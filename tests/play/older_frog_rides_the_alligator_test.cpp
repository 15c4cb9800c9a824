#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/player/frog_data.h"
#include "game/npc/wildlife/alligator_bite.h"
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

TEST_F(OlderFrogWildlife, AnAlligatorBitesAndHolds) {
  ASSERT_NO_FATAL_FAILURE(WakeIn("balanceRoom"));
  const auto alligator = Find("magic alligator")->Get<zvAlligatorController>();
  ASSERT_TRUE(alligator);
  const auto bite = alligator->bite;
  ASSERT_TRUE(bite);
  // Along the north side and round the pool's west end to the way along z 13, south of its nose.
  for (const Vec3& point :
       {Vec3(40, 0, 20), Vec3(20, 0, 21), Vec3(-5, 0, 24), Vec3(-20, 0, 22), Vec3(-20, 0, 12), Vec3(-32, 0, 12)})
    ASSERT_TRUE(WalkTo(point, 0.8f)) << point.x << " " << point.z;
  const Vec3 mouth = bite->Owner()->Position();
  ASSERT_TRUE(GoTo(Vec3(mouth.x, 0, mouth.z - 3), 0.6f, 20));

  // Into its mouth: the bite makes the walking frog limp, and takes a limb of it.
  ASSERT_TRUE(WalkUntil(
      mouth, [&] { return Limp(); }, 8))
      << "walking into the bite makes it limp";
  // Its limbs are taken as they fall, and torn free while they still fall; the first to be held once the frog lies
  // is held for good.
  ASSERT_TRUE(RunUntil([&] { return bite->GetFoodBody() && Clock::Now() - bite->biteStartTime > 1; }, 4))
      << "and the bite holds a limb of it";
  const Ref<RigidBody> held = bite->GetFoodBody();
  const double taken = bite->biteStartTime;
  float farthest = 0;
  while (Clock::Now() - taken < 9.7 && bite->GetFoodBody() == held) {
    RunFrames(1);
    farthest = std::max(farthest, Distance(held->Position(), bite->Owner()->Position()));
  }
  Picture("older_frog_in_the_alligators_bite");
  EXPECT_EQ(bite->GetFoodBody(), held) << "held on to for good, the joint never torn";
  EXPECT_LT(farthest, 0.7f) << "in its jaws";
  EXPECT_TRUE(Limp());
  EXPECT_FALSE(frog->HasBeenKilled()) << "alive before 10 s";
  ASSERT_TRUE(RunUntil([&] { return frog->HasBeenKilled(); }, 1.5)) << "and killed after 10 s";
  EXPECT_NEAR(Clock::Now() - taken, 10, 0.3);
}

}  // namespace
}  // namespace game
