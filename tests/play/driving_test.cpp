#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_manager.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/environment/effects/paint_trail_renderer.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/vehicles/car/tire_effects.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "game/vehicles/car/vehicle_damage.h"
#include "game/vehicles/seats/horn_avatar_controllable.h"
#include "game/vehicles/systems/ignition_tool.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys, with a frog picked on the plinths standing at a car's door on the town's street.
class Driving : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    // The street to the car alone, as a player may set it: these cases drive, and townsfolk who happen to cross
    // the car's way would stop it.
    zvSaveSystem::SetPlatformDefaults();
    zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 0);
    EnterScene(zvSceneNavigator::voveriz());
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, !byTouch);
    RunFrames(2);
    Find("green frog's home")->SetPose(spawnAt, spawnRotation);
    LayTheWay();
    car = Spawn(fmt::format(R"({{"template": "{}", "position": [{}, {}, {}]}})", vehicle, carAt.x, carAt.y + 0.3f,
                            carAt.z))
              ->Get<VehicleController>();
    if (byTouch) RunSeconds(1);
    Join();
    const auto players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    player = players[0];
    RunSeconds(1);
    Join();
    frog = player->avatar;
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    RunSeconds(1);
  }

  /// Lays what the car is to be driven on, before it comes.
  virtual void LayTheWay() {}

  void Join() {
    if (byTouch) {
      players() ? TapText("Choose") : Tap({400, 200});
    } else if (pad) {
      Press(*pad, Control::Action1);
    } else {
      Press(Key::Space);
    }
  }
  static bool players() { return !zvPlayerManagement::Instance()->players.IsEmpty(); }
  bool Seated() const {
    const auto controller = frog->controllerManager()->activeController;
    return controller && controller->isSeated();
  }
  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  Vec3 Where() const { return frog->controllerManager()->GetCorePosition(); }
  Vec3 CameraAt() const { return zvCameraManager::GetAvailableCameraComponentToPlayer(player)->Owner()->Position(); }
  /// The engine camera, which is what the screen shows, also while it blends from one view to the next.
  Ref<SceneObject> View() const {
    const auto grip = zvCameraManager::GetAvailableCameraComponentToPlayer(player)->GetCurrentGrip();
    return grip && grip->GetCamera() ? grip->GetCamera()->Owner() : nullptr;
  }
  Vec3 ViewAt() const { return View() ? View()->Position() : kZero; }
  Vec3 ViewForward() const { return View() ? View()->Forward() : kZero; }
  /// In the car's own axes from its origin: x to its right, y up, z ahead.
  Vec3 CameraInCar() const { return car->Owner()->DirectionToLocal(CameraAt() - car->Owner()->Position()); }
  /// Metres from the camera to the car's body; 0 inside it.
  float CameraOffTheBody() const {
    const Vec3 at = CameraAt();
    return Distance(car->Get<BoxCollider>()->ClosestPoint(at), at);
  }
  /// As in a driving game: well behind the car, a little above its top, and clear of its body.
  void ExpectTheChaseView() const {
    const Vec3 camera = CameraInCar();
    const float top = car->Get<BoxCollider>()->WorldBounds().Max().y - car->Owner()->Position().y;
    EXPECT_LT(camera.z, -4) << "behind the car";
    EXPECT_LT(std::abs(camera.x), 0.5f * -camera.z) << "and not off to its side";
    EXPECT_GT(camera.y, top + 0.8f) << "above its top";
    EXPECT_LT(camera.y, top + 3.5f) << "but not high over it";
    EXPECT_GT(CameraOffTheBody(), 1);
  }

  /// Looks from inside with Change Camera, gets out, from there or after changing back, and watches the view for two
  /// seconds.
  void LookFromInsideThenGetOut(std::string_view name, bool getOutFromInside) {
    ASSERT_TRUE(RunUntil([&] { return Seated(); }, 3));
    RunSeconds(4);  // A frog that has just got in does not get out.
    Press(Key::V);
    RunSeconds(1);
    const auto bone = [&](std::string_view bone) {
      return frog->Owner()->Find(fmt::format("rigParent/frog_animated/**/frogBone_{}", bone))->Position();
    };
    const Vec3 eyes = 0.5f * (bone("LeftEye") + bone("RightEye"));
    const Vec3 view = ViewAt();
    const Vec3 ahead = car->Owner()->Forward();
    EXPECT_LT(std::abs(view.y - eyes.y), 0.12f) << "at the height of the eyes";
    EXPECT_GT(Dot(view - bone("Head"), ahead), 0.1f) << "before the face, not in the head";
    EXPECT_LT(Distance(view, eyes), 0.3f) << "and close by the eyes";
    EXPECT_GT(Dot(ViewForward(), ahead), 0.9f) << "looking out ahead";
    Picture(fmt::format("{}_inside_view", name));

    if (!getOutFromInside) {
      Press(Key::V);
      RunSeconds(1);
    }
    Press(Key::E);
    float nearest = kInfinity;
    for (int frame = 0; frame < 120; ++frame) {
      RunFrames(1);
      nearest = std::min(nearest, Distance(car->Get<BoxCollider>()->ClosestPoint(ViewAt()), ViewAt()));
      if (frame == 20) Picture(fmt::format("{}_got_out", name));
    }
    EXPECT_FALSE(Seated());
    EXPECT_GT(nearest, 0.1f) << "the view never sinks into the body";
  }

  Vec3 spawnAt{0, 0.05f, -8};
  Quat spawnRotation = kIdentity;  ///< Of the frog's home.
  std::string_view vehicle = "vehicles/car";
  Vec3 carAt{1.3f, 0, -7.9f};  ///< Its door at the frog.
  bool byTouch = false;        ///< Joins with a tap, and drives with the on-screen controls.
  std::optional<TestPad> pad;  ///< Plays with this when there is one, and with the keys otherwise.
  Ref<zvPlayer> player;
  Ref<zvAvatar> frog;
  Ref<VehicleController> car;
};

TEST_F(Driving, ByKeys) {
  ASSERT_TRUE(RunUntil(
      [&] {
        return frog->controllerManager()->activeController && frog->controllerManager()->activeController->isSeated();
      },
      3))
      << "at the door it gets in; it is " << Controller();
  RunSeconds(1);
  EXPECT_TRUE(car->Get<zvIgnitionTool>()->engineOn);
  const auto engineSound = car->Owner()->Find("sounds/engine")->Get<AudioSource>();
  EXPECT_TRUE(engineSound->IsPlaying()) << "the engine is heard";
  Picture("driving_seated");
  for (const std::string_view side : {"Left", "Right"}) {
    const auto hand = frog->Owner()->Find(fmt::format("rigParent/frog_animated/**/frogBone_{}Hand", side));
    const auto grip = car->Owner()->Find(fmt::format("**/steering_wheel/{} hand", side == "Left" ? "left" : "right"));
    ASSERT_TRUE(hand && grip);
    EXPECT_LT(Distance(hand->Position(), grip->Position()), 0.08f) << side << " hand on the wheel";
  }

  const auto horn = car->Get<zvHornAvatarControllable>();
  Press(Key::F);
  EXPECT_TRUE(horn->isControlled);
  EXPECT_LT(horn->hornTime().Seconds(), 0.5f) << "Attack honks";
  Hold(Key::W, 1);
  Press(Key::E);
  EXPECT_TRUE(frog->controllerManager()->activeController->isSeated()) << "not within 4 s of getting in";
  Hold(Key::W, 3);
  EXPECT_GT(car->speed(), 8);
  EXPECT_LT(Distance(CameraAt(), car->Owner()->Position()), 12) << "the camera follows";
  ExpectTheChaseView();
  Picture("driving_along");

  const float speed = car->speed();
  Press(Key::E);
  RunFrames(2);
  EXPECT_EQ(Controller(), "vehicle_exit_controller");
  const auto body = frog->controllerManager()->activeController->Get<RigidBody>();
  ASSERT_TRUE(body);
  EXPECT_NEAR(Dot(body->Velocity(), car->Owner()->Forward()), speed, 3) << "it leaves with the car's speed";
  EXPECT_LT(Distance(body->Position(), car->Owner()->Find("exit")->Position()), 1.5f);
  EXPECT_EQ(car->handbrakeInput, 1);
  float nearest = kInfinity;
  EXPECT_TRUE(RunUntil(
      [&] {
        nearest = std::min(nearest, Distance(car->Get<BoxCollider>()->ClosestPoint(ViewAt()), ViewAt()));
        return std::abs(car->speed()) < 0.1f;
      },
      8))
      << "the empty car stops";
  EXPECT_GT(nearest, 0.1f) << "the view never sinks into the car's body";
}

TEST_F(Driving, ByKeysTheInsideViewLooksFromTheDriversEyesAndGettingOutLeavesTheCarOutOfTheView) {
  LookFromInsideThenGetOut("car", false);
}

TEST_F(Driving, ByKeysAFrogThatGetsOutStandsUpBesideTheDoorAndWalksAway) {
  ASSERT_TRUE(RunUntil([&] { return Seated(); }, 3)) << "at the door it gets in; it is " << Controller();
  const Vec3 start = car->Owner()->Position();
  KeyDown(Key::W);
  const bool drove = RunUntil([&] { return Distance(car->Owner()->Position(), start) > 20; }, 10);
  KeyUp(Key::W);
  ASSERT_TRUE(drove) << "it drives 20 m";
  KeyDown(Key::Space);
  const bool stopped = RunUntil([&] { return std::abs(car->speed()) < 0.1f; }, 8);
  KeyUp(Key::Space);
  ASSERT_TRUE(stopped) << "and stops on the hand brake";

  Press(Key::E);
  ASSERT_TRUE(RunUntil([&] { return Controller() == kRagdollController; }, 3))
      << "it falls limp; it is " << Controller();
  const Ref<SceneObject> door = car->Owner()->Find("door");
  EXPECT_LT(Distance(Where(), door->Position()), 1.5f) << "beside the driver's door";
  // Well past the seat's refusal time, so that only the way the frog came back could seat it.
  RunSeconds(5);
  Press(Key::C);
  ASSERT_TRUE(RunUntil([&] { return Controller() == kWalkingController; }, 4))
      << "C stands it up; it is " << Controller();
  RunSeconds(1);
  EXPECT_EQ(Controller(), kWalkingController) << "standing up beside the door is not walking into it";
  Picture("frog_stood_up_beside_the_car");

  // The player turns the view away from the car, and walks on.
  const Ref<SceneObject> camera = Camera::Main()->Owner();
  const auto offTheWayOut = [&] {
    const Vec3 away = ProjectOnPlane(Where() - car->Owner()->Position(), kUp);
    const Vec3 way = camera->DirectionToLocal(away);
    return Degrees(std::atan2(way.x, way.z));
  };
  for (int frame = 0; frame < 240 && std::abs(offTheWayOut()) > 2; ++frame) {
    MoveMouseBy({Clamp(offTheWayOut() * 2, -12.0f, 12.0f), 0});
    RunFrames(1);
  }
  bool seatedAgain = false;
  KeyDown(Key::W);
  (void)RunUntil(
      [&] {
        seatedAgain = seatedAgain || Seated();
        return seatedAgain || Distance(Where(), car->Owner()->Position()) > 10;
      },
      8);
  KeyUp(Key::W);
  EXPECT_FALSE(seatedAgain) << "it is not put back in the seat";
  EXPECT_GT(Distance(Where(), car->Owner()->Position()), 10) << "it walks 10 m away from the car";
  EXPECT_EQ(Controller(), kWalkingController);
  Picture("frog_walks_away_from_the_car");

  KeyDown(Key::S);
  const bool back = RunUntil([&] { return Seated(); }, 8);
  KeyUp(Key::S);
  EXPECT_TRUE(back) << "walking back into the door, it gets in again";
}

/// The car on a long straight track high above the town, with a wall at its end.
class DrivingOnATrack : public Driving {
 protected:
  void SetUp() override {
    spawnAt = {0, kHeight + 0.05f, -8};
    carAt = {1.3f, kHeight, -7.9f};
    Driving::SetUp();
  }
  void LayTheWay() override {
    Spawn(fmt::format(R"({{"layer": "RoadNear", "position": [0, {}, 300], "scale": [40, 1, 640], "components": {{
        "BoxCollider": {{}}, "MeshRenderer": {{"mesh": "cube", "tint": "#5b6170"}}}}}})",
                      kHeight - 0.5f));
    wall = Spawn(fmt::format(R"({{"layer": "Building", "position": [0, {}, {}], "scale": [30, 4, 1], "components": {{
        "BoxCollider": {{}}, "MeshRenderer": {{"mesh": "cube", "tint": "#e8a04a"}}}}}})",
                             kHeight + 2, wallAt));
  }

  /// Whether the car's hard or soft impact is heard.
  static bool CrashHeard() {
    for (const auto& source : zvMusicChannelManager::Instance()->GetAllInChildren<AudioSource>()) {
      if (source->IsPlaying() && source->clip &&
          (source->clip->Name() == "crash_1" || source->clip->Name() == "thud_1"))
        return true;
    }
    return false;
  }

  static constexpr float kHeight = 200;
  float wallAt = 560;  ///< Metres along the track.
  Ref<SceneObject> wall;
};

TEST_F(DrivingOnATrack, ByKeysTheSpeedLevelsOffAndAWallGivesAThudAndADent) {
  ASSERT_TRUE(RunUntil([&] { return Seated(); }, 3)) << "at the door it gets in; it is " << Controller();
  const auto damage = car->Get<VehicleDamage>();
  const auto mesh = car->Owner()->Find("body")->Get<MeshRenderer>()->OwnMesh();
  const List<Vec3> whole = mesh->positions;

  Hold(Key::W, 16);
  const float after16 = car->speed();
  Hold(Key::W, 4);
  const float after20 = car->speed();
  EXPECT_GT(after20, 15) << "at full throttle";
  EXPECT_LT(after20, 27.78f) << "under 100 km/h";
  EXPECT_NEAR(after20, after16, 1) << "the speed has levelled off";
  Picture("driving_flat_out");

  bool heard = false;
  KeyDown(Key::W);
  EXPECT_TRUE(RunUntil([&] { return (heard = heard || CrashHeard()) && damage->meshDamage() > 0; }, 15));
  KeyUp(Key::W);
  EXPECT_TRUE(heard) << "the crash is heard";
  float furthest = 0;
  for (int i = 0; i < whole.Count(); ++i) furthest = std::max(furthest, Distance(whole[i], mesh->positions[i]));
  EXPECT_GT(furthest, 0.01f) << "and the body is dented";
  EXPECT_LT(Distance(car->Owner()->Position(), wall->Position()), 6) << "at the wall";
  Picture("driving_into_a_wall");
}

/// The same track with its wall a short run from the start.
class DrivingAtANearWall : public DrivingOnATrack {
 protected:
  void SetUp() override {
    wallAt = 30;
    DrivingOnATrack::SetUp();
  }

  /// Drives flat out at what stands across the track, lets go of the pedal as the car meets it, and expects a knock.
  void ExpectAKnockBack(std::string_view picture) {
    ASSERT_TRUE(RunUntil([&] { return Seated(); }, 3)) << "at the door it gets in; it is " << Controller();
    const Ref<RigidBody> body = car->cachedRigidbody();
    const auto ahead = [&] { return Dot(body->Velocity(), car->Owner()->Forward()); };
    float before = 0;
    KeyDown(Key::W);
    const bool struck = RunUntil(
        [&] {
          const float was = before;
          before = std::max(before, ahead());
          return ahead() < was - 3;
        },
        10);
    KeyUp(Key::W);
    ASSERT_TRUE(struck) << "it meets what is in its way";
    EXPECT_GT(before, 8) << "metres a second";
    float after = ahead();
    float lowest = 1;
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames(1);
      after = std::min(after, ahead());
      lowest = std::min(lowest, car->Owner()->Up().y);
      if (frame == 4) Picture{picture};
    }
    EXPECT_LT(after, -0.15f * before) << "metres a second: it bounces back rather than stopping dead";
    EXPECT_GT(after, -0.6f * before) << "but loses most of its speed";
    EXPECT_GT(lowest, 0.8f) << "and stays on its wheels";
  }
};

TEST_F(DrivingAtANearWall, ByKeysACarThatRunsIntoAWallIsKnockedBackOffIt) {
  ExpectAKnockBack("car_knocked_off_a_wall");
}

/// The same track with a tree of the town standing in the car's way, and its wall far beyond.
class DrivingAtATree : public DrivingAtANearWall {
 protected:
  void SetUp() override { DrivingOnATrack::SetUp(); }
  void LayTheWay() override {
    DrivingOnATrack::LayTheWay();
    // As the town's streets plant them: a trunk that the car meets, under a crown that it passes.
    Spawn(fmt::format(R"({{"template": "plants/tree_pine", "layer": "BuildingNoCamera", "position": [{}, {}, 30],
        "components": {{"CapsuleCollider": {{"center": [0, 1.5, 0], "radius": 0.3, "height": 3}}}}}})",
                      carAt.x, kHeight));
  }
};

TEST_F(DrivingAtATree, ByKeysACarThatRunsIntoATreeIsKnockedBackOffIt) { ExpectAKnockBack("car_knocked_off_a_tree"); }

/// A van at the frog's door.
class DrivingAVan : public Driving {
 protected:
  void SetUp() override {
    vehicle = "vehicles/van_orange";
    carAt = {1.35f, 0, -8.55f};
    Driving::SetUp();
  }
};

TEST_F(DrivingAVan, ByKeysTheInsideViewLooksFromTheDriversEyesAndGettingOutLeavesTheVanOutOfTheView) {
  LookFromInsideThenGetOut("van", true);
}

TEST_F(DrivingAVan, ByKeysItPullsAwayAndTakesAHardTurnOnItsWheels) {
  ASSERT_TRUE(RunUntil([&] { return Seated(); }, 3)) << "at the door it gets in; it is " << Controller();
  RunSeconds(1);
  Picture("van_seated");
  Hold(Key::W, 3);
  EXPECT_GT(car->speed(), 7);
  ExpectTheChaseView();
  Picture("van_driving");
  KeyDown(Key::W);
  KeyDown(Key::D);
  float lowest = 1;
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    lowest = std::min(lowest, car->Owner()->Up().y);
  }
  Picture("van_turning");
  KeyUp(Key::D);
  KeyUp(Key::W);
  EXPECT_GT(lowest, 0.85f) << "it leans, but stays on its wheels";
  float skidded = 0;
  for (const TireFxData& wheel : car->Get<zvCarTireEffects>()->fxData()) skidded = std::max(skidded, wheel.slipTime);
  EXPECT_GT(skidded, 0) << "the tyres skid in the turn";
  EXPECT_TRUE(Find("tyre")->Find("road")->Get<ParticleSystem>()->IsAlive()) << "and smoke on the road";
  EXPECT_TRUE(Seated());
}

TEST_F(DrivingAVan, ByKeysAHardTurnLeavesTyreMarksOnTheRoadThatFadeOldestFirst) {
  ASSERT_TRUE(RunUntil([&] { return Seated(); }, 3));
  const auto marks = Find("tyre")->Find("tyre marks")->Get<zvPaintTrailRenderer>();
  Hold(Key::W, 3);
  KeyDown(Key::W);
  KeyDown(Key::D);
  RunSeconds(4);
  KeyUp(Key::D);
  KeyUp(Key::W);
  RunFrames(1);
  Picture("tyre_marks");
  const int laid = std::min(marks->segmentCount(), marks->segmentArraySize());
  ASSERT_GT(laid, marks->segmentArraySize() / 2) << "the skid marks the road";
  // Past half the ring the oldest quads fade, the oldest most.
  const auto alphaOf = [&](int quad) {
    return marks->mesh()
        ->colors[4 * ((quad % marks->segmentArraySize() + marks->segmentArraySize()) % marks->segmentArraySize())]
        .a;
  };
  const int newest = marks->segmentCount() - 1;
  float young = 0;
  for (int quad = newest - 40; quad <= newest; ++quad) young = std::max(young, alphaOf(quad));
  EXPECT_GT(young, 0.1f) << "the skid shows";
  EXPECT_LT(alphaOf(newest - laid + 1), 0.5f * young) << "the oldest has faded";
}

/// The town as it is, with its parked cars and van, and a player at the keys.
using ParkedVehicles = Play;

TEST_F(ParkedVehicles, TwoCarsAndAVanStandByTheStreetNearTheStartAndTheRedOneDrivesOff) {
  EnterTown();
  ASSERT_TRUE(Find("parked vehicles"));
  const List<Ref<VehicleController>> vehicles = Find("parked vehicles")->GetAllInChildren<VehicleController>();
  ASSERT_EQ(vehicles.Count(), 3);
  for (const Ref<VehicleController>& vehicle : vehicles) {
    // Within ten seconds' walk of the frogs' start: a frog walks about 2.5 m a second.
    EXPECT_LT(Distance(vehicle->Owner()->Position(), Vec3(0, 0, -8)), 25) << vehicle->Owner()->Name();
  }
  RunSeconds(2);
  for (const Ref<VehicleController>& vehicle : vehicles) {
    EXPECT_LT(Length(vehicle->cachedRigidbody()->Velocity()), 0.05f) << vehicle->Owner()->Name() << " stands";
    EXPECT_GT(vehicle->Owner()->Up().y, 0.99f);
  }

  // The green frog starts at the red car's door, in the town entered anew.
  const Vec3 door = Find("red car")->Find("door")->Position();
  const Ref<zvAvatar> frog = PickTheGreenFrogByKeys({door.x, 0.05f, door.z}, kIdentity);
  ASSERT_TRUE(frog) << "a frog picked on the plinths";
  const Ref<VehicleController> red = Find("red car")->Get<VehicleController>();
  ASSERT_TRUE(RunUntil(
      [&] {
        const auto controller = frog->controllerManager()->activeController;
        return controller && controller->isSeated();
      },
      4));
  RunSeconds(1);
  Picture("parked_red_car_seated");
  const Vec3 from = red->Owner()->Position();
  Hold(Key::W, 2);
  EXPECT_GT(Distance(red->Owner()->Position(), from), 3) << "it drives off the kerb";
}

TEST_F(ParkedVehicles, AFrogWalkingIntoTheSideOfAParkedCarStopsThereAndTheCarHoldsItsPlace) {
  EnterTown();
  ASSERT_TRUE(Find("red car"));
  // The green frog starts three metres from the side without the door, in the town entered anew, and the player
  // turns the view onto the car.
  const Vec3 centre = Find("red car")->Position();
  const Vec3 doorSide = Normalized(ProjectOnPlane(Find("red car")->Find("door")->Position() - centre, kUp));
  const Vec3 start = centre - doorSide * 3.0f;
  const Ref<zvAvatar> frog = PickTheGreenFrogByKeys({start.x, 0.05f, start.z}, LookRotation(doorSide, kUp));
  ASSERT_TRUE(frog) << "a frog picked on the plinths";
  const Ref<SceneObject> car = Find("red car");
  RunSeconds(1);
  const Ref<SceneObject> camera = Camera::Main()->Owner();
  const auto offCentre = [&] {
    const Vec3 way = camera->DirectionToLocal(centre - camera->Position());
    return Degrees(std::atan2(way.x, way.z));
  };
  for (int frame = 0; frame < 120 && std::abs(offCentre()) > 1; ++frame) {
    MoveMouseBy({offCentre() * 4, 0});
    RunFrames(1);
  }
  ASSERT_LT(std::abs(offCentre()), 1) << "the car is straight ahead";
  const Vec3 parked = car->Position();
  const Quat facing = car->Rotation();

  // The frog walks into its side and keeps on walking for four seconds.
  KeyDown(Key::W);
  RunSeconds(4.5);
  const Vec3 feet = frog->targetTransform()->Position();
  const float gap = Length(ProjectOnPlane(car->Get<BoxCollider>()->ClosestPoint(feet) - feet, kUp));
  Picture("frog_walks_into_a_parked_car");
  KeyUp(Key::W);
  EXPECT_LT(gap, 0.5f) << "the frog walked up to the car and stays there";
  EXPECT_EQ(frog->controllerManager()->activeControllerName, kWalkingController) << "on its feet";
  EXPECT_LT(Distance(car->Position(), parked), 0.03f) << "an 800 kg car stays where it was parked";
  EXPECT_LT(Angle(car->Rotation(), facing), 1) << "and is not turned";
}

TEST_F(ParkedVehicles, AFrogWalkedIntoTheBlueCarsDoorIsHeldForFourSecondsAndThenGetOutLetsItOutToStandBesideIt) {
  EnterTown();
  ASSERT_TRUE(Find("blue car"));
  // The green frog starts three metres out from the blue car's door, facing it, in the town entered anew, and the
  // player turns the view onto the door.
  const Vec3 door = Find("blue car")->Find("door")->Position();
  const Vec3 doorSide = Normalized(ProjectOnPlane(door - Find("blue car")->Position(), kUp));
  const Vec3 start = door + doorSide * 3.0f;
  const Ref<zvAvatar> frog = PickTheGreenFrogByKeys({start.x, 0.05f, start.z}, LookRotation(-doorSide, kUp));
  ASSERT_TRUE(frog) << "a frog picked on the plinths";
  const Ref<SceneObject> car = Find("blue car");
  const auto seated = [&] {
    const auto controller = frog->controllerManager()->activeController;
    return controller && controller->isSeated();
  };
  const auto controller = [&] { return frog->controllerManager()->activeControllerName; };
  RunSeconds(1);
  const Ref<SceneObject> camera = Camera::Main()->Owner();
  const auto offTheDoor = [&] {
    const Vec3 way = camera->DirectionToLocal(door - camera->Position());
    return Degrees(std::atan2(way.x, way.z));
  };
  for (int frame = 0; frame < 120 && std::abs(offTheDoor()) > 1; ++frame) {
    MoveMouseBy({offTheDoor() * 4, 0});
    RunFrames(1);
  }

  KeyDown(Key::W);
  const bool gotIn = RunUntil(seated, 4);
  KeyUp(Key::W);
  ASSERT_TRUE(gotIn) << "walking into the door seats the frog; it is " << controller();

  // Get Out at once, and again a second later: a vehicle's seat holds its frog for its first four seconds.
  Press(Key::E);
  RunSeconds(1);
  EXPECT_TRUE(seated()) << "Get Out pressed at once is refused; it is " << controller();
  Press(Key::E);
  RunSeconds(1);
  EXPECT_TRUE(seated()) << "and a second later too; it is " << controller();
  Picture("blue_car_seated_by_its_door");

  // Past the four seconds, Get Out lets it out beside the door, where it falls and is stood up by C.
  RunSeconds(2.5);
  Press(Key::E);
  ASSERT_TRUE(RunUntil([&] { return !seated(); }, 2.5)) << "Get Out lets it out; it is " << controller();
  RunSeconds(3);
  if (controller() != kWalkingController) Press(Key::C);
  ASSERT_TRUE(RunUntil([&] { return controller() == kWalkingController; }, 4))
      << "it stands on its feet; it is " << controller();
  RunSeconds(1);
  const Vec3 feet = frog->controllerManager()->GetCorePosition();
  const Vec3 nearest = car->Get<BoxCollider>()->ClosestPoint(feet);
  EXPECT_GT(Length(ProjectOnPlane(nearest - feet, kUp)), 0.1f) << "outside the car's body";
  EXPECT_LT(Distance(feet, door), 2.0f) << "beside its door";
  EXPECT_FALSE(seated()) << "standing there is not walking into the door again";
  EXPECT_EQ(controller(), kWalkingController);
  Picture("blue_car_frog_out_beside_the_door");
}

/// The same car, driven by a pad.
class DrivingByPad : public Driving {
 protected:
  void SetUp() override {
    pad.emplace();
    Driving::SetUp();
  }
  void TearDown() override { pad.reset(); }
};

TEST_F(DrivingByPad, ReverseBrakesThenBacksAndGetOutLetsTheFrogOut) {
  ASSERT_TRUE(RunUntil([&] { return Seated(); }, 3)) << "it is " << Controller();
  Hold(*pad, Control::RightTrigger, 3);
  const float forward = car->speed();
  EXPECT_GT(forward, 5);
  pad->Down(Control::LeftTrigger);
  RunSeconds(0.5);
  EXPECT_GT(car->brakeInput, 0.9f) << "Reverse brakes while it rolls forward";
  EXPECT_LT(car->speed(), forward);
  EXPECT_TRUE(RunUntil([&] { return car->speed() < -2; }, 6)) << "then it backs";
  pad->Up(Control::LeftTrigger);
  Picture("driving_backs");
  Press(*pad, Control::Action4);
  EXPECT_TRUE(RunUntil([&] { return Controller() == "vehicle_exit_controller"; }, 0.2))
      << "GetOut, well after 4 s in the seat, puts it beside the car";
  // Until it lands, or for the two seconds in which its capsule grows whole.
  EXPECT_TRUE(RunUntil([&] { return !Seated(); }, 2.2)) << "and then it is on its feet";
}

/// The same car, driven on the screen.
class DrivingByTouch : public Driving {
 protected:
  void SetUp() override {
    byTouch = true;
    Driving::SetUp();
  }
};

TEST_F(DrivingByTouch, OnScreenPedalsDriveAndBackAndTheDoorButtonLetsTheFrogOut) {
  // Where the drive panel puts its pedals on a 1280 by 720 screen, from the bottom left.
  constexpr Vec2 kAccelerate{1150, 125};
  constexpr Vec2 kReverse{992, 87};
  ASSERT_TRUE(RunUntil([&] { return Seated(); }, 3)) << "it is " << Controller();
  RunSeconds(0.5);
  Picture("driving_by_touch");
  Drag(kAccelerate, kAccelerate, 3);
  EXPECT_GT(car->speed(), 5) << "the big arrow drives";
  FingerDown(kReverse);
  EXPECT_TRUE(RunUntil([&] { return car->speed() < -2; }, 8)) << "the down arrow brakes, then backs";
  FingerUp(kReverse);
  constexpr Vec2 kExit{1158, 395};
  Tap(kExit);
  EXPECT_TRUE(RunUntil([&] { return !Seated(); }, 1)) << "the door button lets the frog out";
}

/// The frog before the car's bonnet, facing its door along its side.
class DrivingFromTheFront : public Driving {
 protected:
  void SetUp() override {
    spawnAt = {0, 0.05f, -4.5f};
    spawnRotation = FromEuler(0, 180, 0);
    Driving::SetUp();
  }
};

TEST_F(DrivingFromTheFront, ByKeysTheCameraComesRoundBehindAndStaysOutOfTheCar) {
  // The player turns the view round behind the frog, so that it looks at the car's front, and walks to the door.
  for (int frame = 0; frame < 300 && !(CameraAt().z > Where().z + 3 && std::abs(CameraAt().x - Where().x) < 1);
       ++frame) {
    MoveMouseBy({10, 0});
    RunFrames(1);
  }
  KeyDown(Key::W);
  const bool seated = RunUntil([&] { return Seated(); }, 6);
  KeyUp(Key::W);
  ASSERT_TRUE(seated) << "it walks along the car and gets in; it is " << Controller();
  EXPECT_GT(CameraInCar().z, 2) << "the view is still before the bonnet";
  RunSeconds(0.5);
  Picture("driving_got_in_from_the_front");

  Hold(Key::W, 4);
  EXPECT_GT(car->speed(), 8);
  ExpectTheChaseView();
  Picture("driving_from_the_front");

  // Raising the aim lowers the camera until it meets the road, and then the car, but never goes into the car.
  float closest = kInfinity;
  for (int step = 0; step < 150; ++step) {
    MoveMouseBy({0, 8});
    RunFrames(2);
    closest = std::min(closest, CameraOffTheBody());
  }
  EXPECT_GT(closest, 0.15f) << "the camera stays out of the car";
  EXPECT_GT(CameraInCar().y, 1) << "it rests on the body, above the road";
  Picture("driving_looking_up");
}

}  // namespace
}  // namespace game
