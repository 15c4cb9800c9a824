#include "play/pack_booths.h"
#include "support/picture.h"

namespace game {
namespace {

/// The jet pack, put on and flown with one kind of hands at one frame rate.
class JetPack : public PackBooths, public testing::WithParamInterface<std::tuple<Hands, double>> {
 protected:
  void SetUp() override {
    hands = std::get<0>(GetParam());
    framesPerSecond = std::get<1>(GetParam());
    PackBooths::SetUp();
  }

  static bool Flaming(const Ref<zvWRAPSJetpack>& pack) {
    for (const auto& flame : pack->thrusters) {
      if (!flame || !flame->emitting) return false;
    }
    return !pack->thrusters.IsEmpty();
  }
};

TEST_P(JetPack, JumpLaunchesTheFrogLimpAndHeldJumpFliesItUntilThePowerIsSpent) {
  const auto pack = PutOnThePackAt<zvWRAPSJetpack>(kJetBooth);
  ASSERT_TRUE(pack) << "the booth puts the pack on";
  EXPECT_EQ(Controller(), "walking_controller");
  EXPECT_FALSE(Flaming(pack));
  const float ground = Where().y;

  Jump(true);
  RunSeconds(0.3);
  EXPECT_EQ(Controller(), "ragdoll_controller") << "the launch makes it limp";
  ASSERT_TRUE(pack->audioSource);
  EXPECT_TRUE(pack->audioSource->IsPlaying()) << "the engine roars";
  // The flames burn in every frame of the thrust, whether or not a physics step fell in it.
  const bool sheet = hands == Hands::Keys && framesPerSecond == 60;
  int frames = 0;
  int flaming = 0;
  float atOneSecond = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        ++frames;
        flaming += Flaming(pack);
        if (atOneSecond == 0 && pack->power >= 30 * 1.3f) atOneSecond = Where().y;
        if (sheet && frames % static_cast<int>(framesPerSecond / 2) == 0) Moment();
        return pack->power >= 96;
      },
      4));
  EXPECT_EQ(flaming, frames) << "frames with flames";
  EXPECT_EQ(pack->volumeTarget, 0) << "below 5 percent left the engine falls silent";
  EXPECT_TRUE(pack->isThrusting) << "while it still pushes";
  const float climbing = Where().y;
  EXPECT_TRUE(RunUntil([&] { return !pack->isThrusting; }, 1));
  EXPECT_NEAR(pack->power, 100, 1e-3f) << "spent after 3.3 s";
  EXPECT_FALSE(Flaming(pack));
  // About twice gravity at full power, fading to nothing: some 13 m in the first 1.3 s of thrust after the jump.
  EXPECT_NEAR(atOneSecond - ground, 13, 3) << "the same flight at any frame rate";
  EXPECT_GT(climbing - ground, 28);
  if (sheet) WriteSheet("jet_pack_flight");

  Jump(false);
  RunSeconds(0.45);
  EXPECT_NEAR(pack->power, 100, 1e-3f) << "nothing back within half a second of letting go";
  RunSeconds(0.5);
  EXPECT_EQ(pack->power, 0) << "and all of it 0.4 s later";
  RunSeconds(0.5);
  EXPECT_FALSE(pack->audioSource->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(ByHand, JetPack,
                         testing::Values(std::tuple{Hands::Keys, 60.0}, std::tuple{Hands::Pad, 60.0},
                                         std::tuple{Hands::Touch, 60.0}));
INSTANTIATE_TEST_SUITE_P(ByFrameRate, JetPack,
                         testing::Values(std::tuple{Hands::Keys, 20.0}, std::tuple{Hands::Keys, 144.0}));

}  // namespace
}  // namespace game
