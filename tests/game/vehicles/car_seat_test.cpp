/*
 * Checks how a driver's pedals, steering and hand brake become the inputs of a vehicle controller,
 * on a bare car without wheels or road. The tests fill carInput, let the seat pass it on, and read
 * the controller's fields. Leaving through Unsubscribe clears the driver's input and, where there
 * is a car, its throttle and steering.
 */
#include "game/vehicles/car/vehicle_controller.h"
#include "game/vehicles/seats/car_seat_avatar_controllers.h"
#include "support/engine_test.h"

namespace game {
namespace {

class CarSeat : public EngineTest {
 protected:
  void SetUp() override {
    const auto car =
        Spawn(R"({"components": {"RigidBody": {}, "VehicleController": {}, "zvCarDriverAvatarController": {}}})");
    vehicle = car->Get<VehicleController>();
    seat = car->Get<zvCarDriverAvatarController>();
    seat->vehicle = vehicle;
  }

  Ref<VehicleController> vehicle;
  Ref<zvCarDriverAvatarController> seat;
};

TEST_F(CarSeat, ReverseBrakesWhileRollingForwardAndBacksOnceStopped) {
  struct Case {
    float speed, accelerate, reverse;
    float throttle, brake;
  };
  // Rolling forward, Reverse goes to the brake; rolling backwards, Accelerate does. At -0.05 the
  // car still counts as standing, so the pedals are summed to 0.1 - 0.1 = 0, where a rolling car
  // would brake by 0.1.
  const Case cases[] = {
      {0, 0, 1, -1, 0},        // at rest, Reverse backs
      {5, 0.5f, 1, 0.5f, 1},   // rolling forward, Reverse brakes and Accelerate still drives
      {-3, 0.7f, 0, 0, 0.7f},  // rolling backwards, Accelerate brakes
      {0.05f, 0.7f, 0, 0.7f, 0}, {-0.05f, 0.1f, 0.1f, 0, 0},  // both pedals barely touched
  };
  for (const Case& c : cases) {
    // The speed is written by hand and no step runs before it is read, so the simulation cannot
    // change it.
    vehicle->m_speed = c.speed;
    seat->carInput().forward = c.accelerate;
    seat->carInput().reverse = -c.reverse;
    seat->UpdateCarInput();
    EXPECT_FLOAT_EQ(vehicle->throttleInput, c.throttle) << c.speed << " " << c.accelerate << " " << c.reverse;
    EXPECT_FLOAT_EQ(vehicle->brakeInput, c.brake) << c.speed << " " << c.accelerate << " " << c.reverse;
  }
}

TEST_F(CarSeat, SteersTowardsTheWheelAndLeavesTheCarOnItsHandbrake) {
  seat->flipSteering = true;
  seat->carInput().steer = 1;
  seat->carInput().handbrake = true;
  // The steering eases towards its target from update to update, so it takes repeated frames to
  // come within 0.01 of full lock.
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames(1);
    seat->UpdateCarInput();
  }
  EXPECT_NEAR(vehicle->steerInput, -1, 0.01f);
  EXPECT_EQ(vehicle->handbrakeInput, 1);

  // The hand brake is let off and the throttle opened first, so that the values found afterwards
  // come from leaving the seat.
  seat->carInput().handbrake = false;
  seat->carInput().forward = 1;
  seat->UpdateCarInput();
  seat->Unsubscribe();
  EXPECT_EQ(vehicle->throttleInput, 0);
  EXPECT_EQ(vehicle->steerInput, 0);
  EXPECT_EQ(vehicle->handbrakeInput, 1) << "a car that is left stands on its hand brake";
  EXPECT_EQ(seat->carInput().forward, 0);
}

TEST_F(CarSeat, ASeatWithoutItsCarStillTakesTheDriversInputAndLetsThemGo) {
  // Neither ProcessUpdate nor Unsubscribe may rely on the vehicle: the input is still cleared, and
  // the focus target stays at the origin where it was created.
  seat->vehicle = nullptr;
  seat->avatarFocusTarget = SceneObject::Create("focus");
  seat->carInput().forward = 1;
  seat->carInput().steer = -1;
  seat->ProcessUpdate(nullptr);
  EXPECT_EQ(seat->avatarFocusTarget->Position(), kZero) << "no car, nothing to look ahead of";
  seat->Unsubscribe();
  EXPECT_EQ(seat->carInput().forward, 0);
}

}  // namespace
}  // namespace game
