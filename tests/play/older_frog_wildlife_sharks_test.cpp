#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/npc/wildlife/shark_controller.h"
#include "play/older_frog_wildlife.h"
#include "support/picture.h"

namespace game {
namespace {

/// The Water Room with its spawners and one of its sharks taken away, and the other set to come up the west half of the
/// pool, nose first, toward where the frog goes in off the north deck.
void ASharkComingNorth() {
  for (const std::string_view name : {"shark spawner", "beast spawner", "shark south"})
    World::Get().FindByName(name)->SetActive(false);
  const Quat north = AngleAxis(-90, kUp);  // The nose, +x, turned to +z.
  World::Get().FindByName("shark west")->SetPose({-10, -0.7f, 6}, north);
}

TEST_F(OlderFrogWildlife, ASharkTakesItLimp) {
  ASSERT_NO_FATAL_FAILURE(WakeIn("sharkPool", ASharkComingNorth));
  const auto shark = Find("shark west")->Get<zvSharkController>();
  // Swims by the stick toward the shark's mouth, wherever it goes, until the shark has it.
  const auto swimIntoIt = [&](double mostSeconds) {
    const bool taken = RunUntil(
        [&] {
          pad->PushLeftStick(StickFor(shark->jawFix->Position() - Location()));
          return frog->isInSharksMouth;
        },
        mostSeconds);
    pad->PushLeftStick({0, 0});
    return taken;
  };

  // Off the deck into the water, where it floats limp by the north side.
  ASSERT_TRUE(WalkTo({-10, 0, 21.5f}, 0.6f));
  EXPECT_TRUE(RunUntil(
      [&] {
        pad->PushLeftStick(StickFor(Vec3(0, 0, -1)));
        return Limp(frog) && Location().y < -0.1f;
      },
      8))
      << "in the water it lies limp";
  pad->PushLeftStick({0, 0});

  // The shark takes it as it swims to meet it, and shakes it; Jump, pressed again and again, struggles it free.
  ASSERT_TRUE(swimIntoIt(20)) << "taken into the shark's jaws";
  EXPECT_TRUE(shark->isKilling);
  EXPECT_TRUE(Limp(frog));
  Picture("older_frog_in_the_sharks_jaws");
  // A fart comes of about one press in three, and only of a press half a second after the last.
  const double bitten = Clock::Now();
  while (frog->isInSharksMouth && Clock::Now() - bitten < 6.5) {
    RunSeconds(0.6);
    Press(*pad, Control::Action1);
  }
  EXPECT_FALSE(frog->isInSharksMouth) << "Jump's farts struggle it free before the 360 steps are up";
  ASSERT_FALSE(frog->HasBeenKilled());

  // Free, it swims off toward the steps, and nothing holds it to the shark.
  const Vec3 steps{26, 0, 18};
  const double freed = Clock::Now();
  while (Clock::Now() - freed < 4) {
    pad->PushLeftStick(StickFor(steps - Location()));
    RunFrames(1);
  }
  pad->PushLeftStick({0, 0});
  EXPECT_GT(Distance(Location(), shark->jawFix->Position()), 2) << "an escaped frog swims free";
  EXPECT_FALSE(shark->isKilling);
  EXPECT_FALSE(frog->HasBeenKilled());

  // Back into the shark's jaws once they take meals again, it is held and, with no Jump, shaken 360 steps and
  // vaporised.
  ASSERT_TRUE(swimIntoIt(20)) << "taken again";
  EXPECT_TRUE(shark->isKilling);
  const double taken = Clock::Now();
  ASSERT_TRUE(RunUntil([&] { return frog->HasBeenKilled(); }, 10));
  EXPECT_NEAR(Clock::Now() - taken, 360 * Clock::kStep, 0.3) << "shaken 360 physics steps";
  EXPECT_FALSE(shark->isKilling);
  Picture("older_frog_vaporised_by_the_shark");
}

}  // namespace
}  // namespace game
