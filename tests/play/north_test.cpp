/*
 * Four play tests run the town for simulated seconds and measure how its moving props behave: a
 * train and wind turbines, a tow van's claw, a boat on a rope and a floating blimp. Each places
 * the frog with StartAt before looking up its props, then lets time run, with keys held where the
 * player has to act. Most of the motion is judged by an extreme or a sum gathered over many
 * samples and compared with a bound afterwards, so one bad moment in the middle still fails the
 * test.
 */
#include "engine/physics/joint.h"
#include "game/mechanics/physics/body_helper.h"
#include "game/mechanics/physics/claw_pickup.h"
#include "game/mechanics/physics/lift_cluster.h"
#include "game/mechanics/physics/train.h"
#include "game/mechanics/physics/wind.h"
#include "game/mechanics/physics/wind_turbine.h"
#include "play/props_in_town.h"

namespace game {
namespace {

using North = PropsInTown;

/// How far `at` lies from the nearest side of the track's ring.
float OffTheRails(const Ref<zvTrainTrack>& track, const Vec3& at) {
  // With no segments the result stays infinite, so an empty track fails the callers' upper bounds
  // instead of passing them.
  float nearest = kInfinity;
  for (const auto& segment : track->trackSegments) {
    const Vec3 a = segment->position();
    const Vec3 along = segment->segmentVector;
    // The clamp keeps the nearest point on the segment itself, not on the endless line through it.
    // With a at the origin, along (2, 0, 0) and at (3, 1, 0), t is 6 / 4 = 1.5, clamped to 1, so
    // the distance is measured to (2, 0, 0) and is about 1.41.
    const float t = Clamp01(Dot(at - a, along) / LengthSquared(along));
    nearest = std::min(nearest, Distance(at, a + along * t));
  }
  return nearest;
}

TEST_F(North, TheTrainLapsItsLoopWithItsWagonAndTheTurbinesTurnIntoTheWind) {
  StartAt({60, 0.05f, 126});
  const auto track = Nearest<zvTrainTrack>({62, 0, 145});
  const auto railway = Find("railway");
  ASSERT_TRUE(railway);
  const auto engine = railway->Find("engine")->Get<zvTrainController>();
  const auto wagon = railway->Find("wagon")->Get<zvTrainController>();
  ASSERT_TRUE(track && engine && wagon);
  ASSERT_EQ(track->trackSegments.Count(), 40);
  const auto crate = Find("wagon crate");
  ASSERT_TRUE(crate);

  ContactSheet sheet(2.0f / 3, 2.0f / 3, 1.0f / 6);
  int moments = 0;
  float worst = 0;
  float crateOff = 0;
  const float lap = track->trackDistance;
  const float start = engine->distanceTraveled;
  // The lap ends by distance covered, not by time, so a stalled train would loop forever but for
  // the clock assertion inside.
  while (engine->distanceTraveled < start + lap) {
    RunSeconds(0.5);
    for (const auto& carriage : {engine, wagon}) {
      for (const auto& wheel : carriage->wheels) {
        // Lowering the wheel's position by its height gives the point that should touch the rail.
        worst = std::max(worst, OffTheRails(track, wheel.pTransform->Position() - kUp * wheel.height));
      }
    }
    crateOff = std::max(crateOff, Distance(crate->Position(), wagon->trainBody->Owner()->Position()));
    // One picture for every four half-second steps, so one each 2 s.
    if (++moments % 4 == 0) sheet.Add();
    ASSERT_LT(Clock::Now(), 120) << "a lap takes less than two minutes";
  }
  sheet.Write("north_train");
  EXPECT_LT(worst, 0.01f) << "every wheel set rides on the rails";
  EXPECT_LT(crateOff, 1.5f) << "the crate rode round on the wagon, its middle 0.5 m over the floor";
  EXPECT_GT(engine->speed(), 0.7f * engine->speedtarget) << "nearing its target speed";
  EXPECT_NEAR(wagon->speed(), engine->speed(), 1e-3f) << "the wagon keeps pace";
  EXPECT_FALSE(engine->trainBody->kinematic()) << "near the camera it is steered in the physics step";

  // Walked far off, the camera leaves the train beyond its nearest level of detail: it is placed frame by frame.
  KeyDown(Key::S);
  ASSERT_TRUE(RunUntil([&] { return engine->trainBody->kinematic(); }, 30)) << "far off, it runs kinematic";
  // Cleared so that the lap's worst value can't count against the kinematic stretch. S stays down
  // during these 5 s, so the camera keeps its distance.
  worst = 0;
  for (int moment = 0; moment < 20; ++moment) {
    RunSeconds(0.25);
    for (const auto& wheel : engine->wheels) {
      worst = std::max(worst, OffTheRails(track, wheel.pTransform->Position() - kUp * wheel.height));
    }
  }
  KeyUp(Key::S);
  EXPECT_LT(worst, 0.01f) << "and still rides on the rails";
  EXPECT_GT(Distance(Where(), {62, 0, 145}), 55);

  const auto turbines = FindAllInScenes<zvWindTurbine>();
  ASSERT_EQ(turbines.Count(), 3);
  const Vec3 wind = zvWindManager::GetDirection();
  for (const auto& turbine : turbines) {
    // The absolute value accepts a head pointing up or down the wind; 0.95 allows about 18 degrees
    // between the two lines.
    EXPECT_GT(std::abs(Dot(turbine->turbineHead->Owner()->Right(), wind)), 0.95f) << "its head lies along the wind";
    EXPECT_GT(std::abs(Dot(turbine->turbineFan->AngularVelocity(), turbine->turbineFan->Owner()->Right())), 0.3f)
        << "and its fan spins";
  }
}

TEST_F(North, BackingTheTowVanIntoScrapPicksItUpAndCarriesIt) {
  const Vec3 van{12, 0, 104};
  StartAt(van + Vec3{-1.3f, 0.05f, -0.1f});
  const auto claw = Nearest<zvClawPickup>(van);
  ASSERT_TRUE(claw);
  EXPECT_EQ(claw->validTag, zvClawPickup::kAnyTag);
  Press(Key::E);
  ASSERT_TRUE(RunUntil([&] { return frog->controllerManager()->activeController->isSeated(); }, 3)) << "in the van";
  RunSeconds(1);

  Ref<zvClawObject> taken;
  KeyDown(Key::S);
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& scrap : FindAllInScenes<zvClawObject>()) {
          // The predicate also records which piece was caught, for the checks after the wait.
          if (scrap->IsHeld()) taken = scrap;
        }
        return static_cast<bool>(taken);
      },
      8))
      << "reversing, the claw grabs a piece of scrap";
  KeyUp(Key::S);
  EXPECT_EQ(taken->claw, claw);
  EXPECT_TRUE(claw->isHolding);
  Picture("north_tow_van");

  const Vec3 before = taken->Owner()->Position();
  // Taken before driving off, because two checks work together: the scrap must move over 3 m, yet
  // stay this far from the claw. A van that stood still would pass the second alone.
  const float gap = Distance(before, claw->Owner()->Position());
  RunSeconds(1);  // The van rolls to a stop before it drives off the other way.
  Hold(Key::W, 5);
  EXPECT_GT(Distance(taken->Owner()->Position(), before), 3) << "it is carried away";
  EXPECT_NEAR(Distance(taken->Owner()->Position(), claw->Owner()->Position()), gap, 0.05f) << "held fast at the claw";
  EXPECT_TRUE(taken->IsHeld());
}

TEST_F(North, TheRocketBoatCirclesItsPostOnThePond) {
  StartAt({-94, 0.05f, 6});
  const auto boat = Find("rocket boat/boat");
  ASSERT_TRUE(boat);
  const Vec3 post = Find("rocket boat/post")->Position();
  float turned = 0;
  Vec3 last = boat->Position() - post;
  float widest = 0;
  for (int moment = 0; moment < 40; ++moment) {
    RunSeconds(0.25);
    const Vec3 now = boat->Position() - post;
    // Signed steps are summed, so swinging to and fro cancels out and only real circling passes
    // 360. Each step must stay under half a turn to be read correctly; one turn in 40 samples
    // averages 9 degrees a step.
    turned += SignedAngle(Vec3{last.x, 0, last.z}, Vec3{now.x, 0, now.z}, kUp);
    // Height is left out, so bobbing on the water doesn't count as slack in the rope.
    widest = std::max(widest, Length(Vec3{now.x, 0, now.z}));
    last = now;
    if (moment == 20) Picture("north_rocket_boat");
  }
  EXPECT_GT(std::abs(turned), 360) << "it goes round the post in 10 s";
  EXPECT_LT(widest, 3.8f) << "held by its rope";
}

TEST_F(North, AFrogThatJumpsOntoTheBlimpTipsItAndItRightsItself) {
  // On the jump deck beside the blimp.
  StartAt({-40, 3.55f, 118.5f}, 270);
  const auto blimp = Nearest<zvClusterForceEngine>({-43, 0, 120});
  ASSERT_TRUE(blimp);
  const auto body = blimp->targetBody;
  const float mooring = Find("blimp mooring")->Position().y + 0.3f;  // The deck's top.
  // The body's origin is taken as 0.45 above the gondola's underside, so it should sit 1.30 to
  // 1.60 above the deck top.
  EXPECT_NEAR(body->Position().y - 0.45f - mooring, 1, 0.15f) << "its gondola floats a metre over the deck";
  // The camera looks north along the deck, so the blimp lies to the left.
  KeyDown(Key::A);
  RunSeconds(0.4);
  Press(Key::Space);
  float tipped = 0;
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    // The peak is sampled frame by frame, since the blimp may already be swinging back when the 90
    // frames end.
    tipped = std::max(tipped, Angle(body->Owner()->Up(), kUp));
  }
  KeyUp(Key::A);
  Picture("north_blimp_landing");
  EXPECT_GT(tipped, 2) << "the frog's landing tips it";
  RunSeconds(8);
  EXPECT_LT(Angle(body->Owner()->Up(), kUp), 2) << "it rights itself";
  // The height is checked again after 8 s, with a slightly wider tolerance than before the jump.
  EXPECT_NEAR(body->Position().y - 0.45f - mooring, 1, 0.2f);
}

}  // namespace
}  // namespace game
