#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "game/frog/player/frog_placement.h"
#include "game/legacy/camera_components.h"
#include "game/legacy/cars/car_control.h"
#include "game/legacy/cars/car_sound.h"
#include "game/legacy/cars/car_visuals.h"
#include "game/legacy/physical_behaviours.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {
namespace {

using namespace Trelvane;

/// A pad player's frog in the Race Tracks, its beds moved beside the older cars' grid on the south straight.
class OlderCarOnTheRaceTracks : public OlderFrogPlay {
 protected:
  std::string_view Room() const override { return "raceTracksTest"; }
  void Stage() override {
    const auto start = Find("start");
    ASSERT_TRUE(start);
    start->SetPose({-2, 0, 43.5f}, AngleAxis(90, kUp));
    start->Find("sign")->SetActive(false);
    // The straight run east, clear of the chicane.
    Find("oval/chicane north")->SetActive(false);
    Find("oval/chicane south")->SetActive(false);
  }
  void SetUp() override {
    OlderFrogPlay::SetUp();
    ASSERT_NO_FATAL_FAILURE(WakeOnTheFloor());
    car = Find("older cars/red car");
    ASSERT_TRUE(car);
    control = car->Get<CarControl>();
    sound = car->Get<CarSound>();
  }
  /// Walks to the red car's left door, where its seat's volume takes the frog.
  void GetIn() {
    const Vec3 door = car->PointToWorld({-1.6f, 0, -0.2f});
    ASSERT_TRUE(GoTo(door, 0.6f, 30, [&] { return Seated(); })) << "at the driver's door";
    ASSERT_TRUE(RunUntil([&] { return Seated(); }, 3)) << "in the driver's seat";
    RunSeconds(1);
  }
  bool Seated() const {
    const auto placement = car->Find("seat")->Find("placement")->Get<zvFrogPlacement>();
    return placement && placement->occupied;
  }
  float Forward() const { return Dot(car->Get<RigidBody>()->Velocity(), car->Forward()); }

  Ref<SceneObject> car;
  Ref<CarControl> control;
  Ref<CarSound> sound;
};

TEST_F(OlderCarOnTheRaceTracks, TheFrogDrivesItThroughItsGearsSteersBrakesAndBacks) {
  ASSERT_NO_FATAL_FAILURE(GetIn());
  RunSeconds(1);
  EXPECT_EQ(sound->currentGear, 0);
  EXPECT_NEAR(sound->engineRPM, 600, 30) << "idling";
  Picture("older_car_from_the_car");

  // Flat out east along the straight: the gears climb and the note rises.
  int highest = 0;
  float pitch = 0;
  pad->Down(Control::RightTrigger);
  for (int frame = 0; frame < 4 * 60; ++frame) {
    RunFrames(1);
    highest = std::max(highest, sound->currentGear);
    if (sound->EngineAudio) pitch = std::max(pitch, sound->EngineAudio->pitch);
  }
  pad->Up(Control::RightTrigger);
  EXPECT_GE(highest, 3) << "through the gears";
  EXPECT_GT(pitch, sound->engineAudioIdlePitch + 0.3f);
  EXPECT_GT(Forward(), 6);

  // The stick steers, the inner wheel more.
  pad->PushLeftStick({0.8f, 0});
  RunSeconds(0.3);
  EXPECT_GT(control->getSteerR(), control->getSteerL()) << "turning right";
  EXPECT_GT(control->getSteerL(), 0);
  pad->PushLeftStick({0, 0});
  RunSeconds(0.2);

  // Reverse brakes it, then backs it.
  pad->Down(Control::LeftTrigger);
  ASSERT_TRUE(RunUntil([&] { return control->getGear() == "R"; }, 8)) << "nearly stopped, it backs";
  RunSeconds(1.5);
  pad->Up(Control::LeftTrigger);
  EXPECT_LT(Forward(), -0.5f);
  EXPECT_EQ(sound->currentGear, -1);
}

TEST_F(OlderCarOnTheRaceTracks, TheHandbrakeSlidesTheRearWithASkid) {
  ASSERT_NO_FATAL_FAILURE(GetIn());
  pad->Down(Control::RightTrigger);
  RunSeconds(2.5);
  pad->Up(Control::RightTrigger);
  pad->PushLeftStick({-0.6f, 0});
  pad->Down(Control::RightBumper);
  float skid = 0;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    skid = std::max(skid, sound->skidValue);
  }
  pad->Up(Control::RightBumper);
  pad->PushLeftStick({0, 0});
  EXPECT_GT(skid, sound->skidMin) << "the skid is heard";
}

/// The Race Tracks' older things, looked at and touched by the older frog.
class RaceTrackThings : public OlderCarOnTheRaceTracks {};

TEST_F(RaceTrackThings, DISABLED_TheBeltTheWindmillTheToyCarTheCamerasAndTheStand) {
  const auto crate = Find("pits/crate");
  ASSERT_TRUE(crate);
  const float crateAt = crate->Position().z;
  const auto pulse = FindInScenes<zvDepreciated::zvPulseRotate>();
  ASSERT_TRUE(pulse);
  ASSERT_TRUE(RunUntil([&] { return pulse->isSpinning; }, 6));
  const float began = Clock::Now();
  ASSERT_TRUE(RunUntil([&] { return !pulse->isSpinning; }, 1));
  EXPECT_NEAR(Clock::Now() - began, 0.6f, 0.05f);
  EXPECT_GT(crate->Position().z, crateAt + 1) << "the belt carries the crate north";

  const auto toy = Find("older cars/track map/toy car");
  ASSERT_TRUE(toy);
  const Vec3 before = toy->Position();
  car->Get<RigidBody>()->SetPosition(car->Position() + Vec3(10, 0, 0));
  RunSeconds(0.2);
  EXPECT_NEAR(toy->Position().x - before.x, 0.2f, 0.05f) << "a fiftieth of 10 m";

  const auto levels = Quality::Levels();
  for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
    if (levels[level].name == "Great") Quality::SetLevel(level);
  }
  for (const auto& layers : FindAllInScenes<zvDepreciated::zvCameraLayers>(Inactive::Include)) {
    layers->SetCameraDistances();
    const auto camera = layers->camera();
    EXPECT_FLOAT_EQ(camera->farClip, 8000);
    EXPECT_FLOAT_EQ(camera->layerCullDistances[LayerByName("MovableSmall")], 80);
  }
  PictureFrom("race_tracks_from_the_grandstand", {68, 14, 22}, {40, 0, 62});
}

TEST_F(RaceTrackThings, TheTyreStackBecomesItsDetailedCopyAtATouch) {
  const auto stack = Find("older things/tyre stack");
  ASSERT_TRUE(stack);
  ASSERT_TRUE(GoTo(stack->Position() + Vec3(0, 0, 2.5f), 0.6f, 30));
  (void)GoTo(stack->Position(), 0.3f, 4, [&] { return !stack; });
  RunSeconds(0.5);
  EXPECT_FALSE(stack) << "replaced";
  EXPECT_TRUE(Find("stackphysicsdetail"));
}

}  // namespace
}  // namespace game
