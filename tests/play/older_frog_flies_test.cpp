/*
 * Play tests of the jet, fly and balloon packs, each put on by walking into its booth. Visit takes
 * the frog there and back and answers whether the pack was worn inside; a pack that is locked on a
 * new save is first written to the player's saved accessories by Unlock. The tests then hold or
 * press Jump and read the pack's own state, such as its power, flames, wings or balloons, together
 * with the height of the frog. Power counts what has been spent, so it rises during thrust and
 * returns to 0 after a rest.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/environment/effects/fly_pack.h"
#include "game/frog/player/frog_player.h"
#include "game/mechanics/physics/balloons.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/weapons/packs/back_packs.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {
namespace {

/// A frog out of bed in the Balance Room, played by the pad, and the three pack booths in the south of the hall.
class OlderFrogFlies : public OlderFrogPlay {
 protected:
  // The pad is made with the fixture, so it is there before any test body runs.
  OlderFrogFlies() { pad.emplace(); }

  static constexpr Vec3 kJetBooth{-16, 0, -30};
  static constexpr Vec3 kFlyBooth{-11, 0, -30};
  static constexpr Vec3 kBalloonBooth{-6, 0, -30};
  static constexpr Vec3 kInFront{0, 0, 3};  ///< From a booth's middle: its open front faces the pool.
  /// Between the pool and the weapon stand, on the way from the beds that goes round the pool.
  static constexpr Vec3 kWayIn{11, 0, -24};

  /// Walks into the booth from in front of it until `worn` holds or the frog stands in its middle, then back out.
  /// Answers whether `worn` held inside.
  bool Visit(const Vec3& booth, const std::function<bool()>& worn) {
    // The frog first goes along z = -24, clear of the booths, and turns in only when level with
    // the right one. For the jet booth that is (11, -24), (-16, -24), then (-16, -27) in front of
    // it.
    if (!GoTo(kWayIn, 0.8f, 90) || !GoTo({booth.x, 0, kWayIn.z}, 0.8f, 30) || !GoTo(booth + kInFront, 0.5f, 10)) {
      return false;
    }
    // In at a walk, as a player steps into a booth, rather than running into its back wall.
    (void)RunUntil(
        [&] {
          // Half stick gives the walk. `worn` is asked again and again here, so whatever is passed
          // must bear being called many times.
          pad->PushLeftStick(StickFor(booth - Where(), 0.5f));
          return worn() || Across(Where(), booth) < 0.35f;
        },
        8);
    pad->PushLeftStick({0, 0});
    RunSeconds(0.3);
    RunSeconds(0.5);
    // Read while the frog is still inside, before the walk back out.
    const bool inside = worn();
    EXPECT_TRUE(GoTo(booth + kInFront, 0.5f, 10)) << "back out of the booth";
    return inside;
  }

  /// What an earlier game saved as the player's: the pack bought.
  void Unlock(std::string_view pack) const {
    // The name goes into the saved list of the frog's own player number, so it unlocks the pack
    // for that player only.
    zvSaveDataManager::AddToArrayList(std::string(pack), zvSaveDataManager::COSTUME, "accessories", frog->playerNum());
  }

  static bool Burning(const List<Ref<ParticleSystem>>& flames) {
    // all_of is true of an empty list, so a pack without flames has to be ruled out first. One
    // missing or unlit flame is enough for false.
    return !flames.IsEmpty() && std::ranges::all_of(flames, [](const auto& each) { return each && each->emitting; });
  }
  static bool Playing(const List<Ref<ParticleSystem>>& flames) {
    // Asks whether the system is playing, where Burning asks whether it is set to emit.
    return !flames.IsEmpty() && std::ranges::all_of(flames, [](const auto& each) { return each && each->IsPlaying(); });
  }
  float Height() const { return Location().y; }
};

TEST_F(OlderFrogFlies, TheJetPackIsLockedUntilSavedThenHeldJumpFliesTheFrogUntilTheBudgetIsSpentAndARestRefillsIt) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  EXPECT_FALSE(Visit(kJetBooth, [&] { return frog->HasJetPack(); })) << "locked on a new save";
  EXPECT_FALSE(frog->HasJetPack());

  Unlock("bobajetpac");
  ASSERT_TRUE(Visit(kJetBooth, [&] { return frog->HasJetPack(); })) << "the booth puts it on";
  const auto pack = frog->GetInChildren<zvJetPack>();
  ASSERT_TRUE(pack);
  EXPECT_FALSE(Burning(pack->thrusters));
  const float ground = Height();
  ContactSheet sheet;
  // Jump is held from here until the Up below, through the launch, the thrust and the moment the
  // budget runs out.
  pad->Down(Control::Action1);
  RunSeconds(0.2);
  EXPECT_TRUE(Limp()) << "Jump launches the frog limp";
  ASSERT_TRUE(pack->audioSource);
  EXPECT_TRUE(pack->audioSource->IsPlaying()) << "the engine roars";
  int frames = 0;
  int burning = 0;
  float highest = ground;
  ASSERT_TRUE(RunUntil(
      [&] {
        ++frames;
        burning += Burning(pack->thrusters);
        highest = std::max(highest, Height());
        if (frames % 30 == 0) sheet.Add();
        if (frames == 90) Picture("older_frog_jet_pack_flight");
        // Stops at 96 of 100 spent. The 4 percent left is below the 5 at which the engine falls
        // silent, but the pack still thrusts, and the checks below look at just that moment.
        return pack->power >= 96;
      },
      4));
  EXPECT_EQ(burning, frames) << "the flames burn in every frame of the thrust";
  EXPECT_EQ(pack->volumeTarget, 0) << "below 5 percent left the engine falls silent";
  EXPECT_TRUE(pack->isThrusting) << "while it still pushes";
  EXPECT_TRUE(RunUntil([&] { return !pack->isThrusting; }, 1));
  EXPECT_NEAR(pack->power, 100, 1e-3f) << "spent after 3.3 s";
  EXPECT_FALSE(Burning(pack->thrusters));
  EXPECT_GT(highest - ground, 3) << "it flew";
  sheet.Write("older_frog_jet_pack_flight");

  pad->Up(Control::Action1);
  // Power is still full at 0.45 s. The next wait brings the rest to 0.95 s, just past the 0.9 s by
  // which all of it is back.
  RunSeconds(0.45);
  EXPECT_NEAR(pack->power, 100, 1e-3f) << "nothing back within half a second of letting go";
  RunSeconds(0.5);
  EXPECT_EQ(pack->power, 0) << "and all of it 0.4 s later";
}

TEST_F(OlderFrogFlies, TheFlyPackIsFreeItsThrustLiftsTheFrogAndItsWingsBeatAsItFalls) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  ASSERT_TRUE(Visit(kFlyBooth, [&] { return frog->HasFlyPack(); })) << "free for everyone";
  const auto pack = frog->GetInChildren<zvFlyPack>();
  ASSERT_TRUE(pack && !pack->wings.IsEmpty() && pack->wings[0].wing);
  const float ground = Height();
  ContactSheet sheet;
  pad->Down(Control::Action1);
  float highest = ground;
  float widest = 0;
  int burning = 0;
  int frames = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        ++frames;
        burning += Playing(pack->thrusters);
        highest = std::max(highest, Height());
        if (frames % 20 == 0) sheet.Add();
        // The wing swings to both sides, so the size of its angle is taken and the widest is kept.
        widest = std::max(widest, std::abs(pack->wings[0].wing->LocalEuler().z));
        if (frames == 90) Picture("older_frog_fly_pack_flight");
        return pack->power >= pack->maxThruster;
      },
      4));
  EXPECT_TRUE(Limp());
  // Allows a tenth of the frames without flames; of 200 frames, 180 may burn and still fail, 181
  // pass.
  EXPECT_GT(burning, frames * 9 / 10) << "its thrusters burn while it thrusts";
  EXPECT_GT(highest - ground, 8) << "it lifted the frog, back to the sky";
  EXPECT_GT(widest, 20) << "its wings beat as it rose";
  EXPECT_LE(widest, 33.5f);
  RunSeconds(0.2);
  EXPECT_FALSE(Playing(pack->thrusters)) << "out once the meter is full, though Jump is held";
  sheet.Write("older_frog_fly_pack_flight");
  pad->Up(Control::Action1);
  RunSeconds(1);
  EXPECT_EQ(pack->power, 0) << "refilled after the rest";
}

TEST_F(OlderFrogFlies, EachJumpTiesABalloonAndSwappingThePackLetsTheRestRiseAlone) {
  ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  EXPECT_FALSE(Visit(kBalloonBooth, [&] { return frog->HasBalloonPack(); })) << "locked on a new save";
  Unlock("balloonjetpac");
  // The jet pack is unlocked too, for the swap at the end of the test.
  Unlock("bobajetpac");
  ASSERT_TRUE(Visit(kBalloonBooth, [&] { return frog->HasBalloonPack(); })) << "the booth puts it on";
  const auto pack = frog->GetInChildren<zvBalloonPack>();
  ASSERT_TRUE(pack);

  // This first Jump only launches the frog and ties no balloon. The three presses that follow,
  // made while it is limp, tie one each.
  Press(*pad, Control::Action1);
  EXPECT_TRUE(Limp()) << "Jump launches the frog limp";
  RunSeconds(0.5);
  for (int press = 0; press < 3; ++press) {
    Press(*pad, Control::Action1);
    RunSeconds(0.3);
  }
  ASSERT_EQ(pack->balloons.Count(), 3) << "one balloon each Jump of the limp frog";
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(pack->balloons[i]);
    EXPECT_LT(Distance(pack->balloons[i]->Owner()->Position(), pack->fixlocations[i]->Position()), 3)
        << "tied at the tie points in turn";
  }
  RunSeconds(1.5);
  Picture("older_frog_balloons");
  // Kept before Stand is pressed, as popped balloons leave the pack's list; a reference to a
  // destroyed balloon then tests false.
  const Ref<zvBalloonAttachment> oldest = pack->balloons[0];
  const Ref<zvBalloonAttachment> second = pack->balloons[1];
  Press(*pad, Control::Action2);
  RunSeconds(0.2);
  // The input pass and the limp frog's steering each hear the one press.
  EXPECT_FALSE(oldest || second) << "Stand pops the two oldest";
  ASSERT_EQ(pack->balloons.Count(), 1);
  const Ref<zvBalloonAttachment> last = pack->balloons[0];
  ASSERT_TRUE(last);
  RunSeconds(1);
  // The frog may already be up after the press above, so Stand is tried only if it is still limp.
  if (Limp()) {
    ASSERT_TRUE(GetUp()) << "Stand gets it up";
  }

  float ground = 0;
  // -1 means not yet noted. The callback runs many times, and only the first call with the jet
  // pack on records whether the last balloon is still there, as 1 or 0.
  int tiedAtTheSwap = -1;
  ASSERT_TRUE(Visit(kJetBooth, [&] {
    if (!frog->HasJetPack()) return false;
    if (tiedAtTheSwap < 0) tiedAtTheSwap = static_cast<int>(static_cast<bool>(last));
    ground = Height();
    return true;
  })) << "the jet pack takes the balloon pack's place";
  EXPECT_FALSE(frog->HasBalloonPack());
  EXPECT_EQ(tiedAtTheSwap, 1) << "the balloon is let go, not popped";
  float highest = ground;
  RunWatching(3, [&] {
    // The balloon may vanish during the three seconds, so it is checked before each reading and
    // the highest point reached is kept.
    if (last) highest = std::max(highest, last->Owner()->Position().y);
  });
  EXPECT_GT(highest, ground + 4) << "it rises alone";
  EXPECT_LT(Height(), ground + 0.3f) << "and the frog stays on the floor";
  EXPECT_FALSE(Limp());
}

}  // namespace
}  // namespace game
