/*
 * Sends a stick-steered frog through a pair of teleporter pads, a booth and a lucky dip, and
 * checks when and where each holds it and lets it go. Being locked shows that something holds the
 * frog, and the placement it reports shows what does. A pad's send and arrive placements are
 * separate, so comparing them tells departure from arrival. Delays are counted from the moment the
 * test itself sees the frog held or inside.
 */
#include "engine/object/clock.h"
#include "game/frog/player/frog_placement.h"
#include "game/mechanics/travel/teleporter.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {
namespace {

/// A pad player's frog on its feet in the Balance Room, its beds moved to the teleporters west of the diving tower.
class OlderFrogTeleports : public OlderFrogPlay {
 protected:
  void SetUp() override {
    OlderFrogPlay::SetUp();
    WakeOnTheFloor([] {
      const auto start = Find("start");
      ASSERT_TRUE(start);
      // The 180° yaw turns the start to face south, along -Z.
      start->SetPose({-47, 0, -4}, AngleAxis(180, kUp));
      start->Find("sign")->SetActive(false);
    });
  }

  static Ref<zvFrogPlacement> Placement(std::string_view path) {
    const auto object = Find(path);
    // Null when the path finds no object, so a test can assert on the result before comparing with
    // it.
    return object ? object->Get<zvFrogPlacement>() : nullptr;
  }
  /// Walks onto the pad from 2.5 m south of it, until something holds the frog.
  bool StepOnto(const Vec3& spot, double mostSeconds = 6) {
    // False means either that the approach failed within its own 30 s or that nothing held the
    // frog in time; `mostSeconds` limits only the final walk on.
    if (!GoTo(spot + Vec3(0, 0, -2.5f), 0.6f, 30)) return false;
    return WalkUntil(
        spot, [&] { return frog->IsLocked(); }, mostSeconds);
  }
};

TEST_F(OlderFrogTeleports, APadRaisesTheFrogAndSendsItToTheOtherWhichSinksAndLetsItGo) {
  const auto send = Placement("teleporter/south pad/plate/send");
  const auto arrive = Placement("teleporter/north pad/plate/arrive");
  const auto plate = Find("teleporter/south pad/plate");
  ASSERT_TRUE(send && arrive && plate);
  // Read before the frog steps on, because the plate begins to rise once it is taken.
  const float rest = plate->Position().y;
  ASSERT_TRUE(StepOnto(Find("teleporter/south pad")->Position())) << "the pad takes it";
  const float taken = Clock::Now();
  EXPECT_EQ(frog->GetPlayerPlacement(), send);
  RunSeconds(0.5);
  // The plate climbs 0.6 m during the 1 s send, so 0.5 s in it should stand 0.3 m above its rest.
  EXPECT_NEAR(plate->Position().y, rest + 0.3f, 0.06f) << "half way up at half the send";
  Picture("older_frog_pad_rising");
  // The frog stays locked through the crossing, so the change of placement marks the arrival, and
  // the lock ends only later.
  ASSERT_TRUE(RunUntil([&] { return frog->GetPlayerPlacement() == arrive; }, 1));
  EXPECT_NEAR(Clock::Now() - taken, 1, 0.05f) << "sent after 1 s";
  EXPECT_NEAR(plate->Position().y, rest + 0.6f, 0.02f) << "the sending pad stays up";
  ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 1));
  EXPECT_NEAR(Clock::Now() - taken, 1.2f, 0.05f) << "let go 0.2 s later";
  RunSeconds(0.5);
  EXPECT_LT(Across(Where(), arrive->Owner()->Position()), 0.8f) << "standing on the far pad";
  EXPECT_FALSE(Limp());
  Picture("older_frog_pad_arrived");
}

TEST_F(OlderFrogTeleports, APadIsBusyForFiveSecondsAfterEachUse) {
  const Vec3 south = Find("teleporter/south pad")->Position();
  const Vec3 north = Find("teleporter/north pad")->Position();
  ASSERT_TRUE(StepOnto(south));
  // The five seconds run from this step onto the south pad. The north pad, which only receives the
  // frog, is expected to be busy for the same time.
  const float used = Clock::Now();
  ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 3)) << "over on the north pad";
  // Off the north pad's far side and straight back on: refused until 5 s have passed.
  const Vec3 off = north + Vec3(0, 0, 2);
  ASSERT_TRUE(GoTo(off, 0.4f, 4));
  // The way back must begin while the pad is still busy, or not being taken would show nothing.
  ASSERT_LT(Clock::Now() - used, 4.5f);
  // Gives up at 4.6 s, inside the busy time, so the refusal is read while it still applies. Either
  // ending is fine here, as the check below judges it.
  WalkUntil(
      north, [&] { return frog->IsLocked() || Clock::Now() - used > 4.6f; }, 3);
  EXPECT_FALSE(frog->IsLocked()) << "busy, at " << Clock::Now() - used << " s";
  ASSERT_TRUE(GoTo(off, 0.5f, 8)) << "off again";
  ASSERT_TRUE(RunUntil([&] { return Clock::Now() - used > 5.1f; }, 8));
  (void)GoTo(north, 0.1f, 8, [&] { return frog->IsLocked(); });
  ASSERT_TRUE(frog->IsLocked()) << "taken once 5 s are over";
  // The frog first came to this pad on its arrive placement and now leaves by its send placement,
  // so the pair works both ways.
  EXPECT_EQ(frog->GetPlayerPlacement(), Placement("teleporter/north pad/plate/send"));
  ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 3));
  EXPECT_LT(Across(Where(), south), 0.8f) << "and sent back south";
}

TEST_F(OlderFrogTeleports, TheBoothSeatsTheFrogOnItsStoolASecondAfterItWalksIn) {
  const Vec3 booth = Find("teleporter/booth")->Position();
  const auto stool = Placement("teleporter/stool/seat placement");
  ASSERT_TRUE(stool);
  ASSERT_TRUE(GoTo(booth + Vec3(0, 0, -2.5f), 0.6f, 30));
  ASSERT_TRUE(WalkUntil(
      booth, [&] { return Across(Where(), booth) < 0.3f; }, 4))
      << "in the booth";
  const float entered = Clock::Now();
  ASSERT_TRUE(RunUntil([&] { return frog->IsLocked(); }, 2));
  // Accepts 0.65 to 1.35 s, because the count starts when the frog comes within 0.3 m of the
  // booth's middle, a mark chosen by the test.
  EXPECT_NEAR(Clock::Now() - entered, 1, 0.35f) << "after its second";
  EXPECT_EQ(frog->GetPlayerPlacement(), stool);
  RunSeconds(1);
  EXPECT_LT(Across(Where(), stool->Owner()->Position()), 0.6f) << "on the stool";
  Picture("older_frog_on_the_stool");
  Press(*pad, Control::Action4);  // Collect lets it off.
  RunSeconds(0.5);
  EXPECT_FALSE(frog->IsLocked());
}

TEST_F(OlderFrogTeleports, TheLuckyDipSeatsTheFrogOnOneOfItsStools) {
  const Vec3 dip = Find("teleporter/lucky dip")->Position();
  // The dip faces east: in from its east side.
  ASSERT_TRUE(GoTo(dip + Vec3(2.5f, 0, 0), 0.6f, 30));
  ASSERT_TRUE(WalkUntil(
      dip, [&] { return frog->IsLocked(); }, 4))
      << "seated at once";
  // Either stool is a right answer, so the test does not depend on which one the dip picks.
  const auto placement = frog->GetPlayerPlacement();
  EXPECT_TRUE(placement == Placement("teleporter/west stool/seat placement") ||
              placement == Placement("teleporter/east stool/seat placement"));
  RunSeconds(1);
  Picture("older_frog_lucky_dip");
}

}  // namespace
}  // namespace game
