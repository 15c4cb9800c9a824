/*
 * Drives a frog by gamepad through the ride-on machines of one room, checking how each moves under
 * its rider and what it does once the rider has gone. The fixture brings the frog out of bed and
 * onto its feet, and the tests then walk it into a seat, work the controls and compare positions,
 * speeds and effects before and after. A locked frog stands for a seated one throughout, so a test
 * must begin with the frog unlocked. Simulated time passes only through the run and walk helpers,
 * so a value read between two of them belongs to that moment.
 */
#include "engine/audio/audio_source.h"
#include "engine/object/scene_time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "game/frog/player/frog_placement.h"
#include "game/props/carried/frog_carried_item.h"
#include "game/vehicles/placement/segway_controller.h"
#include "game/vehicles/placement/thrust_controller.h"
#include "game/vehicles/placement/torque_controller.h"
#include "game/vehicles/systems/bike_controller.h"
#include "game/vehicles/systems/ground_vehicle.h"
#include "play/older_frog_carries.h"
#include "support/picture.h"

namespace game {
namespace {

/// A pad player's frog on its feet by its bed in the Race Tracks, among the smaller machines.
class FrogMachines : public OlderFrogCarries {
 protected:
  // The two presses of Action1 do different things and need the waits between them: the first
  // joins, which gives the player a frog in bed, and the second gets that frog up. Mount treats a
  // locked frog as seated, so a frog still held by its bed would end its walk before it began.
  void SetUp() override {
    OlderFrogCarries::SetUp();
    EnterScene("raceTracksTest");
    RunSeconds(1.5);
    Press(*pad, Control::Action1);  // joins
    RunSeconds(1);
    // A fatal assertion inside a helper returns from that helper alone. The wrapper is what ends
    // SetUp here, before the lines below use the frog.
    ASSERT_NO_FATAL_FAILURE(FindThePlayersFrog());
    Press(*pad, Control::Action1);  // out of bed
    RunSeconds(2.5);
    ASSERT_FALSE(frog->IsLocked()) << "out of bed";
    pad->PushLeftStick(StickFor(frog->character()->Owner()->Forward()));
    RunSeconds(1);
    pad->PushLeftStick({0, 0});
    RunSeconds(1);
    ASSERT_FALSE(Limp()) << "on its feet off the bed";
  }

  /// Walks to `approach`, then into the seat's volume until the seat holds the frog.
  void Mount(const Ref<SceneObject>& machine, const Vec3& approach) {
    ASSERT_TRUE(machine);
    const auto seat = machine->GetInChildren<zvFrogPlacement>();
    ASSERT_TRUE(seat);
    const auto volume = machine->Find("seat/volume");
    ASSERT_TRUE(volume);
    // Both walks take this as their reason to stop early, because the seat may catch the frog
    // during the approach, after which it can no longer walk to the volume.
    const auto seated = [&] { return frog->IsLocked(); };
    ASSERT_TRUE(GoTo(approach, 0.6f, 60, seated))
        << "up to the " << machine->Name() << " " << fmt::format("{}", Where());
    ASSERT_TRUE(GoTo(volume->Position(), 0.2f, 8, seated)) << "into its seat";
    // Being locked does not tell which placement holds the frog, so the seat itself is compared.
    ASSERT_EQ(frog->GetPlayerPlacement(), seat);
    RunSeconds(1);
  }

  /// Collect lets the frog out.
  void GetOff() {
    Press(*pad, Control::Action4);
    RunSeconds(0.5);
    EXPECT_FALSE(frog->IsLocked());
  }
};

TEST_F(FrogMachines, TheGearedBikeRidesOffAndShiftsUpAt4000Rpm) {
  const auto bikeObject = Find("machines/geared bike");
  const auto bike = bikeObject->Get<zvBikeController>();
  Mount(bikeObject, bikeObject->Position() + Vec3(-0.2f, 0, 2.5f));
  Picture("frog_on_geared_bike");
  const Vec3 start = bikeObject->Position();
  pad->Down(Control::RightTrigger);
  float rpmAtShift = 0;
  // At 60 frames a second this allows 8 s, 480 frames, and leaves the loop on the first frame that
  // shows second gear.
  for (int frame = 0; frame < 60 * 8 && bike->currentGear < 2; ++frame) {
    // Read before the frame runs, so that rpmAtShift keeps the engine speed from just before the
    // shift and not the speed after it. If the shift never comes, rpmAtShift stays 0 and its check
    // fails as well.
    const float rpm = bike->motorRPM;
    RunFrames(1);
    if (bike->currentGear == 2) rpmAtShift = rpm;
  }
  EXPECT_EQ(bike->currentGear, 2) << "up into second";
  EXPECT_GT(rpmAtShift, 4000);
  // shiftDelay is a point in time, not a length: about one second after the shift, counted from
  // the loading of the room. A shift at 5 s should leave it near 6. A clock that had started
  // before the room loaded would read higher.
  EXPECT_NEAR(bike->shiftDelay, SinceSceneLoaded() + 1, 0.5f) << "the gearbox keeps the time since the room loaded";
  EXPECT_GT(Distance(bikeObject->Position(), start), 5) << "it rode off";
  EXPECT_GT(bikeObject->Up().y, 0.8f) << "upright";
  Picture("geared_bike_in_second");
  // The stick to the right turns it right, leaning into the turn.
  const Vec3 heading = Level(bikeObject->Forward());
  pad->PushLeftStick({1, 0});
  RunSeconds(0.8);
  const Vec3 now = Level(bikeObject->Forward());
  // Turning from north (0, 0, 1) to east (1, 0, 0) gives a cross product with y = +1, so a right
  // turn is positive. For unit vectors the y is the sine of the angle, and 0.2 is about 12
  // degrees.
  EXPECT_GT(Cross(heading, now).y, 0.2f) << "turned right, as y up has it";
  // Up crossed with the heading points to the bike's right: for north it gives (1, 0, 0). A
  // positive dot product therefore means that the top of the bike tips to the right.
  EXPECT_GT(Dot(bikeObject->Up(), Cross(kUp, now)), 0.1f) << "leaning right";
  Picture("geared_bike_leaning");
  pad->PushLeftStick({0, 0});

  // Off with the throttle still open: the bike left alone coasts; it does not ride on by itself.
  RunSeconds(0.5);
  GetOff();
  RunSeconds(0.5);
  const float leftAt = bike->speed;
  RunSeconds(1.5);
  pad->Up(Control::RightTrigger);
  EXPECT_EQ(bike->accel, 0);
  EXPECT_LT(bike->speed, leftAt) << "slowing";
}

TEST_F(FrogMachines, JumpBoostsTheSledAtMostEveryTwoSecondsAndItsNoseThrowsTheRiderOff) {
  const auto sledObject = Find("machines/sled");
  const auto sled = sledObject->Get<zvSledController>();
  const auto body = sledObject->Get<RigidBody>();
  Mount(sledObject, sledObject->PointToWorld({-1.3f, 0, -0.2f}) + Vec3(0, 0, 1.5f));
  Picture("frog_on_sled");
  // Signed speed along the nose, so sideways sliding does not count as a boost.
  const auto ahead = [&] { return Dot(body->Velocity(), sledObject->Forward()); };

  RunSeconds(2.1);  // the last puff is long past
  Press(*pad, Control::Action1);
  RunSeconds(0.2);
  const float boosted = ahead();
  EXPECT_GT(boosted, 1) << "a puff from behind";
  Press(*pad, Control::Action1);
  RunSeconds(0.2);
  EXPECT_LT(ahead(), boosted + 0.1f) << "within 2 s of the last, Jump does nothing";
  // With the two waits of 0.2 s above, this puts the next press about 2.2 s after the first puff,
  // just beyond the 2 s interval.
  RunSeconds(1.8);
  const float before = ahead();
  Press(*pad, Control::Action1);
  RunSeconds(0.2);
  EXPECT_GT(ahead(), before + 1) << "2 s on, it boosts again";

  // Puffed on every 2 s into the bollard ahead, which throws the rider off at once. A puff is loud and strong or
  // quiet and weak by chance, so the player goes on puffing until the sled gets there.
  const auto seat = sledObject->GetInChildren<zvFrogPlacement>();
  bool thrown = false;
  // Each round waits up to 2.1 s, slightly over the interval, so that the next press can boost
  // again. Twelve rounds give the sled about 25 s to arrive.
  for (int puff = 0; puff < 12 && !thrown; ++puff) {
    Press(*pad, Control::Action1);
    thrown = RunUntil([&] { return !frog->IsLocked(); }, 2.1);
  }
  ASSERT_TRUE(thrown) << "the bollard at the nose: the sled at " << fmt::to_string(sledObject->Position()) << " going "
                      << ahead() << " m/s, the bollard at " << fmt::to_string(Find("machines/bollard")->Position());
  // Ties the throw to the bollard: a rider lost anywhere else along the way would fail here.
  EXPECT_LT(Across(sledObject->Find("nose")->Position(), Find("machines/bollard")->Position()), 1.5f);
  RunSeconds(0.2);
  EXPECT_TRUE(Limp()) << "thrown off";
  RunSeconds(0.6);
  Picture("sled_hits_the_bollard");
  // Both inputs are packed into one vector and must come out exactly equal after the stick is
  // pushed, whatever values the rider left behind.
  const Vec3 stick = Vec3(sled->steerInput, sled->throttleInput, 0);
  pad->PushLeftStick({1, 1});
  RunSeconds(0.3);
  pad->PushLeftStick({0, 0});
  EXPECT_EQ(Vec3(sled->steerInput, sled->throttleInput, 0), stick) << "the empty sled no longer takes the stick";
  EXPECT_FALSE(seat->GetFrogPlayer() && frog->IsLocked());
}

TEST_F(FrogMachines, TheTorqueBallRollsTheWayTheStickPointsAndJumps) {
  const auto ball = Find("machines/torque ball");
  const auto body = ball->Get<RigidBody>();
  Mount(ball, ball->Position() + Vec3(-1.3f, 0, 2));
  const Vec3 start = ball->Position();
  // Taken before the ball moves, since the camera's direction may change during the ride.
  const Vec3 forward = CameraForward();
  pad->PushLeftStick({0, 1});
  RunSeconds(2);
  pad->PushLeftStick({0, 0});
  const Vec3 rolled = ball->Position() - start;
  EXPECT_GT(Length(Vec3(rolled.x, 0, rolled.z)), 2) << "it rolls";
  EXPECT_GT(Dot(Level(rolled), forward), 0.8f) << "the way the camera looks";
  EXPECT_GT(Length(body->AngularVelocity()), 1) << "rolling, not sliding";
  Picture("frog_in_torque_ball");

  // Lets the ball settle, so that floor is its resting height and not a point in a bounce.
  RunSeconds(1);
  const float floor = ball->Position().y;
  float highest = floor;
  Press(*pad, Control::Action1);
  // The peak is followed throughout the second, because the ball may have landed again by its end.
  RunWatching(1, [&] { highest = std::max(highest, ball->Position().y); });
  EXPECT_GT(highest - floor, 0.3f) << "it jumps";
  EXPECT_TRUE(frog->IsLocked()) << "the frog rides on inside";
}

TEST_F(FrogMachines, TheThrustChairRisesWhileJumpIsHeldAndFallsSilentOnLeaving) {
  const auto chair = Find("machines/thrust chair");
  const auto thrust = chair->Get<zvThrustController>();
  const auto roar = chair->Get<AudioSource>();
  Mount(chair, chair->Position() + Vec3(0, 0, 3));
  const float floor = chair->Position().y;
  RunSeconds(0.5);
  EXPECT_NEAR(chair->Position().y, floor, 0.05f) << "it waits on the floor";

  pad->Down(Control::Action1);
  RunSeconds(0.8);
  EXPECT_GT(chair->Position().y, floor + 1) << "thrust lifts it";
  EXPECT_TRUE(roar->IsPlaying());
  EXPECT_TRUE(thrust->thrusters[0]->IsPlaying()) << "the plumes blow";
  Picture("thrust_chair_rising");

  // Off in mid-air with Jump still held.
  Press(*pad, Control::Action4);
  RunSeconds(0.3);
  EXPECT_FALSE(frog->IsLocked());
  EXPECT_FALSE(thrust->isThrusting);
  EXPECT_FALSE(thrust->thrusters[0]->IsPlaying()) << "the plumes stop";
  // IsPlaying tells whether a plume still blows, IsAlive whether particles already blown remain.
  // The first must end soon after the frog leaves, while the second and the roar get this extra
  // time to die away.
  RunSeconds(1.5);
  EXPECT_FALSE(roar->IsPlaying()) << "silent";
  EXPECT_FALSE(thrust->thrusters[0]->IsAlive()) << "what the plumes blew has burnt away, not hung in the air";
  Picture("thrust_chair_left");
  pad->Up(Control::Action1);
}

TEST_F(FrogMachines, FlownOverTheSouthWallOnTheThrustChairAndLetGoTheFrogIsTakenBelowTheRoomAndComesBackInBed) {
  const auto chair = Find("machines/thrust chair");
  Mount(chair, chair->Position() + Vec3(0, 0, 3));
  // Up with Jump over the height of the hall's walls, 12 m, and the stick back tips it over the south wall 14 m
  // behind it.
  pad->Down(Control::Action1);
  // Waiting for 16 m leaves 4 m to spare over the 12 m walls before the chair is tipped toward
  // them.
  ASSERT_TRUE(RunUntil([&] { return Where().y > 16; }, 10)) << "it rises, to " << fmt::to_string(Where());
  pad->PushLeftStick({0, -1});
  const bool over = RunUntil([&] { return Where().z < -45; }, 30);
  pad->PushLeftStick({0, 0});
  ASSERT_TRUE(over) << "still over the hall at " << fmt::to_string(Where());
  Press(*pad, Control::Action4);  // off, over no ground at all
  pad->Up(Control::Action1);
  RunSeconds(0.3);
  ASSERT_FALSE(frog->IsLocked());
  float lowest = Where().y;
  // Watches the height until the frog counts as killed. The lowest value is kept for the later
  // check that the body did not go on falling.
  const bool taken = RunUntil(
      [&] {
        lowest = std::min(lowest, Location().y);
        return frog->HasBeenKilled();
      },
      20);
  ASSERT_TRUE(taken) << "still falling at " << fmt::to_string(Location());
  EXPECT_LT(frog->killedPosition.y, -14) << "taken below the room";
  RunSeconds(2);
  // The height after the 2 s wait is included, so a body still dropping past -40 after the kill
  // fails too.
  EXPECT_GT(std::min(lowest, Location().y), -40) << "its body comes to rest on the floor under it";
  const float died = frog->deathTime;
  // Waits until 5.2 s after the death, of which 2 s have already gone, before pressing the button
  // that brings the frog back.
  ASSERT_TRUE(RunUntil([&] { return Clock::Now() > died + 5.2f; }, 6));
  Press(*pad, Control::Action1);
  RunSeconds(1);
  // Looks the frog up afresh by its player, because the fixture's frog was found before the death.
  // Doomed ones are passed over.
  const Ref<zvFrogData> again = [&]() -> Ref<zvFrogData> {
    for (const auto& each : FindAllInScenes<zvFrogData>()) {
      if (each->GetPlayer() == player && !each->IsDoomed()) return each;
    }
    return nullptr;
  }();
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->HasBeenKilled());
  EXPECT_TRUE(again->IsLocked()) << "back in bed";
}

TEST_F(FrogMachines, TheSegwayDrivesAtThreeAndAThirdMetresASecondBacksAtHalfThatAndTurnsOnTheSpot) {
  const auto segway = Find("machines/segway");
  const auto body = segway->Get<RigidBody>();
  Mount(segway, segway->Position() + Vec3(0, 0, -2.5f));
  // Half a second brings the machine up to speed, then the distance covered in exactly 1 s is its
  // speed in metres a second. Height is dropped, and the sign follows the heading, so backing
  // comes out negative: half of 3.33 gives the -1.67 expected below.
  const auto speedAhead = [&](Control pedal) {
    pad->Down(pedal);
    RunSeconds(0.5);
    const Vec3 from = segway->Position();
    RunSeconds(1);
    pad->Up(pedal);
    const Vec3 moved = segway->Position() - from;
    RunSeconds(0.3);
    return Dot(Vec3(moved.x, 0, moved.z), Level(segway->Forward()));
  };
  EXPECT_NEAR(speedAhead(Control::RightTrigger), 3.33f, 0.2f);
  Picture("frog_on_segway");
  EXPECT_NEAR(speedAhead(Control::LeftTrigger), -1.67f, 0.15f);

  const float heading = segway->Euler().y;
  pad->PushLeftStick({1, 0});
  RunSeconds(0.5);
  pad->PushLeftStick({0, 0});
  // Half a second at 150 degrees a second is 75. DeltaAngle copes with the wrap at 360: from 350
  // to 65 is also 75.
  EXPECT_NEAR(DeltaAngle(heading, segway->Euler().y), 75, 12) << "150 degrees a second at rest, to the right";
  EXPECT_GT(body->Owner()->Up().y, 0.9f) << "upright";
}

TEST_F(FrogMachines, TheRemotesButtonSitsTheFrogInItsPodToDriveTheToyCarAndASecondPressLetsGo) {
  const auto remote = Find("machines/remote");
  const auto car = Find("machines/toy car");
  ASSERT_TRUE(Take(remote)) << "the frog carries the remote";
  Press(*pad, Control::RightTrigger);
  RunSeconds(1);
  ASSERT_TRUE(frog->IsLocked()) << "in the pod";
  // The placement is asked of the frog itself, which shows that the button chose the remote's pod
  // and not some other seat.
  const auto pod = frog->GetPlayerPlacement();
  EXPECT_EQ(pod->Owner()->Parent()->Name(), "remote pod");
  EXPECT_LT(Across(pod->Owner()->Position(), Where()), 1);

  const Vec3 start = car->Position();
  const Vec3 frogAt = Where();
  pad->PushLeftStick({0, 1});
  RunSeconds(1.5);
  pad->PushLeftStick({0, 0});
  EXPECT_GT(Across(car->Position(), start), 1) << "the stick drives the toy car";
  EXPECT_LT(Across(Where(), frogAt), 0.3f) << "the frog stays in its pod";
  // Asks for the main camera at each call, since the view passes to the car and later back to the
  // frog.
  const auto screen = [] { return Camera::Main()->Owner()->Position(); };
  EXPECT_LT(Distance(screen(), car->Position()), 5) << "the screen shows the car from its own camera";
  Picture("toy_car_by_remote");

  RunSeconds(0.5);
  Press(*pad, Control::RightTrigger);
  RunSeconds(1);
  EXPECT_FALSE(frog->IsLocked()) << "a second press lets go";
  EXPECT_LT(Distance(screen(), Where()), Distance(screen(), car->Position())) << "the frog's own camera again";
  // Read a second after letting go. The 0.5 m allowed below leaves room for a little coasting,
  // well short of the metre or more the driven car covers.
  const Vec3 parked = car->Position();
  pad->PushLeftStick({0, 1});
  RunSeconds(1);
  pad->PushLeftStick({0, 0});
  EXPECT_LT(Across(car->Position(), parked), 0.5f) << "the car is left alone";
}

}  // namespace
}  // namespace game
