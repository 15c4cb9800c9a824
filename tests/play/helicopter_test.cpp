#include "engine/particles/particle_system.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/vehicles/aircraft/rotor_zones.h"
#include "game/vehicles/seats/aircraft_seat_avatar_controllers.h"
#include "game/vehicles/systems/floor_dust.h"
#include "game/vehicles/systems/helicopter_system.h"
#include "game/weapons/damage/breakable_kinds.h"
#include "play/flight_school.h"
#include "play/opposed_keys.h"

namespace game {
namespace {

/// The green frog by the helicopter on its pad, west of the tower.
class Helicopter : public FlightSchoolVisit {
 protected:
  void SetUp() override {
    StartAtTheSchool({-45, 0.05f, 20.4f}, 270);
    heli = Find("helicopter");
    ASSERT_TRUE(heli);
    seat = heli->Get<zvHeliCopterPilotAvatarController>();
    system = heli->Get<zvHelicopterSystem>();
  }
  void BoardIt() { ASSERT_TRUE(Board(seat, heli->Find("pilot trigger")->Position())) << Controller(); }
  /// Degrees a second that the main rotor turns.
  float Rate() const { return system->mainRotor->currentRPMs * 6; }
  Ref<RigidBody> Body() const { return system->GetBody(); }
  float Height() const { return heli->Position().y; }

  Ref<SceneObject> heli;
  Ref<zvHeliCopterPilotAvatarController> seat;
  Ref<zvHelicopterSystem> system;
};

TEST_F(Helicopter, OneTapSpinsTheRotorUpItClimbsLeansTravelsTurnsAndLetsThePilotOutAtTheExitWithItsSpeed) {
  ContactSheet sheet;
  Picture("helicopter_parked");
  BoardIt();
  RunSeconds(1);
  EXPECT_LT(Apart("RightHand", heli, "controls/stick grip"), 0.15f) << "a hand on the stick";
  EXPECT_LT(Apart("LeftHand", heli, "controls/lever grip"), 0.15f) << "and one on the lever";
  EXPECT_LT(Distance(Eye(), heli->Position()), 16) << "the camera follows the helicopter";
  Picture("helicopter_pilot_seated");
  sheet.Add();

  // One tap of the throttle, and the rotor winds up by itself.
  const float tapped = Clock::Now();
  Press(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return Rate() > 2000; }, 8));
  EXPECT_NEAR(Clock::Now() - tapped, 5, 1) << "blurred past 2000 degrees a second after about 5 s";
  EXPECT_TRUE(heli->Find("main_rotor/spin/blurred")->IsActive());
  EXPECT_FALSE(heli->Find("main_rotor/hub/solid")->IsActive());
  EXPECT_TRUE(heli->Find("floor dust")->Get<zvTrackingFloorDust>()->groundEnabled) << "dust below it";
  Picture("helicopter_rotor_blurred");
  sheet.Add();
  ASSERT_TRUE(RunUntil([&] { return Rate() > 2999; }, 4));
  EXPECT_NEAR(Clock::Now() - tapped, 7, 1) << "full speed after about 7 s";
  EXPECT_LT(Height(), 0.3f) << "no throttle, no lift";

  // The throttle climbs, and letting go sinks.
  Hold(Key::Space, 3);
  const float climbed = Height();
  EXPECT_GT(climbed, 5) << "it climbs";
  EXPECT_TRUE(RunUntil([&] { return Body()->Velocity().y < -1; }, 3)) << "let go, it sinks";
  Hold(Key::Space, 1.5);
  sheet.Add();

  // Forward on the stick leans it, and it goes where it leans; the mouse turns it.
  const Vec3 from = heli->Position();
  KeyDown(Key::Space);
  KeyDown(Key::W);
  RunSeconds(2.5);
  KeyUp(Key::W);
  EXPECT_GT(Dot(heli->Position() - from, kForward), 4) << "it travels north, where it leaned";
  RunSeconds(0.5);
  KeyUp(Key::Space);
  Picture("helicopter_flying");
  sheet.Add();
  const float heading = heli->LocalEuler().y;
  for (int frame = 0; frame < 60; ++frame) {
    MoveMouseBy({12, 0});
    RunFrames(1);
  }
  EXPECT_GT(DeltaAngle(heading, heli->LocalEuler().y), 5) << "yaw turns it right";
  Hold(Key::Space, 2);
  sheet.Add();
  sheet.Write("helicopter_flight");

  // Leaving: refused in the first 4 s, which are long past, so it lets go at the exit with the helicopter's speed.
  const Vec3 speed = Body()->Velocity();
  Press(Key::E);
  RunFrames(2);
  EXPECT_EQ(Controller(), kVehicleExitController);
  EXPECT_LT(Distance(frog->controllerManager()->activeController->Owner()->Position(), heli->Find("exit")->Position()),
            1.5f);
  EXPECT_LT(Distance(frog->controllerManager()->activeController->Get<RigidBody>()->Velocity(), Body()->Velocity()),
            Length(speed) * 0.5f + 1.5f)
      << "it carries the helicopter's speed";
  const float spinning = Rate();
  EXPECT_TRUE(RunUntil([&] { return Rate() < spinning / 2; }, 30)) << "the rotor spins down";
}

TEST_F(Helicopter, GetOutDoesNothingForFourSeconds) {
  BoardIt();
  const float sat = Clock::Now();
  RunSeconds(1);
  Press(Key::E);
  RunSeconds(0.5);
  EXPECT_TRUE(Sits(seat)) << "too soon";
  ASSERT_TRUE(RunUntil([&] { return Clock::Now() - sat > 4.2f; }, 4));
  Press(Key::E);
  RunFrames(3);
  EXPECT_EQ(Controller(), kVehicleExitController);
}

TEST_F(Helicopter, ThePadsWallOfTheTowerBreaksTheRotorWhichBringsItDownSixSecondsLater) {
  BoardIt();
  Press(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return Rate() > 2999; }, 10));
  // Up over the pad, then hard right, east toward the tower's west wall 25 m off, keeping about 5 m up with the
  // throttle as a pilot does.
  Hold(Key::Space, 2);
  KeyDown(Key::D);
  const auto rotor = system->mainRotor;
  bool throttle = false;
  const bool broke = RunUntil(
      [&] {
        if (std::exchange(throttle, Height() < 5 && Body()->Velocity().y < 2) != throttle) {
          throttle ? KeyDown(Key::Space) : KeyUp(Key::Space);
        }
        return rotor->broken;
      },
      20);
  KeyUp(Key::D);
  KeyUp(Key::Space);
  ASSERT_TRUE(broke) << "it never met the tower: at " << fmt::to_string(heli->Position());
  Picture("helicopter_rotor_broken");
  EXPECT_TRUE(heli->Find("main_rotor/hub/solid")->IsActive()) << "solid blades";
  EXPECT_FALSE(heli->Find("main_rotor/spin/blurred")->IsActive());
  EXPECT_TRUE(rotor->smoke && rotor->smoke->emitting)
      << "it smokes " << (rotor->smoke ? rotor->smoke->Owner()->Path() : "none");
  RunFrames(2);
  EXPECT_TRUE(heli->Find("sounds/warning")->Get<AudioSource>()->IsPlaying()) << "the warning sounds";
  EXPECT_FALSE(heli->Find("sounds/engine")->Get<AudioSource>()->IsPlaying()) << "and the engine is silent";
  const auto wreck = heli->Get<zvHeliBreakableObject>();
  RunSeconds(5);
  EXPECT_FALSE(wreck->broken);
  RunSeconds(1.5);
  EXPECT_TRUE(wreck->broken) << "6 s after its rotor";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Helicopter, EasedUpToTheTowerItsBladeTipsOnlySparkAndPushItOff) {
  BoardIt();
  Press(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return Rate() > 2999; }, 10));
  Hold(Key::Space, 2);
  // East toward the tower's west wall at a walking pace, tapping D and A to keep about 1.5 m/s and the throttle to
  // keep about 5 m up, until the first sparks fly.
  const auto rotor = system->mainRotor;
  bool throttle = false;
  int lean = 0;
  // Sparks thrown up where blades strike, in the air within reach of the hub.
  const auto sparks = Find("ballistics")->Find("sparks")->Get<ParticleSystem>();
  const auto sparking = [&] {
    return std::ranges::any_of(sparks->Particles(), [&](const auto& particle) {
      return Distance(particle.position, heli->Find("main_rotor")->Position()) < 3;
    });
  };
  const bool sparked = RunUntil(
      [&] {
        if (std::exchange(throttle, Height() < 5 && Body()->Velocity().y < 1) != throttle) {
          throttle ? KeyDown(Key::Space) : KeyUp(Key::Space);
        }
        HoldOpposedKeys(Key::D, Key::A, 1.5f - Body()->Velocity().x, 0.4f, lean);
        return sparking() || rotor->broken;
      },
      40);
  HoldOpposedKeys(Key::D, Key::A, 0, 1, lean);
  ASSERT_TRUE(sparked) << "it never reached the tower: at " << fmt::to_string(heli->Position());
  EXPECT_FALSE(rotor->broken) << "met with the tips only, the rotor holds";
  Picture("helicopter_blade_tips_spark");
  // The sparks' push throws it back at once; the pilot lets the stick go and holds it up.
  float pushed = kInfinity;
  (void)RunUntil(
      [&] {
        if (std::exchange(throttle, Height() < 6 || Body()->Velocity().y < 0) != throttle) {
          throttle ? KeyDown(Key::Space) : KeyUp(Key::Space);
        }
        pushed = std::min(pushed, Body()->Velocity().x);
        return false;
      },
      0.5);
  KeyUp(Key::Space);
  EXPECT_LT(pushed, 0) << "pushed back off the wall";
  EXPECT_FALSE(rotor->broken);
}

TEST_F(Helicopter, FlownOutOverTheLakeAndLetDownItsBladesBreakInTheWater) {
  BoardIt();
  Press(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return Rate() > 2999; }, 10));
  Hold(Key::Space, 2);
  // South-east, back and right on the stick, toward the lake 450 m off, keeping about 8 m up with the throttle.
  KeyDown(Key::S);
  KeyDown(Key::D);
  bool throttle = false;
  const auto overTheLake = [&] {
    const Vec3 at = heli->Position();
    return at.x > 260 && at.x < 340 && at.z > -340 && at.z < -260;
  };
  const bool there = RunUntil(
      [&] {
        if (std::exchange(throttle, Height() < 8 && Body()->Velocity().y < 2) != throttle) {
          throttle ? KeyDown(Key::Space) : KeyUp(Key::Space);
        }
        return overTheLake();
      },
      150);
  KeyUp(Key::S);
  KeyUp(Key::D);
  KeyUp(Key::Space);
  ASSERT_TRUE(there) << "it never reached the lake: at " << fmt::to_string(heli->Position());
  // Let down, it sinks into the water until its blades meet the surface.
  const auto rotor = system->mainRotor;
  EXPECT_TRUE(RunUntil([&] { return rotor->broken; }, 20)) << "at " << fmt::to_string(heli->Position());
  Picture("helicopter_in_the_lake");
}

TEST_F(Helicopter, FlownNorthOffTheEndOfTheFieldsAndLetDownItsPilotDiesBelowTheWorldAndComesBackAtHome) {
  const Vec3 home = Find("green frog's home")->Position();
  BoardIt();
  Press(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return Rate() > 2999; }, 10));
  Hold(Key::Space, 2);
  // North, forward on the stick, keeping about 15 m up with the throttle, past the end of the fields 800 m out.
  KeyDown(Key::W);
  bool throttle = false;
  const bool past = RunUntil(
      [&] {
        if (std::exchange(throttle, Height() < 15 && Body()->Velocity().y < 2) != throttle) {
          throttle ? KeyDown(Key::Space) : KeyUp(Key::Space);
        }
        return heli->Position().z > 830;
      },
      150);
  KeyUp(Key::W);
  KeyUp(Key::Space);
  ASSERT_TRUE(past) << "it never left the fields: at " << fmt::to_string(heli->Position());
  // Let down, with no throttle it sinks past where the ground ends.
  const bool died = RunUntil([&] { return frog->isDead(); }, 30);
  ASSERT_TRUE(died) << "still " << Controller() << " at " << fmt::to_string(Where());
  EXPECT_LT(heli->Position().y, -2) << "it died below the world, with the helicopter";
  EXPECT_GT(TakenAway(), -40) << "it lay on the floor below until it was taken away";
  ASSERT_TRUE(BackOnItsFeet()) << "as " << Controller() << " at " << fmt::to_string(Where());
  EXPECT_LT(Distance(Where(), home), 2) << "back at its home, at " << fmt::to_string(Where());
}

}  // namespace
}  // namespace game
