#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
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

/// The older car's sounds of the ground: dirt under the tyres, and a wall.
class OlderCarOnTheGround : public OlderCarOnTheRaceTracks {
 protected:
  void Stage() override {
    const auto start = Find("start");
    ASSERT_TRUE(start);
    start->SetPose({-2, 0, 43.5f}, AngleAxis(90, kUp));
    start->Find("sign")->SetActive(false);
  }
  /// Whether a one-shot of that clip plays on the car now.
  bool Plays(std::string_view clip) const {
    for (const auto& source : car->GetAllInChildren<AudioSource>()) {
      if (source->Owner()->Name() == "One shot audio" && source->clip && source->clip->Name() == clip &&
          source->IsPlaying()) {
        return true;
      }
    }
    return false;
  }
};

TEST_F(OlderCarOnTheGround, BackingOntoTheDirtRumblesAndAWallGivesAnImpact) {
  ASSERT_NO_FATAL_FAILURE(GetIn());
  // Backed west off the grid onto the dirt of the west turn.
  pad->Down(Control::LeftTrigger);
  const bool onDirt = RunUntil([&] { return car->Position().x < -3; }, 10);
  bool rumbled = false;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    rumbled = rumbled || (sound->OffroadAudio->IsPlaying() && sound->offroadValue > sound->offroadSilent);
  }
  pad->Up(Control::LeftTrigger);
  ASSERT_TRUE(onDirt) << "it backs onto the dirt";
  EXPECT_TRUE(rumbled) << "the dirt rumbles under the tyres";
  EXPECT_EQ(control->getGear(), "R");

  // Flat out east into the chicane's south block.
  pad->Down(Control::RightTrigger);
  bool struck = false;
  for (int frame = 0; frame < 10 * 60 && !struck; ++frame) {
    RunFrames(1);
    struck = Plays("older_impact");
  }
  pad->Up(Control::RightTrigger);
  EXPECT_TRUE(struck) << "the wall gives an impact";
}

/// The red car set out at the east end of the north straight, facing west toward the ramp.
class OlderCarOnTheRamp : public OlderCarOnTheGround {
 protected:
  void Stage() override {
    const auto start = Find("start");
    ASSERT_TRUE(start);
    start->SetPose({66, 0, 84}, AngleAxis(-90, kUp));
    start->Find("sign")->SetActive(false);
    Find("older cars/red car")->SetPose({60, 0.3f, 80}, AngleAxis(-90, kUp));
  }
};

TEST_F(OlderCarOnTheRamp, TheRampsLandingThumps) {
  ASSERT_NO_FATAL_FAILURE(GetIn());
  pad->Down(Control::RightTrigger);
  bool thumped = false;
  bool flew = false;
  for (int frame = 0; frame < 8 * 60 && !thumped; ++frame) {
    RunFrames(1);
    flew = flew || car->Position().y > 1.6f;
    thumped = flew && Plays("older_bump");
  }
  pad->Up(Control::RightTrigger);
  EXPECT_TRUE(flew) << "off the top of the ramp";
  EXPECT_TRUE(thumped) << "the landing thumps";
  EXPECT_GT(Dot(car->Up(), kUp), 0.8f) << "upright";
}

/// The red car set out at the east end of the south straight, facing east into the banked turn.
class OlderCarOnTheBank : public OlderCarOnTheGround {
 protected:
  void Stage() override {
    const auto start = Find("start");
    ASSERT_TRUE(start);
    start->SetPose({48, 0, 45}, AngleAxis(90, kUp));
    start->Find("sign")->SetActive(false);
    Find("older cars/red car")->SetPose({58, 0.3f, 44}, AngleAxis(90, kUp));
  }
};

TEST_F(OlderCarOnTheBank, TheBankedTurnLeavesItUpright) {
  ASSERT_NO_FATAL_FAILURE(GetIn());
  pad->Down(Control::RightTrigger);
  RunSeconds(1.5);
  pad->PushLeftStick({-0.35f, 0});
  float leanest = 1;
  bool onTheBank = false;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    RunFrames(1);
    leanest = std::min(leanest, Dot(car->Up(), kUp));
    onTheBank = onTheBank || car->Position().x > 80;
  }
  pad->PushLeftStick({0, 0});
  pad->Up(Control::RightTrigger);
  EXPECT_TRUE(onTheBank) << "round the east end, at " << car->Position().x << " " << car->Position().z;
  EXPECT_GT(Dot(car->Up(), kUp), 0.9f) << "upright after the turn";
  EXPECT_GT(leanest, 0.7f) << "never near to rolling";
}

/// The red car set out south of the shark statue by the pits, facing it.
class OlderCarAndTheStatue : public OlderCarOnTheGround {
 protected:
  void Stage() override {
    const auto start = Find("start");
    ASSERT_TRUE(start);
    start->SetPose({48, 0, -8}, AngleAxis(90, kUp));
    start->Find("sign")->SetActive(false);
    Find("older cars/red car")->SetPose({58, 0.3f, -10}, kIdentity);
  }
};

TEST_F(OlderCarAndTheStatue, TheSmashedSharkStatueLeavesTwoPiecesFlyingApart) {
  ASSERT_NO_FATAL_FAILURE(GetIn());
  ASSERT_TRUE(Find("older things/shark statue"));
  pad->Down(Control::RightTrigger);
  const bool smashed = RunUntil([] { return !Find("older things/shark statue"); }, 8);
  pad->Up(Control::RightTrigger);
  ASSERT_TRUE(smashed) << "the car smashes it";
  RunSeconds(0.3);
  const auto pieces = FindInScenes<zvDepreciated::zvSharkPieces>();
  ASSERT_TRUE(pieces);
  ASSERT_EQ(pieces->Owner()->Children().Count(), 2) << "two of its five pieces remain";
  const auto a = pieces->Owner()->Children()[0]->Get<RigidBody>();
  const auto b = pieces->Owner()->Children()[1]->Get<RigidBody>();
  EXPECT_GT(Dot(a->Velocity() - b->Velocity(), a->Position() - b->Position()), 0) << "flying apart";
}

/// The older frog woken by the closed side track, south of the oval's barrier.
class TheLaserGate : public OlderCarOnTheGround {
 protected:
  void Stage() override {
    const auto start = Find("start");
    ASSERT_TRUE(start);
    start->SetPose({34, 0, 28}, AngleAxis(90, kUp));
    start->Find("sign")->SetActive(false);
  }
};

TEST_F(TheLaserGate, VaporisesTheFrogThatWalksIntoItsBeam) {
  ASSERT_TRUE(GoTo({46, 0, 33}, 0.6f, 20)) << "at the side track";
  const auto beam = Find("older things/side track/laser beam");
  ASSERT_TRUE(beam);
  (void)GoTo(beam->Position(), 0.2f, 6, [&] { return frog->isKilled || frog->isDoneFor; });
  ASSERT_TRUE(RunUntil([&] { return frog->isKilled || frog->isDoneFor; }, 3)) << "vaporised by the beam";
}

/// The Race Tracks' older things, looked at and touched by the older frog.
class RaceTrackThings : public OlderCarOnTheRaceTracks {};

TEST_F(RaceTrackThings, TheBeltTheWindmillTheToyCarTheCamerasAndTheStand) {
  const auto crate = Find("pit crate");
  ASSERT_TRUE(crate);
  const auto pulse = FindInScenes<zvDepreciated::zvPulseRotate>();
  ASSERT_TRUE(pulse);
  ASSERT_TRUE(RunUntil([&] { return pulse->isSpinning; }, 6));
  const float began = Clock::Now();
  ASSERT_TRUE(RunUntil([&] { return !pulse->isSpinning; }, 1));
  EXPECT_NEAR(Clock::Now() - began, 0.6f, 0.05f);
  EXPECT_GT(crate->Position().z, -11 + 3) << "the belt has carried the crate north from where it was set down";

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

TEST_F(RaceTrackThings, ACarNinetyMetresFromEveryCameraIsSilent) {
  const auto blue = Find("older cars/blue car");
  ASSERT_TRUE(blue);
  RunSeconds(0.5);
  EXPECT_GT(sound->carVolume, 0) << "the red car, beside the frog, is heard";
  EXPECT_GT(blue->Get<CarSound>()->carVolume, 0);
  blue->Get<RigidBody>()->SetPosition({105, 0.3f, 85});
  RunSeconds(1);
  const auto far = blue->Get<CarSound>();
  EXPECT_FLOAT_EQ(far->carVolume, 0) << "more than 90 m from the frog's camera";
  EXPECT_FLOAT_EQ(far->EngineAudio->volume, 0);
}

TEST_F(RaceTrackThings, TheBellRingsOnce) {
  const auto bell = Find("older things/finish line/bell");
  ASSERT_TRUE(bell);
  const auto ring = bell->Get<AudioSource>();
  ASSERT_TRUE(GoTo({14, 0, 43.5f}, 0.8f, 30))
      << "between the cars on the grid, at " << Location().x << " " << Location().z;
  ASSERT_TRUE(GoTo({20, 0, 47}, 0.8f, 30)) << "over the finish line";
  EXPECT_TRUE(bell->Get<zvDepreciated::zvPhysicsTriggerSound>()->hasPlayedAudio);
  EXPECT_TRUE(ring->IsPlaying()) << "the bell rings";
  ASSERT_TRUE(GoTo({20, 0, 40}, 0.8f, 20)) << "back over it";
  EXPECT_FALSE(ring->IsPlaying() && ring->Time() < 0.3f) << "it rang once";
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
