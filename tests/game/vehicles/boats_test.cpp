/*
 * Checks boats from the water down to single functions: whole boat templates are driven in
 * simulation, a bare helm turns a driver's input into ship throttle, steering and wheel angle, and
 * a jet ski's bob is computed from speed. The fixture spawns registry, camera and water first and
 * runs a frame before a test adds its boat. The driving test writes to the ship controller itself,
 * while the helm test goes through the seat's input and one physics call, with no simulation step
 * between.
 */
#include "engine/physics/rigid_body.h"
#include "engine/physics/ship_controller.h"
#include "game/environment/water/floating_hull.h"
#include "game/vehicles/seats/boat_seat_avatar_controllers.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// Calm water all around, its surface at height 0; the registry of world objects, which tells a hull when it is in
/// the water, and a camera, which each boat takes along so that it is never culled.
class BoatsOnCalmWater : public EngineTest {
 protected:
  void SetUp() override {
    Spawn(R"({"template": "managers/objects"})");
    Spawn(R"({"template": "managers/camera"})");
    camera = Spawn(R"({"template": "camera/scene", "position": [0, 10, -20]})");
    // The fastest boat covers roughly 18 * 35 = 630 m in its run, so the zone of 5000 m keeps it
    // over water to the end.
    Spawn(R"({"components": {"WaterInterface": {},
        "zvWaterZone": {"zones": [{"pTransform": ".", "radius": 5000, "checkAbove": false, "checkBelow": false}]}}})");
    RunFrames(1);
  }

  // The JSON gives the seat no ship controller, so the link is made here; both components have to
  // sit on the one object.
  Ref<zvBoatAvatarController> Helm(std::string_view json) {
    const auto boat = Spawn(json);
    const auto helm = boat->Get<zvBoatAvatarController>();
    helm->shipController = boat->Get<ShipController>();
    return helm;
  }

  Ref<SceneObject> camera;
};

TEST_F(BoatsOnCalmWater, EachBoatRunsNearItsSpeedAndRidesAFullLockTurnUpright) {
  struct Case {
    std::string_view boat;
    float speed;  ///< Metres a second at full throttle.
  };
  const Case cases[] = {{"motorboat", 12}, {"jet_ski", 18}, {"dinghy", 5}};
  for (const Case& c : cases) {
    const auto boat = Spawn(fmt::format(R"({{"template": "vehicles/boats/{}", "position": [0, 0, 0]}})", c.boat));
    const auto ship = boat->Get<ShipController>();
    const auto body = boat->Get<RigidBody>();
    camera->SetParent(boat);
    camera->SetLocalPosition({0, 10, -20});
    // Three seconds let the hull settle. The height it then has is the reference for the check
    // after the turn, so the settling must come before any throttle.
    RunSeconds(3);
    const float floating = boat->Position().y;
    EXPECT_GT(floating, -0.2f) << c.boat << " floats";
    EXPECT_NEAR(boat->Up().y, 1, 0.01f) << c.boat << " level";

    ship->SetThrottle(1);
    RunSeconds(25);
    EXPECT_NEAR(ship->Speed(), c.speed, 0.12f * c.speed) << c.boat;
    float lowest = 1;
    ship->SetSteering(1);
    // 500 steps are ten seconds. The lean is sampled after each one, so that a short heel in the
    // middle of the turn counts too; 0.9 is the cosine of about 26 degrees.
    for (int step = 0; step < 10 * 50; ++step) {
      RunSteps(1);
      lowest = std::min(lowest, boat->Up().y);
    }
    EXPECT_GT(lowest, 0.9f) << c.boat << " heels a little at most";
    EXPECT_GT(std::abs(body->AngularVelocity().y), 0.2f) << c.boat << " turns";
    EXPECT_NEAR(boat->Position().y, floating, 0.15f) << c.boat << " neither sinks nor lifts";
    // The camera has to leave the boat before the boat is destroyed, as the next boat takes the
    // same camera along.
    camera->SetParent(nullptr);
    Destroy(boat);
    RunFrames(1);
  }
}

TEST_F(BoatsOnCalmWater, TheHelmThrottlesSteersAndTurnsTheWheel) {
  const auto helm = Helm(R"({"components": {"RigidBody": {"useGravity": false}, "ShipController": {},
      "zvBoatAvatarController": {"steeringWheel": "./wheel"}}, "children": [{"name": "wheel"}]})");
  struct Case {
    float accelerate, reverse, steer;
    zvBoatSteerAxis axis;
    float direction;
    float throttle;
    Vec3 wheel;
  };
  // The throttle is forward plus backward, the latter stored as zero or less: 1 + -1 = 0. Full
  // steer turns the wheel 30 degrees and half steer 15; a direction of -2 turns it no farther than
  // one of size 1.
  const Case cases[] = {
      {1, 0, 1, zvBoatSteerAxis::Z, 1, 1, {0, 0, -30}},
      {0, 1, -0.5f, zvBoatSteerAxis::X, 1, -1, {15, 0, 0}},  // Reverse alone is full astern
      {1, 1, 1, zvBoatSteerAxis::Y, -2, 0, {0, -30, 0}},     // both pedals cancel; the sign alone turns the wheel
      {0.4f, 0, 0, zvBoatSteerAxis::Y, 1, 0.4f, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The cases turn different axes, and an angle left over from the case before would fail the
    // check of all three.
    helm->steeringWheel->SetLocalEuler(kZero);
    helm->steerAxis = c.axis;
    helm->steerDirection = c.direction;
    helm->boatInput().forward = c.accelerate;
    helm->boatInput().backward = -c.reverse;
    helm->boatInput().steer = c.steer;
    helm->ProcessPhysics(nullptr);
    EXPECT_FLOAT_EQ(helm->shipController->Throttle(), c.throttle) << c.accelerate << " " << c.reverse;
    EXPECT_FLOAT_EQ(helm->shipController->Steering(), c.steer);
    const Vec3 wheel = helm->steeringWheel->LocalEuler();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(DeltaAngle(wheel[axis], c.wheel[axis]), 0, 1e-3f) << axis;
  }

  // The last case left 0.4 on the throttle and the input, so the zeros there are the work of
  // Unsubscribe.
  helm->Unsubscribe();
  EXPECT_EQ(helm->shipController->Throttle(), 0) << "a boat that is left drifts";
  EXPECT_EQ(helm->shipController->Steering(), 0);
  EXPECT_EQ(helm->boatInput().forward, 0);

  helm->shipController = nullptr;
  helm->boatInput().steer = 1;
  helm->ProcessPhysics(nullptr);
  EXPECT_EQ(helm->steeringWheel->LocalEuler(), kZero) << "without a ship controller a helm does nothing";
}

TEST_F(BoatsOnCalmWater, TheJetSkiRiderBobsMoreAndFasterWithSpeed) {
  const auto ski = Spawn(R"({"components": {"zvJetskiAvatarController": {"buttBob": 0.2, "bobSpeed": 1}}})")
                       ->Get<zvJetskiAvatarController>();
  // At a quarter turn the sine is 1, so BobHeight gives its full amplitude.
  ski->sinH = std::numbers::pi_v<float> / 2;
  struct Case {
    float speed, bob, rate;
  };
  // The share of buttBob grows from 0.3 at rest to 1 at a speed of 20, and the rate from 2 to 3.
  // At 10, halfway, that is 0.3 + 0.7 / 2 = 0.65 and 2.5; beyond 20 both stay put.
  const Case cases[] = {{0, 0.3f * 0.2f, 2}, {10, 0.65f * 0.2f, 2.5f}, {20, 0.2f, 3}, {35, 0.2f, 3}};
  for (const Case& c : cases) {
    EXPECT_NEAR(ski->BobHeight(c.speed), c.bob, 1e-5f) << c.speed;
    EXPECT_NEAR(ski->BobRate(c.speed), c.rate, 1e-5f) << c.speed;
  }
}

}  // namespace
}  // namespace game
