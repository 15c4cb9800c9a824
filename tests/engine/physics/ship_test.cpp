#include "engine/physics/ship_controller.h"
#include "physics_test.h"

namespace engine {
namespace {

/// A 400 kg hull at the surface of calm water at height 0, with one engine of 1200 N under its stern and one rudder.
/// Gravity is off and the hull is held level, as floating would hold it, so that only the ship moves it.
class ShipTest : public PhysicsTest {
 protected:
  ShipTest() {
    hull->useGravity = false;
    hull->SetMass(400);
    hull->SetAngularDrag(0);
    hull->SetFrozen(Freeze::RotationX | Freeze::RotationZ);
    hull->Owner()->Add<BoxCollider>()->SetSize({1.8f, 0.9f, 4.4f});
    ship = hull->Owner()->Add<ShipController>();
    ship->engines.Add({.position = {0, -0.4f, -2.2f}, .maxThrust = 1200});
    ship->rudders.Add({});
    ship->waterHeight = [this](const Vec3&) { return level; };
  }

  float level = 0;  ///< Of the water.
  Ref<RigidBody> hull = Place<RigidBody>({0, 0.1f, 0});
  Ref<ShipController> ship;
};

TEST_F(ShipTest, TheRudderAndTheEngineFollowTheHelmAtTheirRates) {
  ship->SetSteering(3);
  ship->SetThrottle(-1);
  EXPECT_EQ(ship->Steering(), 1) << "asked for within -1 to 1";
  RunSeconds(0.25);
  EXPECT_NEAR(ship->rudders[0].AnglePercent, 0.5f, 0.03f) << "two full locks a second";
  EXPECT_NEAR(ship->engines[0].currentThrust, -0.375f, 0.03f) << "one and a half a second";
  RunSeconds(1);
  EXPECT_EQ(ship->rudders[0].AnglePercent, 1);
  EXPECT_EQ(ship->engines[0].currentThrust, -1);
  EXPECT_LT(ship->Speed(), -1) << "astern";
}

TEST_F(ShipTest, RunsAtItsThrustOverTheDragAheadAndOnlyWithItsScrewInTheWater) {
  ship->SetThrottle(1);
  RunSeconds(30);
  EXPECT_NEAR(ship->Speed(), 1200.0f / 400 / ship->forwardDrag, 0.2f);
  EXPECT_CLOSE(hull->Velocity(), Vec3(0, 0, ship->Speed()), 0.01f);
  EXPECT_TRUE(ship->engines[0].isSubmerged);

  ship->keelDepth = 0.5f;
  level = -0.35f;  // The screw is out of the water, and the keel just in it.
  const float before = ship->Speed();
  RunSeconds(2);
  EXPECT_FALSE(ship->engines[0].isSubmerged);
  EXPECT_LT(ship->Speed(), before) << "drag alone";
  level = -10;
  const Vec3 dry = hull->Velocity();
  RunSeconds(1);
  EXPECT_CLOSE(hull->Velocity(), dry, 0.01f) << "out of the water nothing pushes or holds it";
}

TEST_F(ShipTest, TheRudderTurnsItInProportionToItsSpeedAndTheWaterHoldsItAgainstSkidding) {
  ship->SetSteering(1);
  RunSeconds(2);
  EXPECT_LT(std::abs(hull->AngularVelocity().y), 1e-4f) << "at rest the rudder turns nothing";

  ship->SetThrottle(1);
  RunSeconds(20);
  ship->SetSteering(0);
  RunSeconds(3);
  const auto turnRate = [&] { return hull->AngularVelocity().y; };
  ship->SetSteering(1);
  RunSeconds(3);
  const float fast = turnRate();
  EXPECT_GT(fast, 0.2f) << "to starboard, towards +x from +z";
  const float across = std::abs(Dot(hull->Velocity(), hull->Owner()->Right()));
  EXPECT_LT(across, 0.25f * std::abs(ship->Speed())) << "it goes where it points, not sideways";

  ship->SetThrottle(0.3f);
  RunSeconds(15);
  EXPECT_LT(turnRate(), 0.6f * fast) << "slower, it turns less";
  EXPECT_GT(turnRate(), 0);
}

}  // namespace
}  // namespace engine
