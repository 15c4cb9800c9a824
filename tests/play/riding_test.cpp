#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/vehicles/car/vehicle_visual_effects.h"
#include "game/vehicles/seats/two_wheeler_seat_avatar_controllers.h"
#include "game/vehicles/systems/ignition_tool.h"
#include "game/vehicles/systems/segway_system.h"
#include "game/vehicles/twowheeler/bmx_audio.h"
#include "game/vehicles/twowheeler/bmx_system.h"
#include "game/vehicles/twowheeler/bmx_vehicle.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys, with a frog picked on the plinths standing behind one of the car park's two-wheelers, the
/// town kept empty of townsfolk so that nobody walks into the ride.
class Riding : public Play {
 protected:
  void StartBehind(std::string_view vehicle, float back = 1.6f) {
    zvSaveSystem::SetPlatformDefaults();
    zvSaveSystem::SetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 0);
    EnterScene(zvSceneNavigator::voveriz());
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    ride = Find(vehicle);
    ASSERT_TRUE(ride) << vehicle;
    Find("green frog's home")->SetPose(ride->Position() - ride->Forward() * back + kUp * 0.05f, ride->Rotation());
    Join();
    RunSeconds(1);
    Join();
    const auto players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    player = players[0];
    frog = player->avatar;
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    RunSeconds(1.5);
  }

  void Join() {
    if (pad) {
      Press(*pad, Control::Action1);
    } else {
      Press(Key::Space);
    }
  }

  /// Walks ahead into the ride until it takes the frog.
  void GetOn() {
    if (pad) {
      pad->PushLeftStick({0, 1});
    } else {
      KeyDown(Key::W);
    }
    const bool seated = RunUntil([&] { return Seated(); }, 4);
    if (pad) {
      pad->PushLeftStick({0, 0});
    } else {
      KeyUp(Key::W);
    }
    ASSERT_TRUE(seated) << "walking into it seats the frog; it is " << Controller();
  }

  bool Seated() const {
    const auto controller = frog->controllerManager()->activeController;
    return controller && controller->isSeated();
  }
  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  Ref<SceneObject> Bone(std::string_view bone) const {
    return frog->Owner()->Find(fmt::format("rigParent/frog_animated/**/frogBone_{}", bone));
  }
  float Apart(std::string_view bone, std::string_view target) const {
    return Distance(Bone(bone)->Position(), ride->Find(target)->Position());
  }
  Ref<RigidBody> Body() const { return ride->Get<RigidBody>(); }
  float Speed() const { return Dot(Body()->Velocity(), ride->Forward()); }
  /// The mean velocity of the frog's limbs that move by themselves: its ragdoll's, once it has fallen limp.
  Vec3 LimpVelocity() const {
    Vec3 sum{0};
    int count = 0;
    for (const auto& body : frog->Owner()->GetAllInChildren<RigidBody>()) {
      if (body->IsKinematic()) continue;
      sum += body->Velocity();
      ++count;
    }
    return count ? sum / static_cast<float>(count) : sum;
  }

  std::optional<TestPad> pad;  ///< Plays with this when there is one, and with the keys otherwise.
  Ref<SceneObject> ride;
  Ref<zvPlayer> player;
  Ref<zvAvatar> frog;
};

TEST_F(Riding, Bicycle) {
  StartBehind("bicycle");
  Picture("bike_rack");
  ContactSheet sheet(0.5f, 0.6f, 0.2f);
  const auto bike = ride->Get<zvBMXVehicle>();
  GetOn();
  RunSeconds(1);
  EXPECT_TRUE(frog->controllerManager()->activeController.Is<zvBMXAvatarController>());
  EXPECT_LT(Apart("LeftHand", "handlebars/grip_left"), 0.1f) << "hands on the grips";
  EXPECT_LT(Apart("RightHand", "handlebars/grip_right"), 0.1f);
  EXPECT_LT(Apart("LeftFoot", "crank/pedal_left"), 0.15f) << "feet on the pedals";
  EXPECT_LT(Apart("RightFoot", "crank/pedal_right"), 0.15f);
  sheet.Add();

  // W turns the cranks and the bike rolls away, upright.
  const float crank = bike->pedals.angularPosition();
  KeyDown(Key::W);
  RunSeconds(0.3);
  EXPECT_NE(bike->pedals.angularPosition(), crank) << "the cranks turn";
  RunSeconds(2.2);
  EXPECT_GT(Speed(), 3) << "metres a second";
  EXPECT_GT(ride->Up().y, 0.95f) << "upright";

  // Steering right, it leans into the turn.
  KeyDown(Key::D);
  float lowest = 1;
  for (int frame = 0; frame < 40; ++frame) {
    RunFrames(1);
    lowest = std::min(lowest, ride->Right().y);
  }
  EXPECT_LT(lowest, -0.1f) << "its right side dips";
  Picture("bike_mid_lean");
  sheet.Add();
  KeyUp(Key::D);
  RunSeconds(1);

  // Space held a fifth of a second and let go lifts the front, then the back 0.4 s later.
  Hold(Key::Space, 0.25);
  double frontAt = bike->hopActive ? bike->hopTime : -1, backAt = -1;
  float noseUp = -1;
  for (int frame = 0; frame < 60; ++frame) {
    const bool wasHopping = bike->hopActive;
    RunFrames(1);
    if (frontAt < 0 && bike->hopActive) frontAt = bike->hopTime;
    if (wasHopping && !bike->hopActive) backAt = Clock::Now();
    if (backAt < 0) noseUp = std::max(noseUp, ride->Forward().y);
    if (frame == 10) sheet.Add();
  }
  ASSERT_GE(frontAt, 0) << "the front lifts";
  ASSERT_GE(backAt, 0) << "and the back";
  EXPECT_GT(noseUp, 0.05f) << "front first";
  EXPECT_NEAR(backAt - frontAt, 0.42, 0.03) << "seconds later";
  KeyUp(Key::W);

  // E drops the rider limp at the bike's speed, and the empty bike rolls to a stop.
  const float speed = Speed();
  Press(Key::E);
  RunFrames(2);
  EXPECT_EQ(Controller(), kRagdollController);
  EXPECT_NEAR(Dot(LimpVelocity(), ride->Forward()), speed, 2.5f) << "at the bike's speed";
  RunSeconds(0.5);
  sheet.Add();
  EXPECT_TRUE(RunUntil([&] { return std::abs(Speed()) < 0.1f; }, 12)) << "the empty bike stops";
  EXPECT_EQ(bike->bmx->pedalInput, 0);
  sheet.Write("bike_ride_sheet");
}

TEST_F(Riding, BicycleTheRidersColliderOnAWallThrowsTheRiderOffWithABail) {
  StartBehind("bicycle");
  GetOn();
  RunSeconds(1.2);
  EXPECT_TRUE(Seated()) << "not thrown in the first second";
  // Out of the rack north at about walking pace, then bearing left, clear of the barrels that stand in line with the
  // rack, so that the bike meets the hedge at the car park's north edge aslant and swings along it against the rider.
  // Straight on, its frame would stop it short of the hedge with the rider a hand's breadth away.
  bool thrown = false;
  float pace = 0;
  for (int tick = 0; tick < 300 && !thrown; ++tick) {
    pace = std::max(pace, Length(Body()->Velocity()));
    const Vec3 forward = ride->Forward();
    const float westOfNorth = Degrees(std::atan2(-forward.x, forward.z));
    const bool bearLeft = ride->Position().z > 102 && westOfNorth < 35;
    Speed() < 2 ? KeyDown(Key::W) : KeyUp(Key::W);
    bearLeft ? KeyDown(Key::A) : KeyUp(Key::A);
    thrown = RunUntil([&] { return Controller() == kRagdollController; }, 0.1);
  }
  KeyUp(Key::W);
  KeyUp(Key::A);
  EXPECT_TRUE(thrown) << "the hedge throws the rider off; it is " << Controller();
  EXPECT_GT(ride->Position().z, 110) << "at the hedge";
  EXPECT_LT(pace, 3) << "metres a second at most: at walking pace, far below a crash";
  RunFrames(1);
  bool bailed = false;
  for (const auto& source : FindAllInScenes<AudioSource>()) {
    for (const std::string_view bail : {"two_wheelers/bail_1", "two_wheelers/bail_2", "two_wheelers/bail_3"}) {
      bailed = bailed || (source->IsPlaying() && source->clip == Load<AudioClip>(bail));
    }
  }
  EXPECT_TRUE(bailed) << "with a bail";
}

TEST_F(Riding, BicycleSkiddingOnTheGrassRaisesDustOnlyAfterHalfASecond) {
  StartBehind("bicycle");
  GetOn();
  const Ref<ParticleSystem> dust = Find("tyre")->Find("grass")->Get<ParticleSystem>();
  ASSERT_TRUE(dust);
  // Out of the rack north, then west off the car park onto the grass beyond its lamps.
  bool onTheGrass = false;
  for (int tick = 0; tick < 400 && !onTheGrass; ++tick) {
    const Vec3 forward = ride->Forward();
    const float westOfNorth = Degrees(std::atan2(-forward.x, forward.z));
    const bool turning = ride->Position().z > 103;
    Speed() < 4 ? KeyDown(Key::W) : KeyUp(Key::W);
    turning&& westOfNorth < 80 ? KeyDown(Key::A) : KeyUp(Key::A);
    turning&& westOfNorth > 100 ? KeyDown(Key::D) : KeyUp(Key::D);
    RunSeconds(0.1);
    onTheGrass = ride->Position().x < -25;
  }
  KeyUp(Key::W);
  KeyUp(Key::A);
  KeyUp(Key::D);
  ASSERT_TRUE(onTheGrass) << "at " << fmt::to_string(ride->Position());
  ASSERT_TRUE(Seated()) << Controller();
  // Pedalled on straight, long enough that any skid of the turn is forgotten.
  KeyDown(Key::W);
  RunSeconds(1.5);
  KeyUp(Key::W);
  EXPECT_TRUE(dust->Particles().empty()) << "rolling straight, it raises none";
  // The back brake, held, locks the rear wheel into a skid.
  MouseDown(Mouse::Right);
  const double braked = Clock::Now();
  const bool dusty = RunUntil([&] { return !dust->Particles().empty(); }, 3);
  const double after = Clock::Now() - braked;
  MouseUp(Mouse::Right);
  ASSERT_TRUE(dusty) << "the skid raises dust; the bike is at " << Speed() << " m/s";
  EXPECT_GT(after, 0.5) << "seconds: not before half a second of skidding";
  Picture("bike_skidding_on_the_grass");
}

TEST_F(Riding, Moped) {
  StartBehind("moped");
  const auto ignition = ride->Get<zvIgnitionTool>();
  const auto audio = ride->Get<zvBMXAudio>();
  const auto engine = ride->Find("sounds/engine")->Get<AudioSource>();
  const auto lamp = ride->Find("handlebars/lamp")->Get<Light>();
  EXPECT_FALSE(ignition->engineOn);
  GetOn();
  RunSeconds(1);
  EXPECT_TRUE(ignition->engineOn) << "the engine starts on mounting";
  EXPECT_TRUE(engine->IsPlaying());
  Press(Key::L);
  RunFrames(2);
  EXPECT_TRUE(lamp->IsEnabled()) << "L lights the lamp";

  int highestGear = 0;
  KeyDown(Key::W);
  for (int frame = 0; frame < 130; ++frame) {
    RunFrames(1);
    highestGear = std::max(highestGear, audio->simulatedGear());
  }
  KeyUp(Key::W);
  EXPECT_GE(highestGear, 2) << "it rises through its gears";
  EXPECT_GT(Speed(), 4);
  Picture("moped_riding");

  Press(Key::Escape);
  ASSERT_TRUE(RunUntil([&] { return Controller() == kRagdollController; }, 1))
      << "Menu ends the ride; " << Controller();
  EXPECT_FALSE(lamp->IsEnabled()) << "the lamp goes off on leaving";
  RunSeconds(2);
  EXPECT_TRUE(ignition->engineOn) << "the engine runs on a while";
  RunSeconds(1.5);
  EXPECT_FALSE(ignition->engineOn);
  RunFrames(2);
  EXPECT_FALSE(engine->IsPlaying()) << "silence 3 s later";
}

TEST_F(Riding, MopedCollectEndsTheRideInTheRagdollToo) {
  StartBehind("moped");
  GetOn();
  RunSeconds(1);
  Hold(Key::W, 1.5);
  EXPECT_GT(Speed(), 1.5) << "under way";
  Press(Key::E);
  EXPECT_TRUE(RunUntil([&] { return Controller() == kRagdollController; }, 1)) << "E ends the ride; " << Controller();
}

/// The segway, ridden with a pad, whose stick steers fully while the trigger drives.
class RidingByPad : public Riding {
 protected:
  void SetUp() override {
    pad.emplace();
    Riding::SetUp();
  }
  void TearDown() override {
    pad.reset();
    Riding::TearDown();
  }
};

TEST_F(RidingByPad, Segway) {
  StartBehind("segway", 1.2f);
  const auto segway = ride->Get<zvSegwaySystem>();
  const auto whine = ride->Find("whine")->Get<AudioSource>();
  GetOn();
  RunSeconds(1.5);
  Picture("segway");
  // Full ahead, then full back.
  const auto measure = [&](Control pedal) {
    pad->Down(pedal);
    RunSeconds(1.5);
    const float speed = Speed();
    pad->Up(pedal);
    RunSeconds(0.5);
    return speed;
  };
  EXPECT_NEAR(measure(Control::RightTrigger), 3.33f, 0.25f) << "metres a second";
  EXPECT_NEAR(measure(Control::LeftTrigger), -1.67f, 0.2f);

  // It turns 150 degrees a second at rest, and 75 at full speed; its whine rises with both.
  const auto turn = [&](bool ahead) {
    if (ahead) pad->Down(Control::RightTrigger);
    RunSeconds(0.5);
    pad->PushLeftStick({1, 0});
    RunSeconds(0.2);
    const float from = ride->LocalEuler().y;
    RunSeconds(1);
    const float turned = DeltaAngle(from, ride->LocalEuler().y);
    EXPECT_TRUE(whine->IsPlaying()) << "it whines as it goes";
    EXPECT_NEAR(whine->pitch, segway->enginePitch, 1e-4f) << "and the whine follows it";
    EXPECT_NEAR(segway->enginePitch, ahead ? 1.44f : 1.24f, 0.01f);
    pad->PushLeftStick({0, 0});
    pad->Up(Control::RightTrigger);
    RunSeconds(0.5);
    return turned;
  };
  EXPECT_NEAR(turn(false), 150, 10) << "degrees in a second";
  EXPECT_NEAR(turn(true), 75, 8);

  // Laid on its side after the first second, as a fall from a kerb leaves it, it throws the rider off. A knock on
  // the flat does not do it: standing, it sets its own speed and pulls itself upright.
  Body()->AddForceAtPosition(ride->Right() * 300.0f, ride->Position() + kUp * 1.0f, ForceMode::Impulse);
  RunSeconds(1);
  EXPECT_EQ(Controller(), "scene_controller") << "still riding";
  Body()->SetRotation(AngleAxis(88, ride->Forward()) * ride->Rotation());
  EXPECT_TRUE(RunUntil([&] { return Controller() == kRagdollController; }, 3))
      << "tipped over, it throws the rider; it is " << Controller();
}

}  // namespace
}  // namespace game
