/*
 * Walks a frog by key presses into the seats of a motorboat, a jet ski and a dinghy, then checks
 * how each boat responds and how its rider leaves. A test places the frog on the deck, looks up
 * the seat's controller among the boat's children, and boards by walking into a trigger until that
 * controller is the active one. After that the same keys steer the boat, and the checks read the
 * ship controller, the seat's moving parts and the active controller. Keys left down and time
 * already run carry over from step to step, so the order within a test matters.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/ship_controller.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/environment/water/floating_hull.h"
#include "game/environment/water/water_manager.h"
#include "game/vehicles/seats/boat_seat_avatar_controllers.h"
#include "play/quiet_sea.h"
#include "play/yard_in_town.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys whose green frog starts on the jetty's deck, by the boats moored to it.
class Boats : public YardInTown {
 protected:
  /// Walks west or east along the deck by the keys into a boat's trigger, until the frog sits in `seat`.
  bool Board(const Ref<zvAvatarController>& seat, const Vec3& trigger) {
    // Both parts must succeed: the walk, which stops once the seat is taken, and then a short wait
    // for the seat to be active. A failed walk skips the wait.
    return WalkTheKeysToward([&] { return Where(); }, trigger, [&] { return Sits(seat); }, 8) &&
           RunUntil([&] { return Sits(seat); }, 2);
  }
  // Compares the controller itself, so another seat in the same boat does not count. The null
  // check comes first so that a seat that was not found cannot match an empty active controller.
  bool Sits(const Ref<zvAvatarController>& seat) const {
    return seat && frog->controllerManager()->activeController == seat;
  }
  template <class Seat>
  static Ref<Seat> SeatOf(std::string_view boat) {
    const auto found = Find(boat);
    return found ? found->template GetInChildren<Seat>() : nullptr;
  }
  /// Whether the frog's body lies limp, and where its hips are.
  bool Limp() const { return Controller() == kRagdollController; }
};

TEST_F(Boats, TheMotorboatGoesAheadAsternAndHoldsStillWithBothPedalsAndItsWheelTurnsToThirty) {
  StartAt({40, 0.35f, -225.5f}, 270);
  Picture("boats_at_the_jetty");
  const auto helm = SeatOf<zvMotorboatAvatarController>("motorboat");
  ASSERT_TRUE(helm);
  const auto ship = helm->shipController;
  const auto engine = Find("motorboat")->Find("sounds/engine")->Get<AudioSource>();
  ASSERT_TRUE(Board(helm, {38.6f, 0.3f, -225.5f})) << Controller();
  RunSeconds(1);
  EXPECT_TRUE(engine->IsPlaying()) << "the engine starts";
  Picture("motorboat_at_the_helm");
  // Read before any throttle, as the baseline for the rise in volume under thrust.
  const float idle = engine->volume;

  Hold(Key::W, 4);
  EXPECT_GT(ship->Speed(), 4) << "Accelerate goes ahead";
  EXPECT_GT(engine->volume, idle * 1.5f) << "the engine follows the thrust";
  // The yardstick for slowing down: from 6, say, the speed must fall below 0.35 * 6 = 2.1 in
  // either direction.
  const float ahead = ship->Speed();
  KeyDown(Key::W);
  KeyDown(Key::S);
  RunSeconds(6);
  EXPECT_NEAR(ship->Throttle(), 0, 1e-4f) << "both together cancel";
  EXPECT_LT(std::abs(ship->Speed()), 0.35f * ahead) << "and it slows to rest";
  // S is still down from the step before, so letting go of W alone leaves pure reverse.
  KeyUp(Key::W);
  RunSeconds(4);
  EXPECT_LT(ship->Speed(), -1) << "Reverse alone goes astern";
  KeyUp(Key::S);

  KeyDown(Key::D);
  RunSeconds(0.5);
  // The remainder folds the angle into -180 to 180, so 330 reads as -30 and 359.9 as -0.1, which
  // keeps the centred check below from failing just under a full turn.
  EXPECT_NEAR(std::remainder(helm->steeringWheel->LocalEuler().z, 360.0f), -30, 0.5f) << "full right, thirty degrees";
  KeyUp(Key::D);
  RunSeconds(0.5);
  EXPECT_NEAR(std::remainder(helm->steeringWheel->LocalEuler().z, 360.0f), 0, 0.5f);

  Press(Key::E);
  EXPECT_TRUE(RunUntil([&] { return Limp(); }, 1)) << "the helm lets go limp: " << Controller();
}

TEST_F(Boats, ThePassengerLeavesAtTheExitPointOnceFourSecondsHavePassed) {
  StartAt({40, 0.35f, -224.5f}, 270);
  const auto seat = SeatOf<zvBoatPassengerAvatarController>("motorboat");
  ASSERT_TRUE(Board(seat, {38.6f, 0.3f, -224.5f})) << Controller();
  const float sat = Clock::Now();
  RunSeconds(1.5);
  Press(Key::E);
  RunSeconds(0.5);
  EXPECT_TRUE(Sits(seat)) << "too soon";
  // Counts from boarding, not from the refused press, and waits a little past four seconds so that
  // the next press is not on the edge.
  ASSERT_TRUE(RunUntil([&] { return Clock::Now() - sat > 4.2f; }, 4));
  Press(Key::E);
  // Only a few frames, so that the exit controller is still active and its owner still close to
  // the exit point.
  RunFrames(3);
  EXPECT_EQ(Controller(), kVehicleExitController);
  const Vec3 exit = Find("motorboat")->Find("exit")->Position();
  EXPECT_LT(Distance(frog->controllerManager()->activeController->Owner()->Position(), exit), 0.6f) << "at the exit";
  RunSeconds(1);
  Picture("boat_passenger_got_out");
  RunSeconds(2);
  EXPECT_GT(Where().y, 0) << "on the jetty, not in the sea";
  EXPECT_FALSE(Sits(seat)) << "and not back in the boat";
}

TEST_F(Boats, TheJetSkiBobsMoreAtSpeedAndRammingTheBeachThrowsItsRiderOff) {
  StartAt({40, 0.35f, -219}, 90);
  const auto rider = SeatOf<zvJetskiAvatarController>("jet ski");
  ASSERT_TRUE(rider);
  const auto ship = rider->shipController;
  ASSERT_TRUE(Board(rider, {41.3f, 0.3f, -219})) << Controller();
  RunSeconds(1.5);
  // The core's rise and fall about its rest, over a few of its bobs.
  const auto bob = [&] {
    // Starting from the infinities lets the first frame set both ends. The result is the full span
    // from lowest to highest, twice the amplitude.
    float low = kInfinity, high = -kInfinity;
    for (int frame = 0; frame < 120; ++frame) {
      RunFrames(1);
      low = std::min(low, rider->core->LocalPosition().y - rider->coreStart.y);
      high = std::max(high, rider->core->LocalPosition().y - rider->coreStart.y);
    }
    return high - low;
  };
  const float atRest = bob();
  // With a buttBob of 0.1 the amplitude at rest is 0.03, so the span should be 0.06, give or take
  // 0.025.
  EXPECT_NEAR(atRest, 2 * 0.3f * rider->buttBob, 0.25f * rider->buttBob) << "a third of its range at rest";

  KeyDown(Key::W);
  ASSERT_TRUE(RunUntil([&] { return ship->Speed() > 16; }, 20)) << ship->Speed();
  // The amplitude grows with speed and is capped from 20 up. At 16 with a buttBob of 0.1 the span
  // should be 2 * 0.1 * 0.8 = 0.16.
  EXPECT_NEAR(bob(), 2 * rider->buttBob * std::min(ship->Speed() / 20, 1.0f), 0.3f * rider->buttBob) << "all of it";
  Picture("jet_ski_at_speed");

  // A touch to the left, toward the beach to the north, and on into its shallows at speed.
  Hold(Key::A, 0.3);
  float fastest = 0;
  const bool thrown = RunUntil(
      [&] {
        // Sampled inside the wait's condition to keep the peak speed, since the speed left once
        // the rider is limp says little about the ride in.
        fastest = std::max(fastest, Length(rider->boatBody->Velocity()));
        return Limp();
      },
      8);
  KeyUp(Key::W);
  EXPECT_TRUE(thrown) << "the beach throws the rider off, at " << fastest << " m/s"
                      << fmt::format(" {} {} {}", rider->boatBody->Owner()->Position(), rider->boatBody->IsKinematic(),
                                     Controller());
  EXPECT_GT(fastest, 15.8f);
}

TEST_F(Boats, TheDinghysRiderSlidesAlongTheTillerAndAFrogLeftInTheSeaFloats) {
  StartAt({40, 0.35f, -231}, 90);
  const auto rider = SeatOf<zvDingyAvatarController>("dinghy");
  ASSERT_TRUE(rider);
  ASSERT_TRUE(Board(rider, {41.2f, 0.3f, -231})) << Controller();
  RunSeconds(1.5);
  const auto along = [&] {
    const Vec3 left = rider->animatorLeft->Position(), right = rider->animatorRight->Position();
    // Projects the seat onto the line between the two ends, giving 0 at the left and 1 at the
    // right. With ends at 0 and 2 and the seat at 1, that is 1 * 2 / 4 = 0.5. The ends are read
    // afresh on each call because the boat moves under way.
    return Dot(rider->seatedAnimatorPosition->Position() - left, right - left) / LengthSquared(right - left);
  };
  EXPECT_NEAR(along(), 0.5f, 0.05f) << "in the middle with the rudder centred";
  KeyDown(Key::W);
  KeyDown(Key::A);
  RunSeconds(2);
  EXPECT_NEAR(along(), 0, 0.05f) << "at the left end with the rudder hard to port";
  KeyUp(Key::A);
  KeyDown(Key::D);
  RunSeconds(2);
  EXPECT_NEAR(along(), 1, 0.05f) << "and at the right end hard to starboard";
  KeyUp(Key::D);
  RunSeconds(3);
  KeyUp(Key::W);

  TakeTheBotSharksAway();  // Which would take the frog left in the sea.
  Press(Key::E);
  ASSERT_TRUE(RunUntil([&] { return Limp(); }, 1));
  RunSeconds(8);
  // The level is looked up where the frog is now, after it has had eight seconds in the water.
  const float sea = zvWaterManager::GetWaterLevelAtPosition(Where());
  EXPECT_GT(Where().y, sea - 1) << "a frog thrown into the sea floats";
  Picture("dinghy_rider_in_the_sea");
}

}  // namespace
}  // namespace game
