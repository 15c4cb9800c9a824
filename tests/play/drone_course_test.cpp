#include "engine/audio/audio_source.h"
#include "engine/canvas/text.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/activities/challenges/drone_target_tracks.h"
#include "game/props/controllers/camera_prop_controllers.h"
#include "game/vehicles/aircraft/rotor_zones.h"
#include "game/vehicles/placement/drivable_flyer.h"
#include "game/vehicles/systems/flying_vehicle.h"
#include "play/flight_school.h"
#include "play/opposed_keys.h"

namespace game {
namespace {

/// A player at the keys whose green frog starts by the drone course's table, its remotes within reach.
class DroneCourse : public FlightSchoolVisit {
 protected:
  void SetUp() override {
    StartAtTheSchool({38.6f, 0.05f, 29}, 90);
    course = Find("drone course");
    ASSERT_TRUE(course);
  }

  std::string Board(std::string_view line) const { return course->Find("board")->Find(line)->Get<Text>()->GetText(); }
  zvDroneTargetState Gate(std::string_view path) const {
    return course->Find(path)->Get<zvDroneTarget>()->statusDisplay->currentState();
  }
  Ref<SceneObject> Drone(int n) const { return course->Find(fmt::format("drone {}", n)); }
  /// Flies drone `n` by the keys toward `target`, as a player watching it through the remote does: Space and Shift
  /// for height, W and S ahead and back, A and D to the sides, until `done` or `seconds` have passed.
  bool FlyToward(int n, const Vec3& target, const std::function<bool()>& done, double seconds) {
    const Ref<SceneObject> drone = Drone(n);
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
      if (done()) return Let(true);
      const Vec3 off = target - drone->Position();
      const Vec3 speed = drone->Get<RigidBody>()->Velocity();
      HoldOpposedKeys(Key::Space, Key::LeftShift, off.y - speed.y * 0.8f, 0.2f, _heave);
      HoldOpposedKeys(Key::W, Key::S, Dot(off, drone->Forward()) * 0.6f - Dot(speed, drone->Forward()), 0.2f, _surge);
      HoldOpposedKeys(Key::D, Key::A, Dot(off, drone->Right()) * 0.6f - Dot(speed, drone->Right()), 0.2f, _sway);
      RunFrames(1);
    }
    return Let(done());
  }
  /// Flies drone `n` to within 0.8 m of `point`.
  bool Reach(int n, const Vec3& point) {
    const bool reached = FlyToward(
        n, point, [&] { return Distance(Drone(n)->Position(), point) < 1.2f; }, 15);
    if (!reached) {
      const Vec3 at = Drone(n)->Position();
      ADD_FAILURE() << "the drone stopped at " << at.x << ", " << at.y << ", " << at.z;
    }
    return reached;
  }
  bool Let(bool result) {
    HoldOpposedKeys(Key::Space, Key::LeftShift, 0, 1, _heave);
    HoldOpposedKeys(Key::W, Key::S, 0, 1, _surge);
    HoldOpposedKeys(Key::D, Key::A, 0, 1, _sway);
    return result;
  }
  /// Takes remote `n` from the table and looks through it with the left mouse.
  bool TakeTheRemote(int n) {
    const auto remote = course->Find(fmt::format("remote {}", n))->Get<zvTaranisViewPropController>();
    if (!PickUp(remote->prop)) return false;
    MouseDown();
    RunFrames(2);
    MouseUp();
    return RunUntil([&] { return remote->interactionEnabled; }, 2);
  }
  /// Flies drone `n` through a gate along its facing, from 4 m before it to 4 m beyond.
  bool Through(int n, std::string_view gate) {
    const Vec3 middle = Opening(gate);
    const Vec3 along = course->Find(gate)->Forward();
    return Reach(n, middle - along * 4.0f) &&
           FlyToward(
               n, middle + along * 4.0f,
               [&] { return Gate(gate) == zvDroneTargetState::COMPLETE || !course->Find(gate)->IsActive(); }, 8);
  }
  Vec3 Opening(std::string_view gate) const { return course->Find(gate)->Find("opening")->Position(); }

  Ref<SceneObject> course;

 private:
  int _heave = 0, _surge = 0, _sway = 0;
};

TEST_F(DroneCourse, TheCourseWaitsWithItsFirstGateReadyAndItsClockAtNought) {
  using enum zvDroneTargetState;
  PictureFrom("drone_course", {38, 4, 24}, {60, 2, 50});
  PictureFrom("drone_course_board", {39, 3.2f, 50}, {36, 3.2f, 50});
  EXPECT_EQ(Board("time 1"), "0:00");
  EXPECT_EQ(Gate("track 1/gate 1"), READY);
  EXPECT_EQ(Gate("track 1/gate 2"), NOTREADY);
  EXPECT_FALSE(course->Find("track 2")->IsActiveSelf()) << "one track at a time";
  EXPECT_FALSE(course->Find("board/failed")->IsActiveSelf()) << "three drones stand ready";
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(Drone(n)->Find("beacon")->IsActiveSelf()) << "the course lights each beacon";
  }
}

TEST_F(DroneCourse, ARemotesViewFliesItsDroneAndAGateFlownOutOfTurnBuzzesAndRecovers) {
  using enum zvDroneTargetState;
  ASSERT_TRUE(TakeTheRemote(1));
  const Vec3 start = Drone(1)->Position();
  Hold(Key::Space, 1.5);
  EXPECT_GT(Drone(1)->Position().y, start.y + 0.5f) << "heave lifts it";
  Picture("drone_through_its_remote");

  // The second gate first, out of turn, coming round the east side of the first.
  const auto buzz = course->Find("buzz")->Get<AudioSource>();
  const Vec3 second = Opening("track 1/gate 2");
  const Vec3 first = Opening("track 1/gate 1");
  ASSERT_TRUE(Reach(1, first + Vec3(6, 0, -4)));
  ASSERT_TRUE(Reach(1, second - Vec3(0, 0, 4)));
  EXPECT_TRUE(FlyToward(
      1, second + Vec3(0, 0, 4), [&] { return Gate("track 1/gate 2") == VIOLATED; }, 8));
  EXPECT_TRUE(buzz->IsPlaying()) << "it buzzes";
  EXPECT_EQ(Gate("track 1/gate 1"), READY) << "a violation changes nothing else";
  EXPECT_EQ(Board("time 1"), "0:00");
  RunSeconds(4.5);
  EXPECT_EQ(Gate("track 1/gate 2"), NOTREADY) << "it recovers after 4 s";

  // Back round the east side, and through the first gate.
  const auto chime = course->Find("chime")->Get<AudioSource>();
  ASSERT_TRUE(Reach(1, second + Vec3(6, 0, 0)));
  ASSERT_TRUE(Reach(1, first + Vec3(6, 0, -4)));
  ASSERT_TRUE(Reach(1, first - Vec3(0, 0, 4)));
  ASSERT_TRUE(FlyToward(
      1, first + Vec3(0, 0, 4), [&] { return Gate("track 1/gate 1") == COMPLETE; }, 8));
  EXPECT_TRUE(chime->IsPlaying()) << "a passed gate chimes";
  EXPECT_TRUE(Find("drone_burst")) << "and bursts";
  EXPECT_EQ(Gate("track 1/gate 2"), READY) << "and passes on";
  RunSeconds(2);
  EXPECT_EQ(Board("time 1"), "0:02");
}

TEST_F(DroneCourse, BetweenTracksTheBoardCameraHoldsTheBoardForThreeSecondsAndTheNextTrackIsReady) {
  using enum zvDroneTargetState;
  ASSERT_TRUE(TakeTheRemote(1));
  for (const char* gate : {"track 1/gate 1", "track 1/gate 2", "track 1/gate 3"}) {
    ASSERT_TRUE(Through(1, gate)) << gate;
  }
  RunFrames(2);
  EXPECT_FALSE(course->Find("track 1")->IsActiveSelf());
  EXPECT_EQ(Gate("track 2/gate 1"), READY);
  const auto boardCamera = course->Find("board camera");
  const auto eye = [] { return Camera::Main()->Owner()->Position(); };
  EXPECT_LT(Distance(eye(), boardCamera->Position()), 0.5f) << "the fixed camera holds the board";
  PictureFrom("drone_course_board_between_tracks", eye(), course->Find("board")->Position());
  const std::string first = Board("time 1");
  EXPECT_NE(first, "0:00");
  RunSeconds(3.3);
  EXPECT_GT(Distance(eye(), boardCamera->Position()), 0.5f) << "and lets go after 3 s";
  EXPECT_EQ(Board("time 1"), first) << "the finished track keeps its time";
}

TEST_F(DroneCourse, AfterTheLastTrackTheBoardShowsTheTotalOfAllThree) {
  ASSERT_TRUE(TakeTheRemote(1));
  for (int track = 1; track <= 3; ++track) {
    for (int gate = 1; gate <= 3; ++gate) {
      const std::string path = fmt::format("track {}/gate {}", track, gate);
      ASSERT_TRUE(Through(1, path)) << path;
    }
  }
  RunFrames(2);
  for (int track = 1; track <= 3; ++track) {
    EXPECT_FALSE(course->Find(fmt::format("track {}", track))->IsActiveSelf()) << "every track is done";
  }
  const auto seconds = [](const std::string& shown) {
    const auto colon = shown.find(':');
    return std::stoi(shown.substr(0, colon)) * 60 + std::stoi(shown.substr(colon + 1));
  };
  const int total = seconds(Board("total"));
  const int parts = seconds(Board("time 1")) + seconds(Board("time 2")) + seconds(Board("time 3"));
  EXPECT_NEAR(total, parts, 2) << Board("total") << " against the three tracks' times, each rounded down";
  EXPECT_GT(total, 0);
  PictureFrom("drone_course_total", {39, 3.2f, 50}, {36, 3.2f, 50});
}

TEST_F(DroneCourse, ADroneDrivenIntoTheGrassIsALifeLost) {
  ASSERT_TRUE(TakeTheRemote(2));
  const auto copter = Drone(2)->Get<zvDrivableCopter>();
  ASSERT_TRUE(Reach(2, {50, 2.5f, 80}));
  ASSERT_FALSE(copter->IsBroken());
  // Full ahead and nothing else: it dips until its rotors strike the grass.
  KeyDown(Key::W);
  const bool broke = RunUntil([&] { return copter->IsBroken(); }, 15);
  KeyUp(Key::W);
  ASSERT_TRUE(broke) << "at " << Drone(2)->Position().z;
  EXPECT_TRUE(Drone(2)->Find("rotor 0")->Get<zvDroneRotor>()->broken) << "its rotors broke on the ground";
  RunFrames(2);
  EXPECT_FALSE(course->Find("board/life 1")->IsActiveSelf());
  EXPECT_FALSE(course->Find("board/life 2")->IsActiveSelf());
  EXPECT_TRUE(course->Find("board/life 3")->IsActiveSelf()) << "two drones left: the third mark shows a life lost";
  EXPECT_FALSE(course->Find("board/failed")->IsActiveSelf());
}

TEST_F(DroneCourse, WithEveryDroneBrokenTheBoardShowsFailed) {
  for (int n = 1; n <= 3; ++n) {
    // Held, a remote goes with the frog's hand.
    const auto remote = course->Find(fmt::format("remote {}", n))->Get<zvTaranisViewPropController>();
    if (n > 1) {  // Back to the table, before the next remote.
      const Vec3 table = remote->Owner()->Position();
      (void)WalkTheKeysToward([&] { return Where(); }, table,
                              [&] { return Length((table - Where()) * Vec3(1, 0, 1)) < 0.9f; }, 4);
    }
    ASSERT_TRUE(TakeTheRemote(n)) << "remote " << n;
    const auto copter = Drone(n)->Get<zvDrivableCopter>();
    // Out over the grass, then full ahead and nothing else: it dips until its rotors strike the ground.
    ASSERT_TRUE(Reach(n, {38.0f + 6 * n, 2.5f, 80})) << "drone " << n << " out";
    KeyDown(Key::W);
    const bool broke = RunUntil([&] { return copter->IsBroken(); }, 15);
    KeyUp(Key::W);
    ASSERT_TRUE(broke) << "drone " << n;
    RunFrames(2);
    for (int life = 1; life <= 3; ++life) {
      EXPECT_EQ(course->Find(fmt::format("board/life {}", life))->IsActiveSelf(), life > 3 - n)
          << "a mark for each of the " << n << " lost, drone " << n;
    }
    EXPECT_EQ(course->Find("board/failed")->IsActiveSelf(), n == 3) << "failed once none is left, drone " << n;
    // Looks up from the remote by C and throws it aside, for the next.
    Press(Key::C);
    ASSERT_TRUE(RunUntil([&] { return !remote->interactionEnabled; }, 2)) << "looked up from remote " << n;
    RunSeconds(0.5);
    Press(Key::R);
    ASSERT_TRUE(RunUntil([&] { return Hands()->handsEmpty(); }, 2)) << "threw remote " << n;
    RunSeconds(1);
  }
  PictureFrom("drone_course_failed", {39, 3.2f, 50}, {36, 3.2f, 50});
  RunSeconds(2);
  EXPECT_TRUE(course->Find("board/failed")->IsActiveSelf()) << "and it stays";
}

TEST_F(DroneCourse, WhileTheBoardCameraHoldsTheOtherPlayerLeavesAndTheDronesFlierWalksOnAfterwards) {
  // A second player joins on a pad and picks a frog on the plinths; the blue frog stands by the third remote.
  Find("blue frog's home")->SetPose({38.6f, 0.05f, 31}, AngleAxis(90, kUp));
  TestPad pad;
  Press(pad, Control::Action1);
  RunSeconds(1);
  const auto players = zvPlayerManagement::Instance()->players;
  ASSERT_EQ(players.Count(), 2);
  const Ref<zvPlayer> other = players[0]->avatar == frog ? players[1] : players[0];
  // The green frog is taken: along the plinths to another.
  for (int step = 0; step < 4 && !other->avatar; ++step) {
    Press(pad, Control::Action1);
    RunSeconds(1);
    if (!other->avatar) Press(pad, Control::DPadRight);
    RunSeconds(0.5);
  }
  ASSERT_TRUE(other->avatar) << "the pad's player has a frog";
  // It takes the third remote by the pad and looks through it.
  const auto third = course->Find("remote 3")->Get<zvTaranisViewPropController>();
  for (int attempt = 0; attempt < 4 && !third->prop->IsHeld(); ++attempt) {
    Press(pad, Control::Action4);
    RunSeconds(0.8);
  }
  ASSERT_TRUE(third->prop->IsHeld()) << "the pad's frog holds the third remote";
  Press(pad, Control::Action3);
  ASSERT_TRUE(RunUntil([&] { return third->interactionEnabled; }, 2)) << "and looks through it";
  ASSERT_TRUE(TakeTheRemote(1));
  for (const char* gate : {"track 1/gate 1", "track 1/gate 2", "track 1/gate 3"}) {
    ASSERT_TRUE(Through(1, gate)) << gate;
  }
  RunFrames(2);
  const auto boardCamera = course->Find("board camera");
  ASSERT_LT(Distance(Eye(), boardCamera->Position()), 0.5f) << "the fixed camera holds the board";
  // The other player pulls the pad out while the board is shown.
  pad.Unplug();
  RunFrames(2);
  EXPECT_TRUE(other->disconnected);
  RunSeconds(3.3);
  EXPECT_GT(Distance(Eye(), boardCamera->Position()), 0.5f) << "the board lets go after 3 s";
  Press(Key::C);
  RunSeconds(0.5);
  const Vec3 before = Where();
  Hold(Key::S, 2);
  EXPECT_GT(Length((Where() - before) * Vec3(1, 0, 1)), 1.5f) << "the keys walk the frog on";
}

}  // namespace
}  // namespace game
