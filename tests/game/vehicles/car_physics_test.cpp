/*
 * Drives a car and a van as simulated bodies on a flat road, to see how they settle, hold, speed
 * up, brake, back and turn, and what a wall does to the impact report and the body mesh. The tests
 * write the controller's input fields themselves, with no seat between, run time on, and read
 * speed, wheels, body or mesh. The fixture leaves the vehicle settled with its hand brake off, so
 * a test that wants it sets it again. The last test needs no world: it checks the bias and
 * logarithm helpers alone.
 */
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/car/common_tools.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "game/vehicles/car/vehicle_damage.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The shared car on a wide flat road, facing +z.
class CarPhysics : public EngineTest {
 protected:
  void SetUp() override {
    // The box is 2 high around -1, so the road's surface lies at 0. It ends at z = -600 and 600,
    // and a car that starts at -550 has 1150 m ahead of it.
    Spawn(
        R"({"layer": "Terrain", "position": [0, -1, 0], "scale": [400, 2, 1200], "components": {"BoxCollider": {}}})");
    car = Spawn(fmt::format(R"({{"template": "{}", "position": [0, 0.3, -550]}})", vehicle))->Get<VehicleController>();
    body = car->cachedRigidbody();
    RunSeconds(2);
    car->handbrakeInput = 0;  // as a driver lets it off
  }

  /// Drives on at full lock for six seconds, and answers how far from upright the body leant.
  float LowestUpInAFullLockTurn() {
    // The steering stays at full lock after the return, so callers can still measure how fast the
    // body turns.
    car->steerInput = 1;
    float lowest = 1;
    for (int frame = 0; frame < 300; ++frame) {
      RunFrames(1);
      lowest = std::min(lowest, body->Owner()->Up().y);
    }
    return lowest;
  }

  std::string_view vehicle = "vehicles/car";
  Ref<VehicleController> car;
  Ref<RigidBody> body;
};

/// The van, on the same road.
class VanPhysics : public CarPhysics {
 protected:
  void SetUp() override {
    // The base SetUp reads this name when it spawns, so it has to be set before the call.
    vehicle = "vehicles/van";
    CarPhysics::SetUp();
  }
};

TEST_F(CarPhysics, SettlesOnItsWheelsAndHolds) {
  for (const WheelData& wheel : car->wheelData()) EXPECT_TRUE(wheel.grounded);
  EXPECT_LT(Length(body->Velocity()), 0.05f);
  // A tolerance of zero asks for exact values: the first and the last wheel lie at the two ends of
  // the ratio.
  EXPECT_NEAR(car->wheelData()[0].positionRatio, 1, 0);
  EXPECT_NEAR(car->wheelData()[3].positionRatio, 0, 0);
}

TEST_F(CarPhysics, OnItsHandBrakeItHoldsAgainstAFrogsPushAndGivesWayToAShove) {
  car->handbrakeInput = 1;  // as it stands with nobody in it
  RunSeconds(1);
  struct Case {
    Vec3 along;
    float newtons;
    bool givesWay;
  };
  // A frog leans with about its weight; the tyres bear the car's weight.
  for (const auto& [along, newtons, givesWay] :
       {Case{kRight, 600, false}, Case{kForward, 600, false}, Case{kRight, 15000, true}}) {
    SCOPED_TRACE(fmt::format("{} N along {}", newtons, along));
    const Vec3 start = body->Position();
    // The push is renewed before each of the 150 steps, three seconds in all, and follows the
    // body's own axes, so that a car that twists is still pushed the same way.
    for (int step = 0; step < 150; ++step) {
      body->AddForce(body->Owner()->DirectionToWorld(along) * newtons);
      RunSteps(1);
    }
    const float moved = Distance(body->Position(), start);
    if (givesWay) {
      EXPECT_GT(moved, 0.3f) << "metres";
    } else {
      EXPECT_LT(moved, 0.01f) << "metres";
    }
    // A second without a push lets the car come to rest before the next case takes its starting
    // point.
    RunSeconds(1);
  }
}

TEST_F(CarPhysics, LevelsOffBelowTopSpeedThenBrakesAndBacks) {
  // Fourteen seconds are meant to reach the steady speed; the further second shows that it has
  // stopped growing, which the two limits alone would not.
  car->throttleInput = 1;
  RunSeconds(14);
  EXPECT_GT(car->speed(), 20);
  EXPECT_LT(car->speed(), 27.78f);
  const float cruising = car->speed();
  RunSeconds(1);
  EXPECT_NEAR(car->speed(), cruising, 0.5f) << "it has levelled off";

  car->throttleInput = 0;
  // The inputs are raw here. The choice between braking and backing is made in the seat, so the
  // test itself brakes to a stop and lets the brake go before a throttle below zero backs the car.
  car->brakeInput = 1;
  EXPECT_TRUE(RunUntil([&] { return car->speed() < 0.1f; }, 8));
  car->brakeInput = 0;
  car->throttleInput = -1;
  RunSeconds(4);
  EXPECT_LT(car->speed(), -3);
  EXPECT_GT(car->speed(), -12.5f);
  EXPECT_GT(body->Owner()->Up().y, 0.95f);
}

TEST_F(CarPhysics, TurnsWithoutRollingOver) {
  car->throttleInput = 1;
  RunSeconds(5);
  // The limit is the cosine of the lean: 0.85 is about 32 degrees from upright.
  EXPECT_GT(LowestUpInAFullLockTurn(), 0.85f);
  EXPECT_GT(std::abs(body->AngularVelocity().y), 0.3f) << "it is turning";
  EXPECT_GT(car->steerAngle(), 0);
}

TEST_F(VanPhysics, SettlesPullsAwayAndTurnsAtSpeedWithoutRollingOver) {
  for (const WheelData& wheel : car->wheelData()) EXPECT_TRUE(wheel.grounded);
  car->throttleInput = 1;
  RunSeconds(4);
  EXPECT_GT(car->speed(), 12) << "brisk enough to be fun";
  RunSeconds(10);
  EXPECT_LT(car->speed(), 22.5f);
  // Taken before the turn, which changes the speed, so that a failure names the speed at which the
  // van went in.
  const float speed = car->speed();
  EXPECT_GT(LowestUpInAFullLockTurn(), 0.85f) << "from " << speed << " m/s";
  EXPECT_GT(std::abs(body->AngularVelocity().y), 0.3f) << "it is turning";
}

TEST_F(CarPhysics, ItsOwnCastsSeeThroughItAndLeaveEachColliderOnItsLayer) {
  // A second shape on the body's object, as a car built of several has.
  const auto twin = Spawn(R"({"template": "vehicles/car", "position": [10, 0.3, -550],
                              "components": {"SphereCollider": {"radius": 0.5}}})")
                        ->Get<VehicleController>();
  RunSeconds(1);
  std::vector<std::pair<Ref<SceneObject>, int>> layers;
  for (const auto& collider : twin->Owner()->GetAllInChildren<Collider>()) {
    layers.emplace_back(collider->Owner(), collider->Owner()->Layer());
    // The casts below leave this layer out of their mask. A collider that started on it would be
    // missed without any work by the vehicle, and the test would prove nothing.
    EXPECT_NE(collider->Owner()->Layer(), kIgnoreRaycastLayer) << collider->Owner()->Name();
  }
  const Vec3 above = twin->Owner()->Position() + 5.0f * kUp;
  const LayerMask everything = LayerMask::All() & ~LayerMask::Only(kIgnoreRaycastLayer);
  // The ray runs from 5 above the car to 5 below and would strike the car first. The sphere stops
  // with its centre 0.1 above the road, so from a height of 5.3 it travels 5.2.
  EXPECT_NEAR(twin->RaycastOthers(above, above - 10.0f * kUp, everything).y, 0, 0.01f) << "the road, under the car";
  EXPECT_NEAR(twin->SphereRaycastOthers(above, kDown, 0.1f, 10, everything), above.y - 0.1f, 0.01f);
  for (const auto& [object, layer] : layers) EXPECT_EQ(object->Layer(), layer) << object->Name();
}

TEST_F(CarPhysics, ReportsAWallAsOneAveragedImpact) {
  car->processContacts = true;
  int reports = 0;
  Vec3 velocity;
  // The impact velocity and the current vehicle are valid only during the call, so the listener
  // copies the velocity out and compares the vehicle there.
  car->onImpact.Add([&] {
    ++reports;
    EXPECT_EQ(VehicleController::current(), car);
    velocity = car->localImpactVelocity();
  });
  Spawn(R"({"layer": "Building", "position": [0, 1, -520], "scale": [20, 2, 1], "components": {"BoxCollider": {}}})");
  car->throttleInput = 1;
  EXPECT_TRUE(RunUntil([&] { return reports > 0; }, 10));
  // The velocity is the wall's as seen from the car. Driving along +z, the car sees it come along
  // -z, hence the negative sign.
  EXPECT_LT(velocity.z, -2) << "the wall came at it from in front";
  EXPECT_EQ(car->localImpactVelocity(), kZero) << "the sums are cleared after the call";
  EXPECT_EQ(VehicleController::current(), nullptr);
}

TEST_F(CarPhysics, AWallDentsTheBodyWithinItsLimitAndPaintsTheDamageIntoItsVertexColours) {
  const auto damage = car->Get<VehicleDamage>();
  const auto mesh = car->Owner()->Find("body")->Get<MeshRenderer>()->OwnMesh();
  // Both lists are copies from before the blow, to be compared with the mesh by index: a dent
  // moves vertices but keeps their number and order.
  const List<Vec3> before = mesh->positions;
  const List<Vec4> paint = mesh->secondColors;
  ASSERT_EQ(mesh->colors.Count(), before.Count()) << "the damage channels are in its vertices";
  ASSERT_EQ(paint.Count(), before.Count()) << "and the paint beside them";
  // Only r and g are compared, here and at the end, as these two channels carry the damage marks.
  for (const Vec4& colour : mesh->colors) ASSERT_EQ(Vec2(colour.r, colour.g), Vec2(0)) << "a new car is undamaged";
  Spawn(R"({"layer": "Building", "position": [0, 1, -520], "scale": [20, 2, 1], "components": {"BoxCollider": {}}})");
  car->throttleInput = 1;
  // The wait ends at the first damage, so what follows measures a single run into the wall.
  EXPECT_TRUE(RunUntil([&] { return damage->meshDamage() > 0; }, 10));
  float furthest = 0;
  for (int i = 0; i < before.Count(); ++i) furthest = std::max(furthest, Distance(before[i], mesh->positions[i]));
  EXPECT_GT(furthest, 0.01f) << "dented";
  EXPECT_LE(furthest, damage->maxDisplacement + 1e-4f);

  // Heavy damage is red and light green, each from 0 to 1, and only where the body moved; the paint stays as it was.
  int marked = 0;
  for (int i = 0; i < before.Count(); ++i) {
    const Vec4 now = mesh->colors[i];
    ASSERT_TRUE(now.r >= 0 && now.r <= 1 && now.g >= 0 && now.g <= 1) << "vertex " << i;
    ASSERT_FALSE(now.r > 0 && now.g > 0) << "vertex " << i << " is heavy or light, not both";
    if (now.r > 0 || now.g > 0) {
      ++marked;
      ASSERT_GT(Distance(before[i], mesh->positions[i]), 0) << "vertex " << i << " was not struck";
    }
  }
  EXPECT_GT(marked, 0) << "the dent is painted";
  EXPECT_EQ(mesh->secondColors, paint);
  // This sets r to 1 on undamaged and lightly damaged vertices too, so disabling the component
  // next has a whole mesh to clear.
  damage->FillChannel();
  for (const Vec4& colour : mesh->colors) ASSERT_EQ(colour.r, 1) << "a wreck is heavily damaged all over";

  damage->SetEnabled(false);
  EXPECT_EQ(mesh->positions, before) << "a disabled car is whole again";
  for (const Vec4& colour : mesh->colors) ASSERT_EQ(Vec2(colour.r, colour.g), Vec2(0)) << "and unmarked";
}

TEST(CommonTools, BiasBendsTheLineThroughItsMiddle) {
  // One context serves differing biases, so whatever it keeps from 0.8 must not reach the call
  // with 0.2. A bias of 0.5 is the straight line and gives -0.25 back; otherwise the value at 0.5
  // is the bias itself.
  CommonTools::BiasLerpContext context;
  EXPECT_FLOAT_EQ(CommonTools::BiasedLerp(-0.25f, 0.5f, context), -0.25f);
  EXPECT_NEAR(CommonTools::BiasedLerp(0.5f, 0.8f, context), 0.8f, 1e-4f);
  EXPECT_NEAR(CommonTools::BiasedLerp(0.5f, 0.2f, context), 0.2f, 1e-4f);
  // The value is the logarithm of 1 + x: 9 becomes ln 10, about 2.3, and 0 stays 0. A zero vector
  // has no direction to scale along, yet has to give zero as well.
  EXPECT_FLOAT_EQ(CommonTools::Lin2Log(0.0f), 0);
  EXPECT_EQ(CommonTools::Lin2Log(kZero), kZero);
  EXPECT_NEAR(Length(CommonTools::Lin2Log(Vec3(0, 0, 9))), std::log(10.0f), 1e-5f);
}

}  // namespace
}  // namespace game
