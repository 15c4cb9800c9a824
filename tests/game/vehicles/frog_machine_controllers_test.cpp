/*
 * Drives machine parts directly: each test builds an object from code, a prefab or a JSON
 * description, sets the fields that a player or seat would set, then advances simulated time by
 * steps, frames or seconds and checks the result. Durations are chosen to fall just before and
 * just after a limit, so a changed interval shows up as a failure. Tests that loop over cases
 * destroy their object and run a frame before building the next one at the same place.
 */
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/frog/player/frog_placement.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/vehicles/placement/drivable_body.h"
#include "game/vehicles/placement/drivable_flyer.h"
#include "game/vehicles/placement/segway_controller.h"
#include "game/vehicles/placement/thrust_controller.h"
#include "game/vehicles/placement/torque_controller.h"
#include "game/vehicles/systems/carried_object_activity.h"
#include "game/vehicles/systems/flying_vehicle.h"
#include "game/vehicles/systems/ground_vehicle.h"
#include "support/engine_test.h"

namespace game {

/// A ground vehicle that counts how often it is frozen and thawed.
class CountingGroundVehicle : public zvGroundVehicle {
  ZV_GENERIC_TYPE(CountingGroundVehicle, zvGroundVehicle) {}

 public:
  // Neither override calls the base class, so a freeze or thaw changes nothing but its count.
  void Freeze() override { ++freezes; }
  void UnFreeze() override { ++thaws; }
  int freezes = 0;
  int thaws = 0;
};

namespace {

/// The older frog's machines at the level of their parts, on a floor.
class FrogMachineControllers : public EngineTest {
 protected:
  // The box is 1 m thick and centred at -0.5, which puts its top at height 0. The heights used for
  // the ball and its wheels are measured from there.
  FrogMachineControllers() {
    const Ref<SceneObject> floor = SceneObject::Create("floor");
    floor->SetLayer(LayerByName("Terrain"));
    floor->SetLocalScale({100, 1, 100});
    floor->SetPosition({0, -0.5f, 0});
    floor->Add<BoxCollider>();
  }

  /// A 1 m ball resting on the floor, with its torque controller.
  Ref<zvTorqueController> Ball() {
    const Ref<SceneObject> ball = SceneObject::Create("ball");
    ball->SetPosition({0, 0.5f, 0});
    ball->Add<SphereCollider>();
    const Ref<RigidBody> body = ball->Add<RigidBody>();
    body->SetMass(10);
    const Ref<zvTorqueController> controller = ball->Add<zvTorqueController>();
    controller->ball = body;
    controller->useJumpForce = true;
    controller->jumpForce = 0.1f;
    controller->checkIfGrounded = true;
    controller->moveWhileGrounded = true;
    // Half a second lets the ball settle, so that no leftover motion counts as a climb.
    RunSeconds(0.5);
    return controller;
  }

  /// Runs the controller's torque step after each physics step for that long; the ball's fastest climb.
  float Climb(const Ref<zvTorqueController>& controller, double seconds) {
    // Starting from 0 means a ball that only sinks or rests reports 0, not a negative speed.
    float fastest = 0;
    // Rounding keeps a quotient that lands just under a whole number from losing a step.
    const int steps = static_cast<int>(std::lround(seconds / Clock::kStep));
    for (int step = 0; step < steps; ++step) {
      // The torque step is called by hand ahead of the physics step, so the velocity read
      // afterwards already includes its push.
      controller->UpdateTorque();
      RunSteps(1);
      fastest = std::max(fastest, controller->ball->Velocity().y);
    }
    return fastest;
  }
};

TEST_F(FrogMachineControllers, AJumpPressedTooSoonWaitsForTheIntervalAndTheGround) {
  const Ref<zvTorqueController> ball = Ball();
  ball->sphereCheckGround = true;
  // Starts the jump interval now. The first climb ends at 0.7 s, still inside the 0.75 s, and the
  // second runs on to 1.0 s, so the kept press can only take effect in the second.
  ball->lastJumpTime = Clock::Now();
  ball->_input.jump = true;
  EXPECT_LT(Climb(ball, 0.7), 0.05f) << "within 0.75 s of the last jump";
  EXPECT_TRUE(ball->_input.jump) << "the press is kept";
  EXPECT_GT(Climb(ball, 0.3), 1) << "it jumps as soon as the interval is over";
  EXPECT_FALSE(ball->_input.jump) << "one press, one jump";
  // The jump must have renewed this time: leaving the ground near 0.75 s puts it about 0.25 s
  // back, whereas the value set at the start would be a full second old.
  EXPECT_NEAR(ball->lastJumpTime, Clock::Now(), 0.35f);
}

TEST_F(FrogMachineControllers, TooFewGroundedWheelsKeepItDownAndTheSphereCountsAsFour) {
  struct Case {
    bool sphere;
    int grounded;  // of three wheels
    bool jumps;
  };
  // Two grounded wheels of three are too few and three are enough. In the last case no wheel
  // touches, so the sphere check alone has to allow the jump.
  for (const Case each : {Case{false, 2, false}, Case{false, 3, true}, Case{true, 0, true}}) {
    const Ref<zvTorqueController> ball = Ball();
    ball->sphereCheckGround = each.sphere;
    for (int i = 0; i < 3; ++i) {
      const Ref<SceneObject> holder = SceneObject::Create("wheel", ball->Owner());
      // A grounded wheel sits at 0.5 - 0.2 = 0.3 m, and its 0.2 m suspension plus 0.1 m radius
      // just reach the floor. The others hang at 3.5 m, far out of reach.
      holder->SetPosition(ball->Owner()->Position() + Vec3(0, i < each.grounded ? -0.2f : 3, 0));
      const Ref<WheelCollider> wheel = holder->Add<WheelCollider>();
      wheel->radius = 0.1f;
      wheel->suspensionDistance = 0.2f;
      ball->wheels.Add(wheel);
    }
    // Wheels learn of their ground contact during physics steps, so they get two before the jump
    // is asked for.
    RunSteps(2);
    // A last jump far in the past rules the interval out, leaving the ground check as the only
    // thing that decides.
    ball->lastJumpTime = -10;
    ball->_input.jump = true;
    EXPECT_EQ(Climb(ball, 0.3) > 1, each.jumps) << each.sphere << " sphere, " << each.grounded << " wheels down";
    // The wheels are children of the ball and go with it. The frame lets the removal finish before
    // the next ball is put on the same spot.
    Destroy(ball->Owner());
    RunFrames(1);
  }
}

TEST_F(FrogMachineControllers, LeavingTheThrustChairWhileThrustingStopsItsPlumesAndItsSound) {
  // The paths are relative to the chair: "./plume" is its child and "." the chair itself. The
  // plume does not play on its own, so any playing seen later comes from the thrusters.
  const Ref<SceneObject> chair = Spawn(R"({
    "components": { "RigidBody": {}, "BoxCollider": {}, "AudioSource": { "loop": true, "clip": "effects/jet_loop" },
                    "zvThrustController": { "thrusters": ["./plume"], "body": "." } },
    "children": [{ "name": "plume", "components": { "ParticleSystem": { "playOnEnable": false, "rate": 10 } } }]
  })");
  const auto thrust = chair->Get<zvThrustController>();
  const auto plume = chair->Find("plume")->Get<ParticleSystem>();
  const auto roar = chair->Get<AudioSource>();
  RunFrames(1);
  EXPECT_FALSE(plume->IsPlaying()) << "nothing blows before a rider thrusts";
  thrust->StartThrusters();
  RunSeconds(0.5);
  ASSERT_TRUE(plume->IsPlaying() && roar->IsPlaying());

  // Set by hand because nobody sits in the chair; the leaving call then has a ride to end, even
  // with null arguments.
  thrust->isControlled = true;
  thrust->DeactivatePlayerControl(nullptr, nullptr);
  EXPECT_FALSE(thrust->isThrusting);
  EXPECT_FALSE(plume->IsPlaying());
  // The target drops to 0 at once while the sound itself needs time to fade, so the source is only
  // checked a second later.
  EXPECT_EQ(thrust->volumeTarget, 0);
  RunSeconds(1);
  EXPECT_FALSE(roar->IsPlaying()) << "faded out and stopped";

  // No time passes between these calls, so the stop's fade is still pending when thrust returns.
  // If that fade were not called off, it would silence the source within the second that follows.
  thrust->StartThrusters();
  thrust->StopThrusters();
  thrust->StartThrusters();
  RunSeconds(1);
  EXPECT_TRUE(roar->IsPlaying());
  EXPECT_GT(roar->volume, 0.9f) << "thrust that comes back while the sound fades is heard again";
}

TEST_F(FrogMachineControllers, ASegwayTippedUntilItsUpIsNearlyLevelThrowsItsRiderOff) {
  const Ref<zvPlayer> rider = SceneObject::Create("player")->Add<zvPlayer>();
  rider->Actions = zvPlayerActions::CreateWithJoystickBindings();
  struct Case {
    float tilt;  // degrees about its forward
    bool thrown;
  };
  // What counts is how far up still points upwards: its height is about 0.17 at 80 degrees and
  // 0.07 at 86, so the limit lies between the two.
  for (const Case each : {Case{0, false}, Case{80, false}, Case{86, true}}) {
    const Ref<SceneObject> segway = Instantiate(Load<SceneObject>("rooms/race_tracks/machines/segway"),
                                                Vec3(0, 0.5f, 0), AngleAxis(each.tilt, kForward));
    // A kinematic body keeps the tilt it was given; otherwise gravity and contacts could change it
    // before the check.
    segway->Get<RigidBody>()->SetKinematic(true);
    const auto controller = segway->Get<zvSegwayController>();
    const auto seat = segway->GetInChildren<zvFrogPlacement>();
    RunFrames(1);
    controller->player = rider;
    controller->isControlled = true;
    seat->occupied = true;
    // A negative time stands for a seat that has not let go, so any time of 0 or more afterwards
    // proves a release.
    seat->releaseTime = -1;
    RunSteps(1);
    EXPECT_EQ(controller->isControlled, !each.thrown) << each.tilt << " degrees";
    EXPECT_EQ(seat->releaseTime >= 0, each.thrown) << each.tilt << " degrees: its seat let go";
    Destroy(segway);
    RunFrames(1);
  }
}

TEST_F(FrogMachineControllers, TheRemoteNamesItsTargetsPodAndFocusAndWithoutATargetNone) {
  const Ref<SceneObject> car =
      Spawn(R"({ "components": { "zvPlacementTargetProxy": { "targets": ["."], "focusTransform": "./focus" } },
                                         "children": [{ "name": "focus" }] })");
  const Ref<SceneObject> remote = Spawn(R"({ "position": [3, 0, 4],
    "components": { "zvVehicles.zvRemoteController": { "placementPodPrefab": "rooms/race_tracks/machines/pod" } } })");
  const auto activity = remote->Get<zvVehicles::zvRemoteController>();
  EXPECT_TRUE(activity->GetPlacementTargets().IsEmpty()) << "no target item";
  EXPECT_FALSE(activity->GetOverideCameraFocus());

  // The car's proxy lists "." as its target, which resolves to the car itself, hence the one-item
  // list below.
  activity->targetItem = car;
  EXPECT_EQ(activity->GetPlacementTargets(), List<Ref<SceneObject>>{car});
  EXPECT_EQ(activity->GetOverideCameraFocus(), car->Find("focus"));

  // The remote stands away from the origin at (3, 0, 4), so a pod left at a default position would
  // fail the comparison.
  const Ref<SceneObject> pod = activity->GetPlacementPod();
  ASSERT_TRUE(pod);
  EXPECT_EQ(pod->Position(), remote->Position()) << "made where the remote is";
  EXPECT_EQ(activity->GetPlacementPod(), pod) << "and only once";
  EXPECT_FALSE(activity->UpdateInteraction(nullptr)) << "no player, no press";
}

TEST_F(FrogMachineControllers, AGroundVehicleLeftAloneFreezesAfterThirtySecondsAndThawsWhileDriven) {
  const Ref<SceneObject> sled = SceneObject::Create("sled");
  const auto vehicle = sled->Add<CountingGroundVehicle>();
  const auto adapter = sled->Add<zvDrivableBody>();
  EXPECT_EQ(adapter->target, vehicle);
  // The two runs end at 29.5 s and 30.5 s, on either side of the thirty-second wait.
  RunSeconds(29.5);
  EXPECT_EQ(vehicle->freezes, 0);
  RunSeconds(1);
  EXPECT_GT(vehicle->freezes, 0) << "no player within 100 m";

  adapter->ActivatePlayerControl(Value::MakeTable());
  // Counted after the ride begins, so a thaw made by the activation itself does not blur the
  // one-per-frame count.
  const int thaws = vehicle->thaws;
  RunFrames(3);
  EXPECT_EQ(vehicle->thaws, thaws + 3) << "every frame while driven";
  // Both inputs are made non-zero first, since a steer input already at 0 would not show that
  // leaving clears it.
  vehicle->steerInput = 0.5f;
  vehicle->throttleInput = 1;
  adapter->DeactivatePlayerControl(Value::MakeTable());
  EXPECT_FALSE(adapter->isControlled);
  EXPECT_EQ(vehicle->steerInput, 0);
  // More than 30 s have passed since the sled was made. A wait that still ran from then would be
  // over already and could freeze it again within this second.
  const int frozen = vehicle->freezes;
  RunSeconds(1);
  EXPECT_EQ(vehicle->freezes, frozen) << "the wait starts again from the last ride";
}

TEST_F(FrogMachineControllers, ADroneParksWhenItsPilotLeavesAndACopterNeverDoes) {
  const Ref<SceneObject> drone = Spawn(R"({ "components": { "RigidBody": {}, "zvFantomDroneVehicle": {},
    "zvDrivableFantom": { "parkedDisplay": ["./parked"], "flightDisplay": ["./flying"] } },
    "children": [{ "name": "parked" }, { "name": "flying" }] })");
  const auto fantom = drone->Get<zvDrivableFantom>();
  EXPECT_TRUE(fantom->isParked) << "it can park, so it starts parked";
  EXPECT_TRUE(drone->Find("parked")->IsActiveSelf());
  EXPECT_FALSE(drone->Find("flying")->IsActiveSelf());
  fantom->ActivatePlayerControl(nullptr, nullptr);
  EXPECT_FALSE(fantom->isParked);
  EXPECT_TRUE(drone->Find("flying")->IsActiveSelf());
  fantom->DeactivatePlayerControl(nullptr, nullptr);
  EXPECT_TRUE(fantom->isParked) << "parked again";
  EXPECT_TRUE(drone->Find("parked")->IsActiveSelf());

  // The copter starts unparked and its beacon switched off, so both checks below see a state that
  // the calls kept or changed.
  const Ref<SceneObject> helicopter = Spawn(R"({ "components": { "RigidBody": {}, "zvHelicopterController": {},
    "zvDrivableCopter": { "isParked": false, "beacon": "./beacon" } }, "children": [{ "name": "beacon", "active": false }] })");
  const auto copter = helicopter->Get<zvDrivableCopter>();
  copter->ActivatePlayerControl(nullptr, nullptr);
  copter->DeactivatePlayerControl(nullptr, nullptr);
  EXPECT_FALSE(copter->isParked);
  copter->ActivateBeacon();
  EXPECT_TRUE(helicopter->Find("beacon")->IsActiveSelf());

  copter->SetDestroyed();
  EXPECT_TRUE(copter->IsBroken());
  // Being broken shows at once, but completion is delayed: the checks fall at 4.5 s and 5.5 s,
  // around the five-second mark.
  RunSeconds(4.5);
  EXPECT_FALSE(copter->isComplete);
  RunSeconds(1);
  EXPECT_TRUE(copter->isComplete) << "burnt out 5 s after the crash";
}

}  // namespace
}  // namespace game
