#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/clock.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/camera/camera_grip.h"
#include "game/frog/player/frog_placement.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "game/vehicles/placement/car_controller.h"
#include "game/vehicles/placement/car_dummy_body.h"
#include "game/vehicles/placement/car_parts.h"
#include "game/vehicles/placement/horn_controller.h"
#include "game/vehicles/placement/vehicle_camera.h"
#include "game/vehicles/systems/blimp_camera.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {
namespace {

/// Destroyed, or on its way out.
template <class T>
bool Gone(const Ref<T>& thing) {
  return !thing || thing->IsDoomed();
}

/// A pad player's frog in the Race Tracks, its beds moved to the cars' section, among the parked frog cars.
class FrogMachinesCars : public OlderFrogPlay {
 protected:
  std::string_view Room() const override { return "raceTracksTest"; }
  void Stage() override { WakeAt({-34, 0, 5}, AngleAxis(235, kUp)); }
  void SetUp() override {
    OlderFrogPlay::SetUp();
    ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
  }

  static Ref<zvCarDummyBody> Parked(std::string_view name) {
    const auto car = Find(fmt::format("cars/{}", name));
    return car ? car->Get<zvCarDummyBody>() : nullptr;
  }
  /// Walks round to `handle` at the door of `car` (parked or drivable), clear of the car, turns to it and presses
  /// Collect.
  void GetInAt(const Ref<SceneObject>& car, std::string_view handle) {
    ASSERT_TRUE(car);
    const auto door = car->Find(handle);
    ASSERT_TRUE(door);
    const Vec3 side = Level(door->Position() - car->Position());
    const Vec3 outside = door->Position() + side * 1.0f;
    const Vec3 along = Level(car->Forward()) * 5.0f;
    const Vec3 round =
        Across(outside + along, Location()) < Across(outside - along, Location()) ? outside + along : outside - along;
    ASSERT_TRUE(GoTo(round, 0.8f, 40)) << "beside the car, at " << fmt::format("{} for {}", Location(), round);
    ASSERT_TRUE(GoTo(outside, 0.4f, 20)) << "at the door";
    TurnTo(car->Position());
    Press(*pad, Control::Action4);
    RunSeconds(1.5);
  }
  void GetInAt(const Ref<zvCarDummyBody>& parked, std::string_view handle) {
    ASSERT_TRUE(parked);
    GetInAt(parked->Owner(), handle);
  }
  /// Whether the player's screen shows what the grip on `camera` sees.
  static bool Shows(const Ref<SceneObject>& camera) {
    const auto grip = camera->Get<zvCameraGrip>();
    return grip && grip->displayActive;
  }
  /// The pitch of each horn that began since the last call.
  void RecordHorns(std::vector<float>& pitches) {
    const auto first = Load<AudioClip>("vehicles/horn_1");
    const auto second = Load<AudioClip>("vehicles/horn_2");
    std::set<AudioSource*> playing;
    for (const auto& source : FindAllInScenes<AudioSource>()) {
      if (!source->IsPlaying() || (source->clip != first && source->clip != second)) continue;
      playing.insert(source.Get());
      if (!_horns.contains(source.Get())) pitches.push_back(source->pitch);
    }
    _horns = std::move(playing);
  }

 private:
  std::set<AudioSource*> _horns;
};

TEST_F(FrogMachinesCars, TheFrogDrivesAParkedCarThatOrbitsItsViewHonksAndStopsWhenLeft) {
  const auto parked = Parked("blue car");
  const Vec3 parkedAt = parked->Owner()->Position();
  ASSERT_NO_FATAL_FAILURE(GetInAt(parked, "left door handle"));
  const auto car = parked->activeCar;
  ASSERT_TRUE(car) << "the drivable car is made";
  ASSERT_TRUE(frog->IsLocked()) << "in the driver's seat";
  EXPECT_TRUE(car->isControlled);
  EXPECT_FALSE(parked->Owner()->IsActive()) << "the parked body is hidden";
  EXPECT_LT(Across(car->chassisBody()->Position(), parkedAt), 0.3f)
      << "where it was parked, not " << fmt::format("{}", car->chassisBody()->Position());
  const auto paint = car->Owner()->Find("paint")->Get<Renderer>();
  EXPECT_EQ(paint->SharedMaterial(), Load<Material>("race_tracks/paint_blue")) << "in its paint";
  const auto camera = car->blimpCamera->Owner();
  EXPECT_TRUE(Shows(camera)) << "the player looks through the car's camera";
  EXPECT_FALSE(Shows(Camera())) << "not the frog's own";
  Picture("frog_car_seated");

  // The look stick swings the camera round to the west, where the wall stands 4 m off: it stops 0.3 m short.
  const float heading = car->blimpCamera->viewUpRot;
  pad->PushRightStick({1, 0});
  RunSeconds(0.9);
  pad->PushRightStick({0, 0});
  RunSeconds(0.2);
  EXPECT_NEAR(DeltaAngle(heading, car->blimpCamera->viewUpRot), 90, 8) << "100 degrees a second";
  EXPECT_NEAR(camera->Position().x, -50 + zvVehicleOrbit::kWallClearance, 0.05f) << "kept off the west wall";
  Picture("frog_car_camera_at_the_wall");

  // Attack honks, higher with the stick pushed up.
  std::vector<float> pitches;
  RecordHorns(pitches);
  pad->Down(Control::Action3);
  RunWatching(0.3, [&] { RecordHorns(pitches); });
  pad->Up(Control::Action3);
  ASSERT_FALSE(pitches.empty()) << "a honk";
  EXPECT_NEAR(pitches.back(), 1.0f, 0.01f);
  pitches.clear();
  pad->PushLeftStick({0, 1});
  RunSeconds(0.2);
  pad->Down(Control::Action3);
  RunWatching(0.3, [&] { RecordHorns(pitches); });
  pad->Up(Control::Action3);
  pad->PushLeftStick({0, 0});
  ASSERT_FALSE(pitches.empty()) << "a second honk";
  EXPECT_NEAR(pitches.back(), 1.2f, 0.01f) << "higher with the stick up";

  // Accelerate drives it north; Collect lets the frog out, and the empty car comes to a stop.
  pad->Set(Control::RightTrigger, 1);
  RunSeconds(1.5);
  pad->Set(Control::RightTrigger, 0);
  const float driving = Length(car->chassisBody()->Velocity());
  EXPECT_GT(driving, 3) << "it drove off";
  EXPECT_GT(car->chassisBody()->Position().z, parkedAt.z + 2);
  Press(*pad, Control::Action4);
  RunSeconds(0.5);
  EXPECT_FALSE(frog->IsLocked()) << "out of the car";
  EXPECT_FALSE(car->isControlled);
  EXPECT_FALSE(Shows(camera));
  EXPECT_TRUE(Shows(Camera())) << "the frog's own camera again";
  RunSeconds(4);
  EXPECT_LT(Length(car->chassisBody()->Velocity()), 0.3f) << "the empty car has stopped";
  EXPECT_EQ(car->vehicle->handbrakeInput, 1) << "on its hand brake";

  // Back at the driver's door of the car it left, Collect seats the frog again, and the car drives on.
  const Vec3 leftAt = car->chassisBody()->Position();
  ASSERT_NO_FATAL_FAILURE(GetInAt(car->Owner(), "driver's door seat"));
  ASSERT_TRUE(frog->IsLocked()) << "back in the driver's seat";
  EXPECT_TRUE(car->isControlled);
  EXPECT_TRUE(Shows(camera)) << "through the car's camera again";
  EXPECT_TRUE(Gone(parked) || !parked->Owner()->IsActive()) << "still the one car, not a second";
  pad->Set(Control::RightTrigger, 1);
  RunSeconds(1.5);
  pad->Set(Control::RightTrigger, 0);
  EXPECT_GT(Across(car->chassisBody()->Position(), leftAt), 2) << "it drives on";
  Picture("frog_car_got_back_in");
}

TEST_F(FrogMachinesCars, ACarFlushedThroughTheToiletComesBackParkedInItsPaintWithoutTheDoorItLost) {
  const auto parked = Parked("red car");
  ASSERT_NO_FATAL_FAILURE(GetInAt(parked, "left door handle"));
  const auto car = parked->activeCar;
  ASSERT_TRUE(car && frog->IsLocked());
  const auto door = car->Owner()->Find("door")->Get<zvJointLeaveParent>();
  ASSERT_TRUE(door);

  // South past the post, which takes the driver's door off by its mirror, and on into the toilet's open side.
  const int parkedCount = FindAllInScenes<zvCarDummyBody>(Inactive::Include).Count();
  pad->Set(Control::RightTrigger, 0.7f);
  ASSERT_TRUE(RunUntil([&] { return door->hasBroke; }, 6)) << "the post knocks the door off";
  EXPECT_FALSE(door->Owner()->IsWithin(car->Owner())) << "the door stays behind";
  Picture("frog_car_door_off");
  ASSERT_TRUE(RunUntil([&] { return Gone(car); }, 10)) << "the toilet takes the car";
  pad->Set(Control::RightTrigger, 0);

  // The parked body shows in the bowl, then it too goes through, and a parked red car without a door drops from the
  // pipe.
  Ref<zvCarDummyBody> outOfThePipe;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& body : FindAllInScenes<zvCarDummyBody>()) {
          if (body != parked && body->Owner()->Position().z < -20) {
            outOfThePipe = body;
          }
        }
        return static_cast<bool>(outOfThePipe);
      },
      10))
      << "a parked car comes out of the pipe";
  RunSeconds(3);
  EXPECT_TRUE(Gone(parked)) << "the old parked body went through";
  EXPECT_EQ(FindAllInScenes<zvCarDummyBody>(Inactive::Include).Count(), parkedCount) << "one car for one";
  EXPECT_EQ(outOfThePipe->selectedMaterialId, 0);
  EXPECT_EQ(outOfThePipe->Owner()->Find("paint")->Get<Renderer>()->SharedMaterial(),
            Load<Material>("race_tracks/paint_red"))
      << "in its paint";
  EXPECT_FALSE(outOfThePipe->Owner()->Find("door")) << "without its door";
  const Vec3 out = outOfThePipe->Owner()->Position();
  PictureFrom("frog_car_out_of_the_pipe", out + Vec3(-5, 4, 6), out);

  // Getting in again, once the frog too is out of the pipe and on its feet, makes a car that has no door either.
  ASSERT_TRUE(StandUp());
  // West first, past the toilet's north side, then south along the wall to beside the car.
  ASSERT_TRUE(GoTo({-40, 0, -5}, 1, 40)) << "away from the toilet";
  ASSERT_TRUE(GoTo({-40, 0, -16}, 1, 40)) << "away from the pipe";
  ASSERT_NO_FATAL_FAILURE(GetInAt(outOfThePipe, "left door handle"));
  const auto again = outOfThePipe->activeCar;
  ASSERT_TRUE(again && frog->IsLocked());
  EXPECT_FALSE(again->Owner()->Find("door")) << "the door is still missing";
  EXPECT_EQ(again->Owner()->Find("paint")->Get<Renderer>()->SharedMaterial(), Load<Material>("race_tracks/paint_red"));
}

TEST_F(FrogMachinesCars, TheVanPullsItsTrailerAndItsCameraSwingsBehindItOnFocus) {
  const auto parked = Parked("van");
  ASSERT_NO_FATAL_FAILURE(GetInAt(parked, "left door handle"));
  const auto van = parked->activeCar;
  ASSERT_TRUE(van && frog->IsLocked());
  EXPECT_TRUE(van->Owner()->Find("trailer/crates")->IsActive()) << "the load it was parked with";
  EXPECT_FALSE(van->Owner()->Find("trailer/barrels")->IsActive());
  const auto camera = van->Owner()->Find("camera")->Get<zvVehicleCamera>();
  ASSERT_TRUE(camera);
  EXPECT_TRUE(camera->isControlled) << "the seat switches the van's camera on with it";
  EXPECT_TRUE(Shows(camera->Owner()));
  const auto behind = [&] {
    return std::abs(DeltaAngle(camera->viewUpRot, zvVehicleOrbit::HeadingBehind(camera->cameraFocus->Forward())));
  };
  EXPECT_LT(behind(), 1) << "it starts behind the van";

  pad->PushRightStick({1, 0});
  RunSeconds(0.9);
  pad->PushRightStick({0, 0});
  RunSeconds(0.2);
  EXPECT_GT(behind(), 60) << "the look stick swung it round";
  Picture("van_camera_looking_round");
  pad->PushLeftStick({0, 1});
  Press(*pad, Control::RightStickButton);
  RunSeconds(0.2);
  pad->PushLeftStick({0, 0});
  EXPECT_LT(behind(), 1) << "Focus, with the stick held, puts it straight behind";

  // Accelerate drives it north, its trailer in tow.
  const auto trailer = van->trailerBody;
  const float hitch = Distance(trailer->Position(), van->chassisBody()->Position());
  pad->Set(Control::RightTrigger, 1);
  RunSeconds(2);
  pad->Set(Control::RightTrigger, 0);
  EXPECT_GT(van->chassisBody()->Position().z, parked->Owner()->Position().z + 3) << "it drove north";
  EXPECT_NEAR(Distance(trailer->Position(), van->chassisBody()->Position()), hitch, 0.3f) << "the trailer came along";
  Picture("van_with_its_trailer");
}

}  // namespace
}  // namespace game
