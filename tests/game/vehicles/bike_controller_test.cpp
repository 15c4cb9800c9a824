/*
 * Checks the geared bike's wheels, gearbox, engine, steering and lean, and the adapter that a
 * rider uses to control it. The fixture loads the bike without gravity; a case writes the gear,
 * throttle, steer or engine speed into its fields, runs one physics step at a chosen road speed
 * and reads the fields again. Those fields are shared state that the step itself changes, so each
 * case sets what it depends on afresh.
 */
#include "game/vehicles/systems/bike_controller.h"
#include "engine/object/scene_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicles/placement/drivable_bike.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The race tracks' geared bike, made in the air: each case sets the moment, and one physics step runs the bike.
class GearedBike : public EngineTest {
 protected:
  GearedBike() {
    bike = Instantiate(Load<SceneObject>("rooms/race_tracks/machines/geared_bike"))->Get<zvBikeController>();
    body = bike->Get<RigidBody>();
    body->useGravity = false;
    // The bike builds its wheel colliders during this frame, before a test looks at them.
    RunFrames(1);
  }

  /// One step at `kmh` along the bike, after the gears were last changed long ago.
  void Step(float kmh) {
    // shiftDelay holds the scene time until which shifts are refused, so 0 allows one at once.
    bike->shiftDelay = 0;
    // Dividing by 3.6 turns km/h into metres a second: 36 becomes 10.
    body->SetVelocity(bike->Owner()->Forward() * (kmh / 3.6f));
    RunSteps(1);
  }

  Ref<zvBikeController> bike;
  Ref<RigidBody> body;
};

TEST_F(GearedBike, MeasuresItsWheelsAndPutsEachOnAColliderOfItsOwn) {
  ASSERT_EQ(bike->wheels.Count(), 2);
  const zvWheelComponent& front = bike->wheels[0];
  const zvWheelComponent& back = bike->wheels[1];
  EXPECT_EQ(front.collider->Owner()->Name(), "front wheel WheelCollider");
  EXPECT_EQ(front.collider->Owner()->Parent(), bike->Owner());
  EXPECT_NEAR(front.collider->radius, 0.5f, 1e-4f) << "the wheel's sphere, before the wheel's scale";
  // The collider has its own object under the bike, so it must copy the wheel's scale for the
  // unscaled radius of 0.5 to match the wheel.
  EXPECT_EQ(front.collider->Owner()->LocalScale(), front.wheel->LocalScale());
  EXPECT_FALSE(front.drive);
  EXPECT_EQ(front.maxSteer, 30);
  EXPECT_TRUE(back.drive);
  EXPECT_EQ(back.maxSteer, 0);
  EXPECT_TRUE(bike->wheels[0].wheel->GetAll<WheelCollider>().IsEmpty()) << "the measuring collider is gone";
  EXPECT_EQ(front.collider->forwardFriction.asymptoteValue, 5000);
  EXPECT_EQ(front.collider->sidewaysFriction.asymptoteValue, 7500);
  EXPECT_EQ(front.collider->forwardFriction.stiffness, 0.1f);
}

TEST_F(GearedBike, TheGearboxShiftsByEngineSpeedAndRoadSpeed) {
  struct Case {
    int gear;
    float accel;
    float kmh;
    float rpm;
    int then;
    const char* what;
  };
  // The pairs stand on both sides of a limit: 4100 and 3900 rpm around the up-shift at 4000, 0.5
  // and 3 km/h for going into reverse, 3 and 8 km/h around the 5 for leaving it. Gear 0 is reverse
  // and 5 is the highest.
  const Case cases[] = {
      {1, 1, 40, 4100, 2, "over 4000 rpm with the throttle open: up"},
      {1, 1, 40, 3900, 1, "under 4000 rpm: stays"},
      {2, 0, 40, 4100, 2, "throttle shut: no up-shift"},
      {3, 0.5f, 30, 1400, 2, "under 1500 rpm: down"},
      {1, 0.5f, 10, 1000, 1, "never below first by engine speed"},
      {1, -1, 0.5f, 0, 0, "standing, braking: into reverse"},
      {1, -1, 3, 0, 1, "rolling at 3 km/h, braking: stays"},
      {0, 1, 3, 0, 1, "reverse, throttle open, slower than 5 km/h: into first"},
      {0, 1, 8, 0, 0, "reverse at 8 km/h: stays"},
      {5, 1, 150, 5000, 5, "top gear: nowhere to go"},
  };
  for (const Case& each : cases) {
    bike->currentGear = each.gear;
    bike->accel = each.accel;
    bike->motorRPM = each.rpm;
    Step(each.kmh);
    EXPECT_EQ(bike->currentGear, each.then) << each.what;
  }
}

TEST_F(GearedBike, AGearStaysASecondAfterAnUpShiftAndATenthAfterADownShift) {
  bike->currentGear = 2;
  bike->shiftDelay = 0;
  bike->ShiftUp();
  EXPECT_EQ(bike->currentGear, 3);
  // The refusal is stored as a moment in scene time, not as a remaining duration, so it runs out
  // without being counted down.
  EXPECT_NEAR(bike->shiftDelay, SinceSceneLoaded() + 1, 1e-4f);
  bike->ShiftDown();
  bike->ShiftUp();
  EXPECT_EQ(bike->currentGear, 3) << "refused within the second";
  // Just past the second that follows an up-shift; the 0.12 further down is likewise just past the
  // tenth after a down-shift.
  RunSeconds(1.05);
  bike->ShiftDown();
  EXPECT_EQ(bike->currentGear, 2);
  bike->ShiftDown();
  EXPECT_EQ(bike->currentGear, 2) << "refused within a tenth";
  RunSeconds(0.12);
  bike->ShiftDown();
  EXPECT_EQ(bike->currentGear, 1);
}

TEST_F(GearedBike, TheEngineFallsBackFromItsRedlineReverseFlipsTheThrottleAndSteeringNarrowsWithSpeed) {
  bike->currentGear = 2;
  bike->motorRPM = 6000;
  // One step takes 6000 to 5700, still above the limit of 5500, so the engine drops to 5200.
  Step(0);
  EXPECT_EQ(bike->motorRPM, 5200) << "0.95 of 6000 is still past 5500";

  bike->currentGear = 0;
  bike->accel = 0.5f;
  Step(20);
  EXPECT_EQ(bike->accel, -0.5f) << "reversing below 100 km/h";

  struct Case {
    float kmh;
    float angle;
  };
  // The steer is pulled 0.1 toward the idle "Horizontal" axis first: 0.9 of full lock, then divided by the speed.
  for (const Case each : {Case{0, 27}, Case{60, 13.5f}, Case{900, 0.9f}, Case{2000, 0.9f}}) {
    bike->currentGear = 1;
    bike->accel = 0;
    // Set again for each speed, because the step itself pulls the steer toward the idle axis.
    bike->steer = 1;
    Step(each.kmh);
    // Full lock of 30 degrees times 0.9 is 27. The results fit a divisor of speed / 30 kept
    // between 1 and 30: 60 km/h halves the angle to 13.5, and 900 and 2000 km/h both end at 0.9.
    EXPECT_NEAR(bike->wheels[0].collider->steerAngle, each.angle, 0.05f) << each.kmh << " km/h";
    EXPECT_EQ(bike->wheels[1].collider->steerAngle, 0) << "the back wheel never steers";
  }
}

TEST_F(GearedBike, OffTheGroundItIsPulledDownItsAxlesHangAndItNoLongerLeans) {
  bike->Owner()->SetRotation(AngleAxis(10, kForward));
  body->SetAngularVelocity(kZero);
  Step(0);
  EXPECT_FALSE(bike->grounded);
  // Starting from rest without gravity, the fall after one step comes from the pull of both wheels
  // alone.
  EXPECT_NEAR(body->Velocity().y, -2 * 500 / body->Mass() * Clock::kStep, 1e-3f) << "500 N down for each wheel";
  for (const zvWheelComponent& wheel : bike->wheels) {
    EXPECT_NEAR(wheel.axle->LocalPosition().y, wheel.startPos.y - 0.2f, 1e-4f) << "hung at full travel";
  }
  // Stops the fall from the step above, so that the next frames test only whether the lean is left
  // alone.
  body->SetVelocity(kZero);
  RunFrames(3);
  EXPECT_NEAR(bike->Owner()->Euler().z, 10, 0.5f) << "the lean is not applied in the air";

  // Set down on a floor, it stands on its wheels and is rolled back to its lean, none at rest.
  const Ref<SceneObject> floor = SceneObject::Create("floor");
  floor->SetLayer(LayerByName("Terrain"));
  floor->SetLocalScale({20, 1, 20});
  // The floor is 1 thick, so the extra 0.5 puts its top 0.62 below the bike's origin.
  floor->SetPosition(bike->Owner()->Position() - Vec3(0, 0.62f + 0.5f, 0));
  floor->Add<BoxCollider>();
  body->useGravity = true;
  RunSeconds(1);
  EXPECT_TRUE(bike->grounded);
  // DeltaAngle makes a tiny lean to the other side, read as 359.9, count as 0.1 and not as a full
  // turn.
  EXPECT_NEAR(DeltaAngle(0, bike->Owner()->Euler().z), 0, 1) << "upright";
  for (const zvWheelComponent& wheel : bike->wheels) {
    EXPECT_NEAR(wheel.axle->LocalPosition().y, wheel.pos_y, 0.05f) << "the axle back at the wheel's height";
  }
}

TEST_F(GearedBike, LeavingItClearsWhatTheRiderLastAsked) {
  const auto adapter = bike->Get<zvDrivableBike>();
  ASSERT_TRUE(adapter);
  EXPECT_EQ(adapter->target, bike) << "found on its object";
  // Steer, throttle and shift all start away from their resting values, so each check below shows
  // that leaving the bike cleared it.
  bike->steer = -0.7f;
  bike->accel = 1;
  bike->shift = true;
  adapter->isControlled = true;
  adapter->DeactivatePlayerControl(nullptr, nullptr);
  EXPECT_FALSE(adapter->isControlled);
  EXPECT_EQ(bike->steer, 0);
  EXPECT_EQ(bike->accel, 0) << "it does not ride off alone";
  EXPECT_FALSE(bike->shift);
}

}  // namespace
}  // namespace game
