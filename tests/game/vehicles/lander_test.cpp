/*
 * Flies a lander one physics step at a time and reads its speeds, its plumes and its sound target.
 * The fixture spawns the lander with its seat and takes the lander and body from the seat, so a
 * test can feed input straight to the lander or go through the seat's stored input. With gravity,
 * drag and the downward pull switched off, each change of speed comes from the input alone; one
 * test turns the pull back on.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicles/seats/lander_seat_avatar_controller.h"
#include "game/vehicles/systems/lander_system.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A lander of 100 kg afloat without gravity, with two plumes and its pull point a metre below its middle.
class Lander : public EngineTest {
 protected:
  void SetUp() override {
    seat = Spawn(R"({"name": "lander", "components": {
        "RigidBody": {"mass": 100, "useGravity": false, "drag": 0, "angularDrag": 0},
        "BoxCollider": {"size": [2, 2, 2]},
        "zvLanderSystem": {"forceFact": 0.25, "pullLocation": "./pull", "dropForce": 0,
                           "thrusters": ["./plume 1:ParticleSystem", "./plume 2:ParticleSystem"]},
        "zvLunarLanderAvatarController": {}},
        "children": [{"name": "pull", "position": [0, -1, 0]},
                     {"name": "plume 1", "components": {"ParticleSystem": {"rate": 50}}},
                     {"name": "plume 2", "components": {"ParticleSystem": {"rate": 50}}}]})")
               ->Get<zvLunarLanderAvatarController>();
    // The lander is read from the seat after Init, so the tests act on the very one that the seat
    // controls.
    seat->Init();
    lander = seat->lander;
    body = lander->body();
    RunFrames(1);
  }

  /// One physics step of the lander with `input`, after which the body's speeds are read.
  void Fly(const zvLanderInput& input) {
    lander->ProcessPhysics(input);
    RunSteps(1);
  }
  // True only if each plume emits, so a false result means that at least one is out.
  bool PlumesEmit() const {
    return std::ranges::all_of(lander->thrusters, [](const auto& plume) { return plume->emitting; });
  }

  Ref<zvLunarLanderAvatarController> seat;
  Ref<zvLanderSystem> lander;
  Ref<RigidBody> body;
};

TEST_F(Lander, TheSeatFindsItsLanderAndTheEngineStartsWithThePlumesOut) {
  EXPECT_TRUE(seat->hasLander());
  EXPECT_FALSE(PlumesEmit());
  EXPECT_FALSE(lander->isThrusting);
  EXPECT_EQ(seat->controlStyle(), zvPlayerControlStyle::LUNAR_LANDER);
}

TEST_F(Lander, HeldThrustAddsItsSpeedEachStepAndLightsThePlumesOnce) {
  zvLanderInput input;
  input.thrust = true;
  for (int step = 1; step <= 4; ++step) {
    Fly(input);
    // The gain is a speed, not a force shared out over the 100 kg: 0.25 after the first step, 0.5
    // after the second, 1.0 after the fourth.
    EXPECT_NEAR(body->Velocity().y, 0.25f * step, 1e-4f) << step;
  }
  EXPECT_TRUE(PlumesEmit());
  EXPECT_EQ(lander->volumeTarget, 1);
  // One plume is put out by hand while the button stays down. If thrust lit the plumes on each
  // step rather than on the press, it would come back.
  lander->thrusters[0]->emitting = false;
  Fly(input);
  EXPECT_FALSE(lander->thrusters[0]->emitting) << "a held button starts the plumes only once";

  input.Reset();
  Fly(input);
  EXPECT_FALSE(PlumesEmit());
  EXPECT_EQ(lander->volumeTarget, 0);
  // Four steps in the loop and one with the plume out make five times 0.25, and the step without
  // thrust adds nothing.
  EXPECT_NEAR(body->Velocity().y, 1.25f, 1e-4f) << "without thrust it keeps its speed";
}

TEST_F(Lander, TheStickTurnsItAboutTheCamerasAxesUnlessTheTorqueIsOff) {
  struct Case {
    float torqueForce, moveX, moveY;
    Vec3 turn;  ///< The sign of each axis of its spin.
  };
  // A torque of -2 must act like 0: a negative force switches turning off and does not reverse it.
  const Case cases[] = {
      {1, 0, 1, {0, 0, -1}},  // forward on the stick: about the camera's right, here -z
      {1, 1, 0, {-1, 0, 0}},  // sideways: about the camera's forward (+x), the other way
      {0, 1, 1, {0, 0, 0}},
      {-2, 1, 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The cases share one body, so spin and rotation left by the previous case have to be cleared.
    body->SetAngularVelocity(kZero);
    body->SetRotation(kIdentity);
    lander->torqueForce = c.torqueForce;
    zvLanderInput input;
    // The camera looks along +x with its right along -z, a quarter turn from the lander's own
    // axes. Turning about the lander's axes would therefore spin it about the wrong ones.
    input.camForward = {1, 0, 0};
    input.camRight = {0, 0, -1};
    input.moveX = c.moveX;
    input.moveY = c.moveY;
    Fly(input);
    const Vec3 spin = body->AngularVelocity();
    for (int axis = 0; axis < 3; ++axis) {
      if (c.turn[axis] == 0) {
        EXPECT_NEAR(spin[axis], 0, 1e-4f) << c.torqueForce << " axis " << axis;
      } else {
        // Multiplying by the expected sign makes a correct spin positive either way: -0.2 times -1
        // gives 0.2.
        EXPECT_GT(spin[axis] * c.turn[axis], 0.001f) << c.torqueForce << " axis " << axis;
      }
    }
  }
}

TEST_F(Lander, ThePullAtItsLowPointRightsItAndResetKeepsTheCameraAxes) {
  lander->dropForce = 1;
  // The tilt swings the pull point from (0, -1, 0) to about (0.5, -0.87, 0). A downward force
  // there, half a metre to the side, turns the body about -z.
  body->SetRotation(AngleAxis(30, kForward));
  zvLanderInput input;
  // A length of 2 makes this vector easy to recognise, so the check after the reset shows it was
  // neither cleared nor normalised.
  input.camForward = {0, 0, 2};
  input.moveX = 1;
  input.thrust = true;
  input.Reset();
  EXPECT_EQ(input.moveX, 0);
  EXPECT_FALSE(input.thrust);
  EXPECT_EQ(input.camForward, Vec3(0, 0, 2));
  Fly(input);
  EXPECT_LT(body->AngularVelocity().z, 0) << "leaning left, the pull below swings it back";
  EXPECT_LT(body->Velocity().y, 0) << "and pulls it down by its weight";
}

TEST_F(Lander, LeavingWhileThrustingPutsThePlumesOut) {
  zvLanderInput input;
  input.thrust = true;
  Fly(input);
  ASSERT_TRUE(lander->isThrusting);
  // The seat holds an input of its own, apart from the one flown above. Leaving must clear it too,
  // or the old thrust would be waiting for the next step.
  seat->landerInput().thrust = true;
  seat->Unsubscribe();
  EXPECT_FALSE(lander->isThrusting) << "nothing steps the lander once its pilot has gone";
  EXPECT_FALSE(PlumesEmit());
  EXPECT_FALSE(seat->landerInput().thrust);

  seat->landerInput().moveX = 1;
  seat->ProcessInput(nullptr);
  EXPECT_EQ(seat->landerInput().moveX, 0) << "an input step without a player moves nothing";
  EXPECT_FALSE(seat->landerInput().thrust);
}

}  // namespace
}  // namespace game
