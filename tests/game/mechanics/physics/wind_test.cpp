/*
 * Covers the shared wind and the things that push or turn bodies: a PID controller, a wind turbine
 * and a thruster. The wind manager blends from its last direction and strength to a target, holds
 * there, and picks a new target when its interval is over. The turbine reads that shared state, so
 * its test first pins the wind to fixed values and then lets the head settle before it measures
 * the fan. The other two tests work without the wind.
 */
#include "game/mechanics/physics/wind.h"

#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/thruster.h"
#include "game/mechanics/physics/wind_turbine.h"
#include "play/world_object_test.h"

namespace game {
namespace {

using Wind = WorldObjectTest;

TEST_F(Wind, ItBlendsForTwentySecondsToANearbyTargetAndHoldsTillTheNextChange) {
  const auto wind = zvWindManager::Instance();
  EXPECT_EQ(wind->Owner()->Name(), "zvWindManager");
  EXPECT_TRUE(wind->inited);
  EXPECT_TRUE(NearlyEqual(zvWindManager::GetDirection(), kRight)) << "it starts from the east";
  EXPECT_FLOAT_EQ(zvWindManager::GetStrength(), 1);
  // Copied, because the manager replaces its target at each change, and the checks after the blend
  // need this first one.
  const Vec3 target = wind->windDirectionTarget;
  EXPECT_LE(Angle(kRight, target), 40.01f);
  EXPECT_NEAR(target.y, 0, 1e-5f) << "it turns about world up";
  EXPECT_GE(wind->windStrengthTarget, 0.3f);
  EXPECT_LE(wind->windStrengthTarget, 0.75f);
  EXPECT_GE(wind->windChangeInterval, 60);
  EXPECT_LE(wind->windChangeInterval, 90);

  RunSeconds(10);
  EXPECT_NEAR(wind->windStrength, (1 + wind->windStrengthTarget) / 2, 0.02f) << "half way at 10 s";
  // That makes 21 s, past the 20 s blend but well short of the shortest interval of 60 s, so the
  // target is still the first one.
  RunSeconds(11);
  EXPECT_TRUE(wind->targetReached);
  EXPECT_TRUE(NearlyEqual(wind->windDirection, target, 1e-4f));

  // Each change turns at most 40 degrees further from the last target, so the wind may wander without bound.
  for (int change = 0; change < 3; ++change) {
    const Vec3 last = wind->windDirectionTarget;
    const float interval = wind->windChangeInterval;
    // Runs just the time left until the next change, plus a small margin. With an interval of 70 s
    // and 21 s gone, that is 49.2 s.
    RunSeconds(interval - (Clock::Now() - wind->lastWindChange) + 0.2f);
    EXPECT_NE(wind->windDirectionTarget, last) << "a new target after the interval";
    EXPECT_LE(Angle(last, wind->windDirectionTarget), 40.01f);
  }
}

TEST_F(Wind, APidAddsItsThreeTerms) {
  VectorPid pid{2, 0.5f, 0.1f};
  const Vec3 first = pid.Update({1, 0, 0}, 0.5f);
  // Over half a second the error of 1 gives 2 from the first gain, 0.5 * 0.5 = 0.25 from the sum
  // and 0.1 * 1 / 0.5 = 0.2 from the change, 2.45 in all. The error before the first call counts
  // as zero.
  EXPECT_TRUE(NearlyEqual(first, {2 + 0.5f * 0.5f + 0.1f * 2, 0, 0}, 1e-5f));
  const Vec3 second = pid.Update({1, 0, 0}, 0.5f);
  // The sum has grown to 1 and the change is zero, so the result is 2 + 0.5 = 2.5.
  EXPECT_TRUE(NearlyEqual(second, {2 + 0.5f * 1, 0, 0}, 1e-5f)) << "a steady error has no derivative";
}

TEST_F(Wind, ATurbineTurnsItsRightAxisIntoTheWindAndSpinsItsFan) {
  const auto wind = zvWindManager::Instance();
  // Current, last and target values are all set alike, so any blend between them gives the same
  // wind. The long interval keeps a new target from being picked during the test.
  wind->windDirection = wind->windDirectionTarget = wind->windDirectionLast = Normalized(Vec3{1, 0, 1});
  wind->windStrength = wind->windStrengthTarget = wind->windStrengthLast = 0.5f;
  wind->targetReached = true;
  wind->windChangeInterval = 1000;

  // The head can turn only about y, and the fan has no angular drag, so the spin it gains is not
  // lost before it is measured.
  const auto turbine = Spawn(R"({"name": "turbine", "children": [
      {"name": "head", "components": {"RigidBody": {"mass": 50, "useGravity": false, "frozen": ["PositionX",
          "PositionY", "PositionZ", "RotationX", "RotationZ"]}, "BoxCollider": {"size": [1, 1, 1]}}},
      {"name": "fan", "position": [0, 0, 3], "components": {"RigidBody": {"mass": 5, "useGravity": false,
          "angularDrag": 0, "maxAngularVelocity": 50}, "SphereCollider": {"radius": 0.3}}}]})");
  const auto head = turbine->Find("head")->Get<RigidBody>();
  const auto fan = turbine->Find("fan")->Get<RigidBody>();
  head->Owner()->SetEuler({0, 90, 0});  // Its right axis points south, square to the wind first.
  const auto controller = turbine->Add<zvWindTurbine>();
  controller->turbineHead = head;
  controller->turbineFan = fan;

  RunSeconds(8);
  // The sign is dropped because the axis may settle pointing with the wind or against it.
  const float along = std::abs(Dot(head->Owner()->Right(), wind->windDirection));
  EXPECT_GT(along, 0.99f) << "the head has turned its right axis along the wind";
  EXPECT_LT(Length(head->AngularVelocity()), 0.05f) << "and holds still there";
  const Vec3 axis = fan->Owner()->Right();
  const float k = Dot(wind->windDirection, head->Owner()->Right());
  const float spin = Dot(fan->AngularVelocity(), axis);
  RunSeconds(2);
  // Compares the gain over 2 s, not the total, since the spin gathered while the head was still
  // turning is unknown. The 0.5 is the wind strength set above, and `k` is measured to allow for a
  // head slightly off the wind.
  EXPECT_NEAR(Dot(fan->AngularVelocity(), axis) - spin, 2 * controller->spinForce * k * k * k * 0.5f, 0.01f)
      << "the fan gathers spin about its right axis with the cube of the wind across the head";
}

TEST_F(Wind, AThrusterPushesAlongItsForwardAxisAsAnAcceleration) {
  const auto boat = AddFreeBody();
  // As a plain force, a power of 3 would give 40 kg only 0.075 m/s in a second, far outside the
  // tolerance.
  boat->SetMass(40);
  const auto nozzle = SceneObject::Create("nozzle");
  nozzle->SetParent(boat->Owner());
  // A quarter turn about y points the nozzle's forward axis along x while the boat still faces z,
  // so the check on both axes shows whose direction is used.
  nozzle->SetEuler({0, 90, 0});
  const auto thruster = boat->Owner()->Add<zvThruster>();
  thruster->targetBody = boat;
  thruster->thrusterTransform = nozzle;
  thruster->power = 3;
  RunSeconds(1);
  EXPECT_NEAR(boat->Velocity().x, 3, 0.1f) << "3 m/s after a second, whatever the mass";
  EXPECT_NEAR(boat->Velocity().z, 0, 1e-3f);
}

}  // namespace
}  // namespace game
