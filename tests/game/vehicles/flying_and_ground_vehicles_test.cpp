/*
 * Tests vehicles that move by forces of their own: a drone, a flying vehicle under water, a hover
 * pad, a balance vehicle on two runners, a sled, and a seat on a ball that can throw its rider.
 * Gravity is off unless a test turns it on, so a change of velocity after a step can be traced to
 * the vehicle. A test typically spawns a body, runs a frame for start-up, writes inputs or
 * velocities, runs a counted number of steps and reads velocity, height or the normal to which the
 * vehicle rights itself. Two small subclasses fix what a runner and the water report.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/avatar_collision_detection.h"
#include "game/core/objects/object.h"
#include "game/environment/effects/track_renderer.h"
#include "game/environment/water/water_manager.h"
#include "game/vehicles/aircraft/rotor_zones.h"
#include "game/vehicles/seats/physical_seat_avatar_controller.h"
#include "game/vehicles/seats/torque_avatar_controllable.h"
#include "game/vehicles/systems/flying_vehicle.h"
#include "game/vehicles/systems/ground_vehicle.h"
#include "support/engine_test.h"

namespace game {

/// A runner's track that reports whatever the test says, not what lies under it.
class HeldTrack : public zvTrackRenderer {
  ZV_TYPE(HeldTrack, zvTrackRenderer);

 protected:
  // With nothing done in a frame, isGrounded keeps what the test wrote until the vehicle reads it.
  void Frame() override {}
};
ZV_DESCRIBE(HeldTrack, "tests") {}

/// Water whose surface lies level at 1 m everywhere.
class LevelWater : public zvWaterManager {
  ZV_TYPE(LevelWater, zvWaterManager);

 protected:
  // The place is ignored, so the depth of a body is simply 1 minus its height.
  float _GetWaterLevelAtPosition(const Vec3& /*position*/) override { return 1; }
};
ZV_DESCRIBE(LevelWater, "tests") {}

namespace {

/// Free bodies in empty space, without gravity unless a test turns it on.
class FlyingAndGroundVehicles : public EngineTest {
 protected:
  // A test that needs weight sets gravity again after this has run.
  void SetUp() override { Physics::SetGravity(kZero); }

  // The argument is a list of further components without outer braces, as it is pasted in after
  // the rigid body. Without angular drag, a spin given in one step can be compared with an exact
  // number.
  Ref<SceneObject> Body(std::string_view components) {
    return Spawn(fmt::format(R"({{"components": {{"RigidBody": {{"mass": 2, "angularDrag": 0}}, {}}}}})", components));
  }
  /// How far in degrees `normal` leans from world up toward the level `axis`.
  static float Tilt(Vec3 normal, Vec3 axis) { return Degrees(std::atan2(Dot(normal, axis), normal.y)); }
};

TEST_F(FlyingAndGroundVehicles, TheDroneTiltsByTheStickAndMoreWithSpeedAndItsThrottleFollowsHeave) {
  struct Case {
    float surge, sway, heave, speed, throttle;  // speed ahead in metres per second; the throttle before the step
    float forwardTilt, rightTilt, throttleAfter;
  };
  // Two leans of 25 degrees at right angles add up like the sides of a right triangle, to about
  // 35.4.
  const float diagonal = 25 * std::sqrt(2.0f);
  const Case cases[] = {
      {0, 0, 0, 0, 0.5f, 0, 0, 0.47f},           // level, the throttle falls off
      {1, 0, 0, 0, 0.5f, 25, 0, 0.47f},          // full ahead at rest: the most tilt
      {-1, 0, 0, 0, 0.5f, -25, 0, 0.47f},        // back
      {0, 1, 0, 0, 0.5f, 0, 25, 0.47f},          // right
      {0, -0.5f, 0, 0, 0.5f, 0, -12.5f, 0.47f},  // half left
      {1, 1, 0, 0, 0.5f, 0, 0, 0.47f},           // diagonal: farther, below
      {1, 0, 0, 10, 0.5f, 27, 0, 0.47f},         // 10 m/s ahead adds 2 degrees
      {1, 0, 0, 200, 0.5f, 45, 0, 0.47f},        // at most 20 more
      {0, 0, 1, 0, 0, 0, 0, 0.1f},               // heave raises the throttle a tenth a step
      {0, 0, 1, 0, 0.95f, 0, 0, 1},              // up to 1
      {0, 0, -1, 0, 0.3f, 0, 0, 0.17f},          // sinking takes a tenth and the fall-off
      {0, 0, -1, 0, 0.1f, 0, 0, 0.05f},          // down to its idle
      {0, 0, 0, 0, 0.06f, 0, 0, 0.05f},          // and it never drops below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("surge {} sway {} heave {} speed {}", c.surge, c.sway, c.heave, c.speed));
    // Every row gets a drone of its own, destroyed at the end, so that throttle and speed do not
    // carry over. The frame after it lets the drone find its body.
    const auto drone = Body(R"("zvFantomDroneVehicle": {})")->Get<zvFantomDroneVehicle>();
    RunFrames(1);
    const Ref<RigidBody> body = drone->targetBody();
    body->SetVelocity(kForward * c.speed);
    // The stick leans the drone only while it spins, and most rows give no heave that would set it
    // spinning.
    drone->isSpinning = true;
    drone->heaveSpeed = c.throttle;
    drone->input().surge = c.surge;
    drone->input().sway = c.sway;
    drone->input().heave = c.heave;
    // Exactly one step, as the throttle changes in every step and the table holds the value after
    // the first.
    RunSteps(1);
    const Vec3 normal = drone->stabilizationNormal;
    if (c.surge != 0 && c.sway != 0) {
      EXPECT_NEAR(Angle(normal, kUp), diagonal, 0.3f) << "a diagonal stick tilts farther";
      EXPECT_NEAR(normal.x, normal.z, 1e-5f);
    } else {
      // Speed adds 0.2 degrees for each metre a second: 10 gives 25 + 2 = 27, while 200 would give
      // 40 more and is held to 20, so 45.
      EXPECT_NEAR(Tilt(normal, kForward), c.forwardTilt, 0.3f);
      EXPECT_NEAR(Tilt(normal, kRight), c.rightTilt, 0.3f);
    }
    // Without a climb the throttle loses 0.03 a step. Sinking from 0.3 gives 0.3 - 0.1 - 0.03 =
    // 0.17; from 0.1 it would fall below zero and is held at 0.05. A climb takes no fall-off: 0
    // becomes 0.1.
    EXPECT_NEAR(drone->heaveSpeed, c.throttleAfter, 1e-5f);
    EXPECT_EQ(drone->flightActive, c.heave == 0) << "the height hold runs only while no climb is asked for";
    Destroy(drone->Owner());
  }
}

TEST_F(FlyingAndGroundVehicles, ADroneNeverGivenHeaveFallsLikeAStone) {
  Physics::SetGravity({0, -9.81f, 0});
  const auto drone = Body(R"("zvFantomDroneVehicle": {})")->Get<zvFantomDroneVehicle>();
  drone->input().surge = 1;
  // Fifty steps of 0.02 seconds make one second of free fall, so the speed is gravity's 9.81. Even
  // a slight thrust or damping would show beyond the tolerance.
  RunSteps(50);
  EXPECT_FALSE(drone->isSpinning);
  EXPECT_NEAR(drone->targetBody()->Velocity().y, -9.81f, 0.05f) << "no thrust, no hold, no damping";
  EXPECT_EQ(drone->stabilizationNormal, kUp) << "the stick leans it only once flying";
}

TEST_F(FlyingAndGroundVehicles, AClimbingDroneHoldsTheHeightAtWhichHeaveIsLetGo) {
  Physics::SetGravity({0, -9.81f, 0});
  const auto drone = Body(R"("zvFantomDroneVehicle": {})")->Get<zvFantomDroneVehicle>();
  RunFrames(1);
  drone->isSpinning = true;  // as the first heave does
  drone->input().heave = 1;
  RunSteps(24);
  // Read before the last step with heave. That step takes the target from the height at which it
  // finds the drone, before the body moves on, so the held height should match this reading and
  // not the one a step later.
  const float letGo = drone->GetCurrentY();
  EXPECT_GT(letGo, 1) << "it climbed";
  RunSteps(1);  // the last step with the stick up
  drone->input().heave = 0;
  RunSteps(1);
  const float held = drone->targetLevitationHeight;
  EXPECT_NEAR(held, letGo, 1e-4f) << "it follows the drone until let go";
  // Four seconds let the drone come to rest. The target must not move meanwhile, while the drone
  // itself may stay up to half a metre off.
  RunSeconds(4);
  EXPECT_NEAR(drone->targetLevitationHeight, held, 1e-4f);
  EXPECT_NEAR(drone->GetCurrentY(), held, 0.5f);
  EXPECT_NEAR(drone->targetBody()->Velocity().y, 0, 0.05f) << "and settles there";
  EXPECT_GE(drone->heaveSpeed, 0.05f);
}

TEST_F(FlyingAndGroundVehicles, ABrokenRotorDownsTheDroneForGood) {
  const auto object = Body(R"("zvFantomDroneVehicle": {})");
  const auto drone = object->Get<zvFantomDroneVehicle>();
  const auto rotor = object->Add<zvDroneRotor>();
  drone->rotors.Add(rotor);
  drone->isSpinning = true;
  drone->input().heave = 1;
  // Two steps with a sound rotor show that having a rotor in the list does not by itself bring the
  // drone down.
  RunSteps(2);
  EXPECT_FALSE(drone->isCrashed);
  rotor->broken = true;
  RunSteps(1);
  EXPECT_TRUE(drone->isCrashed);
  EXPECT_FALSE(drone->isSpinning);
  EXPECT_EQ(drone->input().heave, 0) << "its input is reset";
  // Taken after the crash. With no gravity and no forces the velocity has to stay exactly the
  // same, even though the rotor is mended and heave is given again: the crash does not undo
  // itself.
  const Vec3 velocity = drone->targetBody()->Velocity();
  rotor->broken = false;
  drone->input().heave = 1;
  RunSteps(25);
  EXPECT_EQ(drone->targetBody()->Velocity(), velocity) << "a crashed drone gives itself no forces";
}

TEST_F(FlyingAndGroundVehicles, UnderWaterAFlyingVehicleIsLiftedByAtMostOneAndAHalfMetresASecondAndHoldsNoHeight) {
  zvWaterManager::SetInstance(SceneObject::Create("water")->Add<LevelWater>());
  // The lift is 1.5 times the depth, up to 1.5: at 0.4 it is 0.6, at 1 and 3 it is 1.5, and above
  // the surface there is none.
  const std::pair<float, float> depths[] = {{3, 1.5f}, {1, 1.5f}, {0.4f, 0.6f}, {-0.5f, 0}};  // depth, lift
  for (const auto& [depth, lift] : depths) {
    SCOPED_TRACE(depth);
    const auto flyer = Body(R"("zvFlyingVehicle": {})")->Get<zvFlyingVehicle>();
    flyer->Owner()->SetPosition({0, 1 - depth, 0});
    RunFrames(1);
    // The height hold is switched on just before the water is looked at, so that a false
    // afterwards means the water switched it off.
    flyer->flightActive = true;
    flyer->UpdateWaterLevel();
    RunSteps(1);
    // The whole lift is there after a single step and is not divided by the body's mass of 2, so
    // it acts as a change of velocity.
    EXPECT_NEAR(flyer->targetBody()->Velocity().y, lift, 1e-4f) << "whatever its mass";
    EXPECT_EQ(flyer->flightActive, depth <= 0);
    Destroy(flyer->Owner());
  }
}

TEST_F(FlyingAndGroundVehicles, TheHoverPadRisesTwoMetresAndTakesItsHeightFromAscend) {
  Physics::SetGravity({0, -9.81f, 0});
  const auto object = Body(R"("zvLevitatingVehicle": {"threshold": 0.25})");
  // It replaces the zero drag that Body gives, so that the swing from righting itself can die
  // down.
  object->Get<RigidBody>()->SetAngularDrag(2);  // as the pad in the park
  // The pad takes its target from where it starts: 1 + 2 = 3.
  object->SetPosition({0, 1, 0});
  object->SetEuler({20, 0, 10});
  const auto pad = object->Get<zvLevitatingVehicle>();
  RunSeconds(5);
  EXPECT_NEAR(pad->targetLevitationHeight, 3, 1e-4f);
  EXPECT_NEAR(object->Position().y, 3, 0.1f);
  EXPECT_LT(Angle(object->Up(), kUp), 2) << "it rights itself";

  // A rise counts in full and a descent by a quarter, both held within the threshold of 0.25: -0.4
  // gives -0.1, and -3 would give -0.75 but stops at -0.25.
  const std::pair<float, float> ascents[] = {{0.1f, 0.1f}, {2, 0.25f}, {-0.4f, -0.1f}, {-3, -0.25f}};
  for (const auto& [value, rise] : ascents) {
    pad->Ascend(value);
    // The target is compared with the present height. Calls one after another do not add up, as
    // each sets the target anew from there.
    EXPECT_NEAR(pad->targetLevitationHeight - pad->currentHeight, rise, 1e-5f) << value;
  }
}

TEST_F(FlyingAndGroundVehicles, TheBalanceVehicleGripsAndPushesOnlyOnTwoRunners) {
  struct Case {
    int grounded;
    Vec3 velocity, after;
  };
  // Grip takes a tenth of the sideways speed, 5 to 4.5. A fall of 2 adds 0.2 along the heading, so
  // 4 becomes 4.2 and -4 becomes -3.8; the fall itself stays at -2.
  const Case cases[] = {
      {2, {5, 0, 0}, {4.5f, 0, 0}},      // sliding sideways loses a tenth a step
      {2, {0, 0, 5}, {0, 0, 5}},         // running straight keeps its speed
      {2, {0, -2, 4}, {0, -2, 4.2f}},    // falling along its heading pushes it on
      {2, {0, -2, -4}, {0, -2, -3.8f}},  // backwards too, along its heading
      {1, {5, -2, 0}, {5, -2, 0}},       // one runner: nothing
      {0, {0, -2, 4}, {0, -2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} runners, ({}, {}, {})", c.grounded, c.velocity.x, c.velocity.y, c.velocity.z));
    const auto object = Body(R"("zvBalanceVehicle": {})");
    const auto balance = object->Get<zvBalanceVehicle>();
    // The runners are counted from the first, so a row with 1 leaves the second off the ground.
    // They are added before the frame in which the vehicle starts up.
    for (int runner = 0; runner < 2; ++runner) {
      const auto track = SceneObject::Create("runner", object)->Add<HeldTrack>();
      track->isGrounded = runner < c.grounded;
      balance->trackRenderers.Add(track);
    }
    RunFrames(1);
    // Set after the start-up frame, so that exactly one step acts on the velocity in the table.
    object->Get<RigidBody>()->SetVelocity(c.velocity);
    RunSteps(1);
    const Vec3 velocity = object->Get<RigidBody>()->Velocity();
    EXPECT_NEAR(Distance(velocity, c.after), 0, 1e-4f) << velocity.x << " " << velocity.y << " " << velocity.z;
    Destroy(object);
  }
}

TEST_F(FlyingAndGroundVehicles, TheSledTipsForwardEveryStepSteersAndLeansWithTheThrottle) {
  // Stabilizing is off, so that the balance vehicle does not right the body and the spin measured
  // is the sled's own.
  const auto object = Body(R"("zvSledController": {"throttlePower": 1, "steerPower": 2, "parentBody": ".:RigidBody"},
                                 "zvBalanceVehicle": {"stabilize": false})");
  const auto sled = object->Get<zvSledController>();
  const Ref<RigidBody> body = object->Get<RigidBody>();
  RunFrames(1);
  EXPECT_EQ(sled->balanceVehicle, object->Get<zvBalanceVehicle>()) << "found at start-up";
  // Spin gathered during the start-up frame is cleared, as the next check wants that of one step:
  // 1 * 0.02 about the right axis.
  body->SetAngularVelocity(kZero);
  RunSteps(1);
  EXPECT_NEAR(Distance(body->AngularVelocity(), kRight * Clock::kStep), 0, 1e-5f) << "no input, still a tip forward";
  EXPECT_EQ(sled->balanceVehicle->stabilizationNormal, kUp) << "at rest it does not lean";

  body->SetAngularVelocity(kZero);
  sled->steerInput = 1;
  RunSteps(1);
  // Steer power 2 over a step of 0.02 gives 0.04, with the sign turned round.
  EXPECT_NEAR(body->AngularVelocity().y, -2 * Clock::kStep, 1e-5f) << "a positive steer turns it left";

  sled->steerInput = 0;
  sled->throttleInput = 1;
  body->SetFrozen(Freeze::Rotation);  // so that its forward stays put
  // The engine speed eases towards the throttle, and a hundred steps, two seconds, bring it there.
  // The lean follows it: 15 degrees at 1 and -15 at -1.
  RunSteps(100);
  EXPECT_NEAR(sled->engineSpeed, 1, 1e-3f);
  EXPECT_NEAR(Tilt(sled->balanceVehicle->stabilizationNormal, object->Forward()), 15, 0.05f);
  sled->throttleInput = -1;
  RunSteps(100);
  EXPECT_NEAR(Tilt(sled->balanceVehicle->stabilizationNormal, object->Forward()), -15, 0.05f);
}

TEST_F(FlyingAndGroundVehicles, TheSledPuffsAtMostEveryTwoSecondsAndRaisesItsRiderWhileJumpIsHeld) {
  // The tail is pitched by -90 so that the puff pushes straight up and can be read from the
  // vertical speed. The hips take the height of one of the two markers, 0.3 while jump is held and
  // 0.1 otherwise.
  const auto object = Spawn(R"({"components": {"RigidBody": {"mass": 2},
      "zvSledController": {"parentBody": ".:RigidBody", "fartLocation": "./tail", "hips": "./hips", "arseUp": "./up",
                           "arseDown": "./down"}},
    "children": [{"name": "tail", "rotation": [-90, 0, 0]}, {"name": "hips"},
                 {"name": "up", "position": [0, 0.3, 0]}, {"name": "down", "position": [0, 0.1, 0]}]})");
  const auto sled = object->Get<zvSledController>();
  const Ref<RigidBody> body = object->Get<RigidBody>();
  body->SetFrozen(Freeze::Rotation);  // against its constant tip forward
  RunFrames(1);
  EXPECT_NEAR(object->Find("hips")->LocalPosition().y, 0.1f, 1e-6f);
  sled->impulseHeld = true;
  RunFrames(1);
  EXPECT_NEAR(object->Find("hips")->LocalPosition().y, 0.3f, 1e-6f);

  sled->TryImpulse();
  RunSteps(1);
  EXPECT_EQ(body->Velocity(), kZero) << "not within two seconds of starting";
  // The wait of two seconds counts from the start as well as from the last puff, so 2.1 are needed
  // before the first one.
  RunSeconds(2.1);
  sled->TryImpulse();
  RunSteps(1);
  const float push = body->Velocity().y;
  // A puff has one of two strengths, 4 or 1.2, and which one comes is not fixed here; the next
  // check compares with the strength that came.
  EXPECT_TRUE(std::abs(push - 4) < 1e-4f || std::abs(push - 1.2f) < 1e-4f) << push;
  sled->TryImpulse();
  RunSteps(1);
  EXPECT_NEAR(body->Velocity().y, push, 1e-4f) << "the second try within two seconds does nothing";
}

/// A physical seat on a ball that its torque controllable rolls.
class PhysicalSeat : public FlyingAndGroundVehicles {
 protected:
  void SetUp() override {
    FlyingAndGroundVehicles::SetUp();
    const auto ball = Body(R"("zvPhysicalSeatAvatarController": {"targetBody": ".:RigidBody"},
                              "zvTorqueAvatarControllable": {"ball": ".:RigidBody", "useBallMovement": false,
                                                             "torqueForce": 0.001})");
    seat = ball->Get<zvPhysicalSeatAvatarController>();
    // The seat is initialised by hand and marked as taken, as no avatar sits down in it here.
    seat->Init();
    seat->occupied = true;
  }

  // Makes up a collision as the seat would be told of it. The name of the own collider is what
  // tells the ball from the rider, so each hit gets a new object with that name.
  zvAvatarCollisionData Hit(zvCollisionType type, float speed, std::string_view ownCollider = "ball") {
    zvAvatarCollisionData hit;
    hit.collisionType = type;
    hit.relativeVelocity = kForward * speed;
    hit.ownCollider = SceneObject::Create(std::string(ownCollider))->Add<SphereCollider>();
    return hit;
  }

  Ref<zvPhysicalSeatAvatarController> seat;
};

TEST_F(PhysicalSeat, ThrowsItsRiderOffAtAHardBlowOrWhenTheRiderTouchesScenery) {
  const auto other = Spawn(R"({"components": {"zvObject": {"objectType": ["Creature"]}}})")->Get<zvObject>();
  struct Case {
    zvCollisionType type;
    float speed;
    std::string_view collider;
    bool creature, thrown;
  };
  // The blow is judged by the square of the speed, with a limit between 196 and 256. For scenery
  // the speed does not count: the ball at 40, which is 1600, keeps its rider, while the rider's
  // own collider at 0.1 is enough.
  const Case cases[] = {
      {zvCollisionType::BODY, 14, "ball", false, false},  // q = 196
      {zvCollisionType::BODY, 16, "ball", false, true},   // q = 256
      {zvCollisionType::OBJECT, 16, "ball", true, true},
      {zvCollisionType::OBJECT, 16, "ball", false, false},  // a world object that is neither creature nor vehicle
      {zvCollisionType::OBJECT, 14, "ball", true, false},
      {zvCollisionType::SURFACE, 40, "ball", false, false},            // the ball on the ground
      {zvCollisionType::SURFACE, 0.1f, "RiderCollider", false, true},  // the rider brushing a wall
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} at {} on {}", EnumName(c.type), c.speed, c.collider));
    // A throw leaves this set, so it has to be cleared or the next row would seem to throw as
    // well.
    seat->released = false;
    zvAvatarCollisionData hit = Hit(c.type, c.speed, c.collider);
    if (c.type == zvCollisionType::OBJECT) {
      // One object serves the table and changes its type by row; for other kinds of collision it
      // is not attached to the hit.
      other->objectType = c.creature ? zvObjectType::Creature : zvObjectType::Body;
      hit.obj = other;
    }
    seat->OnCollisionEvent(hit);
    EXPECT_EQ(seat->released, c.thrown);
  }
}

TEST_F(PhysicalSeat, GivesItsBallTheTorqueTwiceAStep) {
  // A second ball with the same torque settings as the seat's but no seat, to give the measure of
  // one push. The two settings have to be kept alike.
  const auto alone =
      Body(R"("zvTorqueAvatarControllable": {"ball": ".:RigidBody", "useBallMovement": false, "torqueForce": 0.001})");
  const auto single = alone->Get<zvTorqueAvatarControllable>();
  for (const auto& torque : {seat->torque, single}) torque->input().torqueY = 1;
  ASSERT_TRUE(seat->hasTorque()) << "found on its own object";
  seat->ProcessPhysics(nullptr);
  single->ProcessPhysics(nullptr);
  // Both balls take their pushes in the same step, so their spins can be compared directly.
  RunSteps(1);
  const Vec3 twice = seat->targetBody->AngularVelocity();
  const Vec3 once = alone->Get<RigidBody>()->AngularVelocity();
  // Without this, two balls that do not turn would pass the comparison below, as zero is twice
  // zero.
  EXPECT_GT(Length(once), 0);
  EXPECT_NEAR(Distance(twice, once * 2.0f), 0, 1e-5f);
}

}  // namespace
}  // namespace game
