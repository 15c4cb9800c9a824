#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/quality.h"
#include "game/core/break_up.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/frog/player/frog_placement.h"
#include "game/legacy/camera_components.h"
#include "game/legacy/cars/car_control.h"
#include "game/legacy/cars/car_sound.h"
#include "game/legacy/cars/car_visuals.h"
#include "game/legacy/physical_behaviours.h"
#include "game/save/profiles/save_data_manager.h"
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
    WakeAt({-2, 0, 43.5f}, AngleAxis(90, kUp));
    // The straight run east, clear of the chicane.
    Find("oval/chicane north")->SetActive(false);
    Find("oval/chicane south")->SetActive(false);
  }
  void SetUp() override {
    OlderFrogPlay::SetUp();
    ASSERT_NO_FATAL_FAILURE(Wake());
    car = Find("older cars/red car");
    ASSERT_TRUE(car);
    control = car->Get<CarControl>();
    sound = car->Get<CarSound>();
  }
  /// Joins by the pad and walks off the bed.
  virtual void Wake() { WakeOnTheFloor(); }
  /// Walks to the red car's left door, by the stick or the keys, where its seat's volume takes the frog. The keys
  /// walk only eight ways: they first go to a metre out to the left of the door, so that heading for the door never
  /// runs the frog into the car's tail and over.
  void GetIn() {
    const auto flat = [&](const Vec3& point) { return Distance(Location() * Vec3(1, 0, 1), point * Vec3(1, 0, 1)); };
    const Vec3 aside = car->PointToWorld({-2.8f, 0, -0.2f});
    if (!pad && flat(aside) > 0.6f) {
      const bool beside =
          WalkTheKeysToward([&] { return Location(); }, aside, [&] { return Seated() || flat(aside) < 0.6f; }, 30);
      ASSERT_TRUE(beside) << "beside the driver's door, from " << Location().x << " " << Location().z;
    }
    const Vec3 door = car->PointToWorld({-1.6f, 0, -0.2f});
    const bool there = pad ? GoTo(door, 0.6f, 30, [&] { return Seated(); })
                           : WalkTheKeysToward([&] { return Location(); }, door, [&] { return Seated(); }, 30);
    ASSERT_TRUE(there) << "at the driver's door, " << door.x << " " << door.z << ", from " << Location().x << " "
                       << Location().y << " " << Location().z;
    ASSERT_TRUE(RunUntil([&] { return Seated(); }, 3)) << "in the driver's seat";
    RunSeconds(1);
  }
  bool Seated() const {
    const auto placement = car->Find("seat")->Find("placement")->Get<zvFrogPlacement>();
    return placement && placement->occupied;
  }
  float Forward() const { return Dot(car->Get<RigidBody>()->Velocity(), car->Forward()); }
  /// Accelerate or Reverse, by the pad's right or left trigger, or by W or S.
  void Pedal(bool accelerate, bool down) {
    if (pad) {
      const Control trigger = accelerate ? Control::RightTrigger : Control::LeftTrigger;
      return down ? pad->Down(trigger) : pad->Up(trigger);
    }
    const Key key = accelerate ? Key::W : Key::S;
    down ? KeyDown(key) : KeyUp(key);
  }
  /// Steers by the stick, or, once a frame, by A or D held on that share of the frames, as a player taps them.
  void Steer(float amount) {
    if (pad) return pad->PushLeftStick({amount, 0});
    _tapped += std::abs(amount);
    const bool tap = _tapped >= 1;
    if (tap) _tapped -= 1;
    tap&& amount < 0 ? KeyDown(Key::A) : KeyUp(Key::A);
    tap&& amount > 0 ? KeyDown(Key::D) : KeyUp(Key::D);
  }

  Ref<SceneObject> car;
  Ref<CarControl> control;
  Ref<CarSound> sound;

 private:
  float _tapped = 0;
};

/// A fixture of the older car's, played by the keys instead of the pad.
template <class Fixture>
class ByKeys : public Fixture {
 protected:
  void Wake() override { this->WakeByKeys(); }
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

TEST_F(OlderCarOnTheRaceTracks, FlatOutItsSpeedLevelsOff) {
  ASSERT_NO_FATAL_FAILURE(GetIn());
  // Flat out east along the south straight, the speed read every half second, until the east turn comes near.
  std::vector<float> speeds{Forward()};
  pad->Down(Control::RightTrigger);
  int highest = 0;
  while (speeds.size() < 20 && car->Position().x < 72) {
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames(1);
      highest = std::max(highest, sound->currentGear);
    }
    speeds.push_back(Forward());
  }

  pad->Up(Control::RightTrigger);
  pad->Down(Control::LeftTrigger);
  RunSeconds(2);
  pad->Up(Control::LeftTrigger);
  std::string seen;
  for (const float speed : speeds) seen += fmt::format(" {:.1f}", speed);
  ASSERT_GE(speeds.size(), 8u) << seen;
  const float first = speeds[2] - speeds[0];
  const float last = speeds.back() - speeds[speeds.size() - 3];
  EXPECT_GT(first, 3) << "it pulls away:" << seen;
  EXPECT_LT(last, first / 5) << "the last second adds little:" << seen;
  EXPECT_GT(speeds.back(), 10) << seen;
  EXPECT_EQ(highest, 5) << "up through its five gears";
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

/// The same, by the keys: W, S, A and D, and Space.
class OlderCarByKeys : public OlderCarOnTheRaceTracks {
 protected:
  void Wake() override { WakeByKeys(); }
};

TEST_F(OlderCarByKeys, WDrivesItThroughItsGearsDSteersSpaceSlidesItAndSBrakesAndBacks) {
  ASSERT_NO_FATAL_FAILURE(GetIn());
  RunSeconds(1);
  EXPECT_EQ(sound->currentGear, 0);
  EXPECT_NEAR(sound->engineRPM, 600, 30) << "idling";

  int highest = 0;
  float pitch = 0;
  KeyDown(Key::W);
  for (int frame = 0; frame < 3 * 60; ++frame) {
    RunFrames(1);
    highest = std::max(highest, sound->currentGear);
    if (sound->EngineAudio) pitch = std::max(pitch, sound->EngineAudio->pitch);
  }
  EXPECT_GE(highest, 2) << "through the gears";
  EXPECT_GT(pitch, sound->engineAudioIdlePitch + 0.2f) << "the note rises";
  EXPECT_GT(Forward(), 5);

  KeyDown(Key::D);
  RunSeconds(0.3);
  EXPECT_GT(control->getSteerR(), control->getSteerL()) << "D turns right, the inner wheel more";
  EXPECT_GT(control->getSteerL(), 0);
  KeyUp(Key::D);

  KeyDown(Key::A);
  KeyDown(Key::Space);
  float skid = 0;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    skid = std::max(skid, sound->skidValue);
  }
  KeyUp(Key::Space);
  KeyUp(Key::A);
  KeyUp(Key::W);
  EXPECT_GT(skid, sound->skidMin) << "the handbrake slides it with a skid";

  KeyDown(Key::S);
  ASSERT_TRUE(RunUntil([&] { return control->getGear() == "R"; }, 8)) << "nearly stopped, it backs";
  RunSeconds(1.5);
  KeyUp(Key::S);
  EXPECT_LT(Forward(), -0.5f);
  EXPECT_EQ(sound->currentGear, -1);
}

/// The older car's sounds of the ground: dirt under the tyres, and a wall.
class OlderCarOnTheGround : public OlderCarOnTheRaceTracks {
 protected:
  void Stage() override { WakeAt({-2, 0, 43.5f}, AngleAxis(90, kUp)); }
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
  void BackOntoTheDirtAndOnIntoAWall();
};

void OlderCarOnTheGround::BackOntoTheDirtAndOnIntoAWall() {
  ASSERT_NO_FATAL_FAILURE(GetIn());
  // Backed west off the grid onto the dirt of the west turn.
  Pedal(false, true);
  const bool onDirt = RunUntil([&] { return car->Position().x < -3; }, 10);
  bool rumbled = false;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    rumbled = rumbled || (sound->OffroadAudio->IsPlaying() && sound->offroadValue > sound->offroadSilent);
  }
  Pedal(false, false);
  ASSERT_TRUE(onDirt) << "it backs onto the dirt";
  EXPECT_TRUE(rumbled) << "the dirt rumbles under the tyres";
  EXPECT_EQ(control->getGear(), "R");

  // Flat out east into the chicane's south block.
  Pedal(true, true);
  bool struck = false;
  for (int frame = 0; frame < 10 * 60 && !struck; ++frame) {
    RunFrames(1);
    struck = Plays("older_impact");
  }
  Pedal(true, false);
  EXPECT_TRUE(struck) << "the wall gives an impact";
}

TEST_F(OlderCarOnTheGround, BackingOntoTheDirtRumblesAndAWallGivesAnImpact) { BackOntoTheDirtAndOnIntoAWall(); }

using OlderCarOnTheGroundByKeys = ByKeys<OlderCarOnTheGround>;
TEST_F(OlderCarOnTheGroundByKeys, SBacksItOntoTheDirtWhichRumblesAndWDrivesItIntoAWall) {
  BackOntoTheDirtAndOnIntoAWall();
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
  void OverTheRamp();
};

void OlderCarOnTheRamp::OverTheRamp() {
  ASSERT_NO_FATAL_FAILURE(GetIn());
  Pedal(true, true);
  bool thumped = false;
  bool flew = false;
  for (int frame = 0; frame < 8 * 60 && !thumped; ++frame) {
    RunFrames(1);
    flew = flew || car->Position().y > 1.6f;
    thumped = flew && Plays("older_bump");
  }
  Pedal(true, false);
  EXPECT_TRUE(flew) << "off the top of the ramp";
  EXPECT_TRUE(thumped) << "the landing thumps";
  EXPECT_GT(Dot(car->Up(), kUp), 0.8f) << "upright";
  RunSeconds(4);
  for (const char* record : {"standingPeak", "distanceFromGround"}) {
    EXPECT_EQ(zvSaveDataManager::GetInteger(zvSaveDataManager::SPORT, record, 1), 0)
        << "a frog in a seat records nothing: " << record;
  }
}

TEST_F(OlderCarOnTheRamp, TheRampsLandingThumps) { OverTheRamp(); }

using OlderCarOnTheRampByKeys = ByKeys<OlderCarOnTheRamp>;
TEST_F(OlderCarOnTheRampByKeys, TheRampsLandingThumps) { OverTheRamp(); }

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
  void RoundTheBank();
};

void OlderCarOnTheBank::RoundTheBank() {
  ASSERT_NO_FATAL_FAILURE(GetIn());
  Pedal(true, true);
  RunSeconds(1.5);
  float leanest = 1;
  bool onTheBank = false;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Steer(-0.35f);
    RunFrames(1);
    leanest = std::min(leanest, Dot(car->Up(), kUp));
    onTheBank = onTheBank || car->Position().x > 80;
  }
  Steer(0);
  Pedal(true, false);
  EXPECT_TRUE(onTheBank) << "round the east end, at " << car->Position().x << " " << car->Position().z;
  EXPECT_GT(Dot(car->Up(), kUp), 0.9f) << "upright after the turn";
  EXPECT_GT(leanest, 0.7f) << "never near to rolling";
}

TEST_F(OlderCarOnTheBank, TheBankedTurnLeavesItUpright) { RoundTheBank(); }

using OlderCarOnTheBankByKeys = ByKeys<OlderCarOnTheBank>;
TEST_F(OlderCarOnTheBankByKeys, TheBankedTurnLeavesItUpright) { RoundTheBank(); }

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
  void Stage() override { WakeAt({34, 0, 28}, AngleAxis(90, kUp)); }
};

TEST_F(TheLaserGate, VaporisesTheFrogThatWalksIntoItsBeam) {
  ASSERT_TRUE(GoTo({46, 0, 33}, 0.6f, 20)) << "at the side track";
  const auto beam = Find("older things/side track/laser beam");
  ASSERT_TRUE(beam);
  // As the screen shows it, frame by frame: the beam's sparks, orange and yellow, fly where the frog touches it (more
  // than a dozen pixels of them, which no eye or crate on the side track makes), and "Wasted..." tells that it is gone.
  const auto sparks = [] {
    const Picture shot;
    const float pixels = static_cast<float>(shot.pixels.width * shot.pixels.height);
    const float shown = shot.ShareOf(ColorFromBytes(0xff, 0x5a, 0x3a)) + shot.ShareOf(ColorFromBytes(0xff, 0xd2, 0x3f));
    return shown * pixels > 12;
  };
  std::optional<float> touched;
  const auto sparked = [&] {
    if (!touched && sparks()) touched = Clock::Now();
    return touched.has_value();
  };
  (void)GoTo(beam->Position(), 0.2f, 6, sparked);
  ASSERT_TRUE(touched) << "sparks where it touched";
  pad->PushLeftStick({0, 0});
  const bool gone = RunUntil([&] { return FindText("Wasted...").has_value(); }, 3);
  const float vaporised = Clock::Now();
  ASSERT_TRUE(gone) << "vaporised by the beam";
  EXPECT_TRUE(frog->isKilled);
  EXPECT_NEAR(vaporised - *touched, 0.6f, 0.05f) << "0.6 s after it touched";
}

/// The Race Tracks' older things, looked at and touched by the older frog.
class RaceTrackThings : public OlderCarOnTheRaceTracks {};

TEST_F(RaceTrackThings, TheBeltTheWindmillTheToyCarTheCamerasAndTheStand) {
  const auto crate = Find("pit crate");
  ASSERT_TRUE(crate);
  // The windmill's blades as drawn, frame by frame: when they set off, how far they turn and when they come to rest.
  const auto pulse = FindInScenes<zvDepreciated::zvPulseRotate>();
  ASSERT_TRUE(pulse);
  const Ref<SceneObject> blades = pulse->targetTrans;
  ASSERT_TRUE(blades);
  Quat was = blades->Rotation();
  const auto turnedThisFrame = [&] {
    RunFrames(1);
    const float turned = Angle(was, blades->Rotation());
    was = blades->Rotation();
    return turned;
  };
  float total = 0;  // Degrees turned since the blades set off.
  const auto setsOff = [&] { return (total = turnedThisFrame()) > 0.01f; };
  ASSERT_TRUE(RunUntil(setsOff, 6)) << "the windmill turns";
  const float began = Clock::Now();
  ASSERT_TRUE(RunUntil(
      [&] {
        const float step = turnedThisFrame();
        total += step;
        return step <= 0.01f;
      },
      1.5));
  const float stopped = Clock::Now();
  EXPECT_NEAR(stopped - began, 0.6f, 0.05f) << "a turn takes 0.6 s";
  EXPECT_NEAR(total, 360, 2) << "a whole turn";
  ASSERT_TRUE(RunUntil(setsOff, 6));
  EXPECT_GE(Clock::Now() - stopped, 3 - 0.05f) << "the next turn 3 to 5 s later";
  EXPECT_LE(Clock::Now() - stopped, 5 + 0.05f);
  EXPECT_GT(crate->Position().z, -11 + 3) << "the belt has carried the crate north from where it was set down";

  const auto toy = Find("older cars/track map/toy car");
  ASSERT_TRUE(toy);
  // The frog drives the red car a little way east; its toy follows on the map.
  ASSERT_NO_FATAL_FAILURE(GetIn());
  const Vec3 before = toy->Position();
  const Vec3 from = car->Position();
  pad->Down(Control::RightTrigger);
  RunSeconds(1.5);
  pad->Up(Control::RightTrigger);
  pad->Down(Control::LeftTrigger);
  (void)RunUntil([&] { return Length(car->Get<RigidBody>()->Velocity()) < 0.3f; }, 4);
  pad->Up(Control::LeftTrigger);
  const Vec3 driven = (car->Position() - from) * Vec3(1, 0, 1);
  const Vec3 followed = (toy->Position() - before) * Vec3(1, 0, 1);
  ASSERT_GT(Length(driven), 5) << "driven";
  EXPECT_NEAR(Length(followed), Length(driven) / 50, 0.01f) << "a fiftieth of the way";
  EXPECT_GT(Dot(Normalized(followed), Normalized(driven)), 0.99f) << "the same way";

  PictureFrom("race_tracks_from_the_grandstand", {68, 14, 22}, {40, 0, 62});
}

/// A player who picks the whole town's picture on the title's settings page, plays on the pad, and takes the phone's
/// travel page from the town to the Race Tracks.
class TheRaceTracksOnGreat : public Play {};

TEST_F(TheRaceTracksOnGreat, TheRoomsCamerasDrawTo8000MetresAndSmallPropsTo80) {
  OpenScene("ZQ_Title_Screen");
  ASSERT_TRUE(WaitForText("Press any button or tap to start"));
  Tap({300, 300});
  RunSeconds(1);
  ASSERT_TRUE(WaitForText("Settings"));
  TapText("Settings");
  ASSERT_TRUE(WaitForText("WHOLE TOWN"));
  TapText("WHOLE TOWN");
  TapText("Back to Menu");
  ASSERT_TRUE(WaitForText("Play Game"));
  TapText("Play Game");
  ASSERT_TRUE(WaitForText("Use Controller"));
  TapText("Use Controller");
  WaitUntilLoaded();
  ASSERT_EQ(zvSceneNavigator::ActiveSceneName(), zvSceneNavigator::voveriz());
  ASSERT_EQ(Quality::Levels()[Quality::Level()].name, "Great") << "the whole town's picture plays at Great";
  ASSERT_TRUE(WaitForText("Jump To Join"));
  RunSeconds(1);
  Press(Key::Space);
  RunSeconds(1);
  Press(Key::Space);  // The frog on the plinth before the player.
  RunSeconds(1.5);
  OpenTheTravelPage();
  ASSERT_TRUE(WaitForText("Race Tracks", 5));
  GoDownTheTravelPage(2);  // Past the town and the Balance Room.
  ASSERT_TRUE(RunUntil([] { return zvSceneNavigator::ActiveSceneName() == "raceTracksTest"; }, 20));
  WaitUntilLoaded();
  RunSeconds(1);

  const auto cameras = FindAllInScenes<zvDepreciated::zvCameraLayers>(Inactive::Include);
  ASSERT_FALSE(cameras.IsEmpty());
  for (const auto& layers : cameras) {
    const auto camera = layers->camera();
    ASSERT_TRUE(camera) << layers->Owner()->Name();
    EXPECT_FLOAT_EQ(camera->farClip, 8000) << layers->Owner()->Name();
    EXPECT_FLOAT_EQ(camera->layerCullDistances[LayerByName("MovableSmall")], 80) << layers->Owner()->Name();
  }
}

TEST_F(RaceTrackThings, ACarNinetyMetresFromEveryCameraIsSilent) {
  const auto blue = Find("older cars/blue car");
  ASSERT_TRUE(blue);
  const auto far = blue->Get<CarSound>();
  RunSeconds(0.5);
  EXPECT_GT(sound->carVolume, 0) << "the red car, beside the frog, is heard";
  EXPECT_GT(far->carVolume, 0);
  // Round the west end of the oval's south barrier, then east along the hall's south side, past the grandstand, to the
  // far end of the hall: the frog and its camera leave both cars on the grid behind.
  for (const Vec3& way : {Vec3{-6, 0, 38}, Vec3{-6, 0, 30}, Vec3{50, 0, 15}, Vec3{106, 0, 15}}) {
    ASSERT_TRUE(GoTo(way, 1, 40)) << "on the way to " << way.x << " " << way.z << ", at " << Location().x << " "
                                  << Location().z;
  }
  RunSeconds(1);
  ASSERT_GT(Distance(Camera()->Position(), blue->Position()), 90);
  EXPECT_FLOAT_EQ(far->carVolume, 0) << "more than 90 m from the frog's camera";
  EXPECT_FLOAT_EQ(far->EngineAudio->volume, 0);
  EXPECT_FLOAT_EQ(sound->carVolume, 0) << "and the red car";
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

/// Two pad players in the Race Tracks, their beds in the pits' lane behind the cart.
class TwoFrogsInTheCart : public OlderFrogPlay {
 protected:
  std::string_view Room() const override { return "raceTracksTest"; }
  void Stage() override { WakeAt({76, 0, -6}, AngleAxis(180, kUp)); }
  bool Occupied(std::string_view seat) const {
    return cart->Find(seat)->Find("placement")->Get<zvFrogPlacement>()->occupied;
  }

  std::optional<TestPad> second;
  Ref<SceneObject> cart;
};

TEST_F(TwoFrogsInTheCart, TheDriverAndAPassengerRideItTogether) {
  pad.emplace();
  second.emplace();
  Enter({}, 1);
  Press(*pad, Control::Action1);
  RunSeconds(1);
  Press(*second, Control::Action1);
  RunSeconds(1);
  const auto frogs = zvDepreciated::zvFrogManager::GetInstance()->GetPlayerFrogs();
  ASSERT_EQ(frogs.Count(), 2);
  Press(*pad, Control::Action1);
  Press(*second, Control::Action1);
  RunSeconds(2.5);
  cart = Find("older cars/cart");
  ASSERT_TRUE(cart);
  const auto volume = [&](std::string_view seat) { return cart->Find(seat)->Find("volume")->Position(); };
  ASSERT_TRUE(GoTo(*pad, frogs[0], volume("driver seat"), 0.3f, 25, [&] { return Occupied("driver seat"); }))
      << "the first frog on the driver's side";
  ASSERT_TRUE(GoTo(*second, frogs[1], volume("passenger seat"), 0.3f, 25, [&] { return Occupied("passenger seat"); }))
      << "the second on the passenger's side";
  RunSeconds(1);
  EXPECT_TRUE(frogs[0]->IsLocked() && frogs[1]->IsLocked()) << "two frogs in the cart";
  Picture("older_cart_two_frogs");

  // The driver's trigger takes them both up the pit lane, and the stick pushed hard over turns it nowhere: a cart sets
  // no steer angles.
  const Vec3 from = cart->Position();
  const Vec3 heading = cart->Forward() * Vec3(1, 0, 1);
  pad->Down(Control::RightTrigger);
  pad->PushLeftStick({0.9f, 0});
  RunSeconds(2.5);
  pad->Up(Control::RightTrigger);
  pad->PushLeftStick({0, 0});
  RunSeconds(0.5);
  EXPECT_GT(Distance(cart->Position(), from), 3) << "it drives";
  EXPECT_LT(std::abs(SignedAngle(heading, cart->Forward() * Vec3(1, 0, 1), kUp)), 3) << "straight on";
  EXPECT_TRUE(Occupied("driver seat") && Occupied("passenger seat")) << "both still aboard";
  EXPECT_TRUE(frogs[0]->IsLocked() && frogs[1]->IsLocked());
}

/// A pad player's frog waking on the grandstand's top step, west of the orbit seat and east of the commentary box.
class TheGrandstandSeats : public OlderFrogPlay {
 protected:
  std::string_view Room() const override { return "raceTracksTest"; }
  void Stage() override { WakeAt({67, 12.4f, 19.3f}, AngleAxis(90, kUp)); }
  void SetUp() override {
    OlderFrogPlay::SetUp();
    pad.emplace();
    Enter({}, 1);
    Press(*pad, Control::Action1);  // joins
    RunSeconds(1);
    ASSERT_NO_FATAL_FAILURE(FindThePlayersFrog());
    Press(*pad, Control::Action1);  // out of bed
    RunSeconds(2);
  }
  bool Seated(std::string_view seat) const {
    return Find(fmt::format("grandstand/{}/placement", seat))->Get<zvFrogPlacement>()->occupied;
  }
  /// Degrees that the view turned clockwise, seen from above, over that long.
  float Turned(double seconds) {
    float turned = 0;
    Vec3 was = CameraForward();
    for (int frame = 0; frame < seconds * 60; ++frame) {
      RunFrames(1);
      const Vec3 now = CameraForward();
      turned += SignedAngle(was, now, kUp);
      was = now;
    }
    return turned;
  }
};

TEST_F(TheGrandstandSeats, TheOrbitSeatTurnsTheViewTenDegreesASecondUntilTheStickTurnsIt) {
  const auto view = Find("grandstand/orbit seat/orbit/camera");
  ASSERT_TRUE(view);
  ASSERT_TRUE(GoTo(view->Parent()->Position(), 0.3f, 20, [&] { return Seated("orbit seat"); })) << "into the seat";
  RunSeconds(1);
  EXPECT_LT(Distance(Camera()->Position(), view->Position()), 0.05f) << "the view is the seat's";
  EXPECT_NEAR(std::abs(Turned(2)), 20, 2) << "turning by itself at 10 degrees a second";
  Picture("race_tracks_orbit_seat");

  pad->PushRightStick({1, 0});
  RunSeconds(0.2);
  const float pushed = Turned(1);
  pad->PushRightStick({0, 0});
  RunSeconds(0.2);
  EXPECT_GT(std::abs(pushed), 40) << "the stick turns it faster";
  EXPECT_NEAR(Turned(1), 0, 0.5f) << "and once let go of, it stays";

  Press(*pad, Control::Action4);
  ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 3)) << "Collect lets the frog out";
  RunSeconds(1);
  EXPECT_GT(Distance(Camera()->Position(), view->Position()), 0.3f) << "the view follows the frog again";
}

TEST_F(TheGrandstandSeats, TheCommentaryBoxShowsTheOvalFromItsRoof) {
  const auto view = Find("grandstand/commentary box/commentary/view");
  ASSERT_TRUE(view);
  const Vec3 volume = Find("grandstand/commentary box/volume")->Position();
  ASSERT_TRUE(GoTo(volume + Vec3(2, 0, 0.2f), 0.4f, 15)) << "down a step, east of the box";
  ASSERT_TRUE(GoTo(volume, 0.3f, 15, [&] { return Seated("commentary box"); })) << "into the seat";
  RunSeconds(1);
  EXPECT_LT(Distance(Camera()->Position(), view->Position()), 0.05f) << "the view is the box's";
  EXPECT_GT(Dot(Camera()->Forward(), kForward), 0.9f) << "looking north over the oval";
  Picture("race_tracks_commentary_box");
  Press(*pad, Control::Action4);
  ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 3)) << "Collect lets the frog out";
  RunSeconds(1);
  EXPECT_GT(Distance(Camera()->Position(), view->Position()), 0.3f) << "the view follows the frog again";
}

/// The older frog woken in the pits, west of the garage's laser perimeter.
class ThePerimeter : public OlderCarOnTheGround {
 protected:
  void Stage() override { WakeAt({80, 0, -6}, AngleAxis(90, kUp)); }
  /// The flashes drawn now: the lines bent to a point where the perimeter was hit.
  static List<Ref<LineRenderer>> Flashes() {
    List<Ref<LineRenderer>> shown;
    for (const auto& line : FindAllInScenes<LineRenderer>()) {
      if (line->Owner()->Name() == "quickline" && line->points.Count() == 3) shown.Add(line);
    }
    return shown;
  }
};

TEST_F(ThePerimeter, FlashesWhereTheFrogRunsIntoItForNearlyASecond) {
  ASSERT_TRUE(Flashes().IsEmpty());
  ASSERT_TRUE(WalkUntil(
      {92, 0, -6}, [] { return !Flashes().IsEmpty(); }, 10))
      << "walking into the garage's west side";
  const float began = Clock::Now();
  const Ref<LineRenderer> flash = Flashes()[0];
  const Vec3 bent = flash->points[1];
  EXPECT_NEAR(bent.x, 88, 0.6f) << "bent to where it was hit";
  EXPECT_LT(Across(bent, Location()), 1.5f);
  PictureFrom("race_tracks_perimeter_flash", bent + Vec3(-5, 2, -3), bent);
  // The frog turns back west; the flash dies away.
  pad->PushLeftStick(StickFor({-1, 0, 0}));
  const bool gone = RunUntil([&] { return !flash; }, 2);
  pad->PushLeftStick({0, 0});
  ASSERT_TRUE(gone);
  EXPECT_NEAR(Clock::Now() - began, 0.8f, 0.05f) << "shown for 0.8 s";
}

/// The older frog woken in the free ground west of the pits, by the cardboard invaders.
class TheInvaders : public OlderCarOnTheGround {
 protected:
  void Stage() override { WakeAt({50, 0, -16}, AngleAxis(180, kUp)); }
};

TEST_F(TheInvaders, OnceEveryInvaderHasCollapsedTheGroupIsGone) {
  const auto invaders = Find("older things/invaders");
  ASSERT_TRUE(invaders);
  const auto groups = invaders->GetAllInChildren<zvCollapsibleGroup>();
  ASSERT_EQ(groups.Count(), 3);
  RunSeconds(1);
  EXPECT_TRUE(Find("older things/invaders")) << "standing";
  for (const auto& group : groups) EXPECT_FALSE(group->IsSplit()) << "standing";
  // Through the row, west to east.
  const Vec3 first = groups[0]->Owner()->Position();
  ASSERT_TRUE(GoTo(first + Vec3(-2, 0, 0), 0.5f, 15));
  for (const auto& group : groups) {
    const Ref<SceneObject> invader = group->Owner();
    (void)GoTo(invader->Position() + Vec3(1, 0, 0), 0.4f, 8,
               [&] { return !Find("older things/invaders") || (group && group->IsSplit()); });
    if (!Find("older things/invaders")) break;
  }
  RunSeconds(0.5);
  EXPECT_FALSE(Find("older things/invaders")) << "every one collapsed, the group is gone";
  PictureFrom("race_tracks_invaders_collapsed", first + Vec3(-4, 3, -4), first + Vec3(2.5f, 0, 0));
}

/// The red car set out at the east end of the closed side track, facing west toward its laser gate and the crate before
/// it; the frog wakes south of it.
class TheLaserGateAndTheCrate : public OlderCarOnTheGround {
 protected:
  void Stage() override {
    const auto start = Find("start");
    ASSERT_TRUE(start);
    start->SetPose({58, 0, 27}, AngleAxis(90, kUp));
    start->Find("sign")->SetActive(false);
    Find("older cars/red car")->SetPose({59, 0.3f, 33}, AngleAxis(-90, kUp));
  }
};

TEST_F(TheLaserGateAndTheCrate, BlastsAwayTheCrateThatTheCarPushesIntoIt) {
  const auto crate = Find("older things/side track/crate");
  const auto beam = Find("older things/side track/laser beam");
  ASSERT_TRUE(crate && beam);
  ASSERT_NO_FATAL_FAILURE(GetIn());
  const auto body = crate->Get<RigidBody>();
  float fastest = 0;
  pad->Set(Control::RightTrigger, 0.35f);
  const bool blasted = RunUntil(
      [&] {
        fastest = std::max(fastest, Length(body->Velocity()));
        return fastest > 6;
      },
      10);
  pad->Set(Control::RightTrigger, 0);
  pad->Down(Control::LeftTrigger);
  RunSeconds(1);
  pad->Up(Control::LeftTrigger);
  ASSERT_TRUE(blasted) << "pushed into the beam, the crate flies off; fastest " << fastest;
  EXPECT_GT(Across(crate->Position(), beam->Position()), 2) << "away from the gate";
  EXPECT_FALSE(frog->isKilled) << "the frog in the car stays whole";
}

/// The older frog woken west of the pits' entrance, facing the tyre that hangs in its gantry.
class TheHangingTyre : public OlderCarOnTheGround {
 protected:
  void Stage() override { WakeAt({50, 0, -2}, AngleAxis(90, kUp)); }
};

TEST_F(TheHangingTyre, DropsOncePushedBelowItsHeight) {
  const auto tyre = Find("hanging tyre");
  ASSERT_TRUE(tyre);
  const auto drop = tyre->Get<zvDepreciated::zvDetacthJointOnLocY>();
  RunSeconds(1);
  const float hangs = tyre->Position().y;
  EXPECT_FALSE(drop->released) << "hanging at " << hangs;
  float lowest = hangs;
  const auto watch = [&] {
    lowest = std::min(lowest, tyre->Position().y);
    return drop->released;
  };
  // The gantry's posts stand west and east of the tyre: round to its south side, and up to it between the posts, as
  // a player walks through the gantry, rather than along it into a post; then on over it, which treads it down.
  (void)GoTo(tyre->Position() + Vec3(0, 0, -4), 0.4f, 10, watch);
  (void)GoTo(tyre->Position() + Vec3(0, 0, -1.6f), 0.4f, 10, watch);
  EXPECT_FALSE(Limp(frog)) << "on its feet before the tyre, not knocked over by a post";
  const bool dropped = WalkUntil(tyre->Position() + Vec3(0, 0, 2), watch, 4);
  fmt::print("tyre at {:.2f}, lowest {:.2f}, released {}, frog at {:.2f} {:.2f}\n", tyre->Position().y, lowest,
             drop->released, Location().x, Location().z);
  ASSERT_TRUE(dropped) << "pushed down below " << drop->minY;
  RunSeconds(1.5);
  EXPECT_LT(tyre->Position().y, 0.3f) << "down on the floor";
}

}  // namespace
}  // namespace game
