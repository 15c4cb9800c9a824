/*
 * Flies the frog with the pack from the booth, using only Jump and the stick keys, and reads the
 * result from the pack's fields and the flown body. One test holds Jump until the thrust runs out;
 * the other lets go halfway and watches the braked fall.
 */
#include "engine/render/camera.h"
#include "play/pack_booths.h"
#include "support/picture.h"

namespace game {
namespace {

using FlyPack = PackBooths;

TEST_F(FlyPack, HeldJumpFliesTheLimpFrogForTenSecondsAndTheStickTurnsAndPitchesIt) {
  const auto pack = PutOnThePackAt<zvWRAPSFlyPack>(kFlyBooth);
  ASSERT_TRUE(pack) << "the booth puts the pack on";
  const float ground = Where().y;
  // Asked for at each use, because held Jump swaps the active controller for the ragdoll's, and
  // the body belongs to whichever is active.
  const auto core = [&] { return frog->controllerManager()->activeController->GetControlBody("fly"); };

  Jump(true);
  RunSeconds(0.5);
  EXPECT_EQ(Controller(), "ragdoll_controller") << "held Jump makes it limp";
  EXPECT_TRUE(pack->isThrusting);
  ASSERT_TRUE(core());

  // Right on the stick turns the frog's left side toward the camera's right; forward pitches it over.
  const Vec3 cameraRight = Normalized(Camera::Main()->Owner()->Right() * Vec3(1, 0, 1));
  // Gives 1 when the frog's left side points along the camera's right and 0 at a right angle, so
  // 0.7 is about 45 degrees off. The camera's direction was fixed beforehand, so a turning view
  // does not shift the measure.
  const auto facing = [&] { return Dot(-core()->Owner()->Right(), cameraRight); };
  const float before = facing();
  ASSERT_LT(before, 0.5f) << "not facing that way already";
  KeyDown(Key::D);
  RunSeconds(1);
  float turned = 0;
  int frames = 0;
  // The condition doubles as a sampler: it adds up one reading per call and ends the wait after
  // half a second's worth of frames.
  ASSERT_TRUE(RunUntil(
      [&] {
        turned += facing();
        return ++frames >= framesPerSecond / 2;
      },
      1));
  KeyUp(Key::D);
  turned /= static_cast<float>(frames);
  EXPECT_GT(turned, 0.7f) << "turned toward the stick, on average over half a second";
  const float upright = Dot(core()->Owner()->Forward(), kUp);
  KeyDown(Key::W);
  RunSeconds(1.5);
  EXPECT_EQ(pack->pitch, 90);
  EXPECT_LT(Dot(core()->Owner()->Forward(), kUp), upright - 0.3f) << "pitched over";
  Picture("fly_pack_pitched");
  KeyUp(Key::W);

  float peak = Where().y;
  // Jump stays held here, so the thrust ends by itself. About 3.5 seconds of it are already spent,
  // and 9 more reach past ten.
  ASSERT_TRUE(RunUntil(
      [&] {
        peak = std::max(peak, Where().y);
        return !pack->isThrusting;
      },
      9));
  EXPECT_NEAR(pack->power, pack->maxThruster, 1e-3f);
  EXPECT_GT(peak - ground, 15) << "ten seconds of thrust, fading";
  Jump(false);
}

TEST_F(FlyPack, AFallWithThePackUprightIsBrakedForFiveSecondsWhileTheWingsBeat) {
  const auto pack = PutOnThePackAt<zvWRAPSFlyPack>(kFlyBooth);
  ASSERT_TRUE(pack) << "the booth puts the pack on";
  const auto core = [&] { return frog->controllerManager()->activeController->GetControlBody("fly"); };
  Jump(true);
  RunSeconds(5);
  Jump(false);

  // From the top of the climb, the wings beat and the fall is braked, less and less for five seconds.
  ASSERT_TRUE(RunUntil([&] { return core()->Velocity().y < 0; }, 10));
  const double fallFrom = Clock::Now();
  // Both start outside the wings' swing of 0 to 33 degrees, so the first reading replaces them.
  float lowest = 90;
  float highest = -90;
  ASSERT_TRUE(RunUntil(
      [&] {
        const float angle = pack->wings[0].wing->LocalEuler().z;
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
        return Clock::Now() - fallFrom > 1;
      },
      2));
  EXPECT_TRUE(pack->flap);
  EXPECT_NEAR(highest, 33, 1.5f) << "the wings beat up to 33 degrees";
  EXPECT_NEAR(lowest, 0, 2) << "and back";
  ASSERT_TRUE(pack->audioSource);
  EXPECT_TRUE(pack->audioSource->IsPlaying()) << "with their sound";
  Picture("fly_pack_gliding");
  ASSERT_TRUE(RunUntil([&] { return !pack->flap; }, 6));
  EXPECT_NEAR(Clock::Now() - fallFrom, 5, 0.5) << "the brake fades over five seconds";
  // Still being in the air shows that time ended the brake, not a landing.
  EXPECT_GT(Where().y, 0.5f) << "not yet down";
  RunFrames(2);
  EXPECT_NEAR(pack->wings[0].wing->LocalEuler().z, pack->wings[0].startRot, 0.5f) << "the wings stop";
  EXPECT_EQ(pack->volumeTarget, 0);
}

}  // namespace
}  // namespace game
