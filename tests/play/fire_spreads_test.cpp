#include "engine/particles/particle_system.h"
#include "play/fire_yard.h"
#include "support/picture.h"

namespace game {
namespace {

class FireSpreads : public FireYard {
 protected:
  /// How many particles of that effect of the "liquid" emitters are within a metre of `at`.
  static int ParticlesNear(std::string_view effect, const Vec3& at) {
    int near = 0;
    for (const auto& particle : Find("liquid")->Find(effect)->Get<ParticleSystem>()->Particles())
      near += Distance(particle.position, at) < 1 ? 1 : 0;
    return near;
  }
};

TEST_F(FireSpreads, ACrateThrownOnTheBrazierSmokesThenLightsThePalletItTouchesAndGoesAtItsLimit) {
  StartAt(kBrazier + Vec3(-3.15f, 0.05f, 0), kEast);
  const auto crate = Find("kindling 3")->Get<zvPropItem>();
  ASSERT_TRUE(PickUp(crate));
  ASSERT_TRUE(AimTheArcAt(crate, kBrazier + Vec3(0.05f, 1.0f, 0))) << "the arc comes down on the brazier";
  Press(Key::R);
  KeyUp(Key::LeftControl);
  ContactSheet sheet(0.6f, 0.7f, 0.15f);
  const float caught = SecondsUntilItBurns("kindling 3", 4) >= 0 ? Clock::Now() : -1;
  ASSERT_GE(caught, 0) << "the brazier lights the crate thrown on it";
  EXPECT_LT(Distance(crate->Owner()->Position() * Vec3(1, 0, 1), kBrazier), 0.5f) << "it lies on the brazier";
  EXPECT_FALSE(Burns("pallet"));
  // The player steps aside and looks down at the fire.
  Hold(Key::A, 0.6);
  for (int frame = 0; frame < 20; ++frame) {
    MoveMouseBy({0, -12});
    RunFrames(1);
  }
  EXPECT_GT(ParticlesNear("smoke", crate->Owner()->Position() + Vec3(0, 0.6f, 0)), 0) << "it smokes";
  sheet.Add();

  ASSERT_GE(SecondsUntilItBurns("pallet", 5), 0);
  EXPECT_NEAR(Clock::Now() - caught, 4, 0.4f) << "the crate lights the pallet it touches once it has burnt 4 s";
  RunSeconds(1);
  sheet.Add();
  EXPECT_TRUE(RunUntil([&] { return !crate; }, 10.5 - (Clock::Now() - caught))) << "the crate burns away";
  EXPECT_NEAR(Clock::Now() - caught, 10, 0.4f) << "at its limit";
  sheet.Add();
  EXPECT_TRUE(Burns("pallet 2")) << "the pallet lights the one beside it";
  RunSeconds(2);
  sheet.Add();
  sheet.Write("fire_spreads_crate_and_pallets");
}

TEST_F(FireSpreads, ABaleLitByTheFlameNozzleLightsTheNextBale) {
  StartAt({55.6f, 0.05f, 108.9f}, -90);  // at the nozzle's lever
  Press(Key::E);
  ASSERT_GE(SecondsUntilItBurns("bale 3", 3), 0) << "the nozzle's flame lights the bale nearest to it";
  const float caught = Clock::Now();
  Press(Key::E);  // and shuts it again
  EXPECT_FALSE(Burns("bale 2"));
  ContactSheet sheet(0.5f, 0.7f, 0.15f);
  sheet.Add();
  ASSERT_GE(SecondsUntilItBurns("bale 2", 5), 0) << "the burning bale lights the one touching it";
  EXPECT_NEAR(Clock::Now() - caught, 3, 1.1f) << "once it has burnt 3 s, give or take 1";
  sheet.Add();
  EXPECT_GE(SecondsUntilItBurns("bale", 5), 0) << "and so on down the row";
  RunSeconds(1);
  sheet.Add();
  sheet.Write("fire_spreads_hay_bales");
}

}  // namespace
}  // namespace game
