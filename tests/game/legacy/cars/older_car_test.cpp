/*
 * Checks an older car model from its friction curves up to its engine sound. The curve tests call
 * static functions and need no car. The car tests share a fixture that spawns a floor and a
 * four-wheeled car; they write inputs to its control, run physics steps and read back slips,
 * torques and angles. Values that the step computes need a step between the write and the check,
 * while getters and directly called calculations answer at once. The sound test uses a lone
 * component, with no car around it.
 */
#include "engine/physics/rigid_body.h"
#include "game/legacy/cars/car_control.h"
#include "game/legacy/cars/car_settings.h"
#include "game/legacy/cars/car_sound.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace Trelvane;

using OlderCarFriction = EngineTest;

TEST_F(OlderCarFriction, TheSplineReadsItsTablesAndInvertsThem) {
  const auto& table = CarWheelFriction::MCsideways;
  EXPECT_FLOAT_EQ(CarWheelFriction::GetValue(table, 25, 2), 0.555f);
  EXPECT_FLOAT_EQ(CarWheelFriction::GetValue(table, 100, 1), 1.095f);
  // Past the table the last entry still scales with the slip: slip 2 gives twice 15.966, where
  // slip 1 below gives it once.
  EXPECT_FLOAT_EQ(CarWheelFriction::GetValue(table, 3000, 2), 2 * 15.966f);
  // From 2475 the nearest entry lies past the table: the last entry holds.
  EXPECT_FLOAT_EQ(CarWheelFriction::GetValue(table, 2480, 1), 15.966f);
  EXPECT_FLOAT_EQ(CarWheelFriction::GetValue(table, 2499, 1), 15.966f);
  // Within the first half of each segment, which its own entries bound.
  for (const float parameter : {30.0f, 410.0f, 1210.0f, 2400.0f}) {
    // The round trip must use the same slip both ways: the force found for a parameter at slip 3
    // goes back in with slip 3 to recover that parameter.
    const float force = CarWheelFriction::GetValue(table, parameter, 3);
    EXPECT_NEAR(CarWheelFriction::GetSlope(table, 3, force), parameter, 0.5f) << parameter;
  }
  // A force of 100 at slip 1 is far above the table's last 15.966, so the inversion stops at 2500
  // and does not extrapolate.
  EXPECT_FLOAT_EQ(CarWheelFriction::GetSlope(table, 1, 100), 2500);
}

TEST_F(OlderCarFriction, ThePeakLiesBetweenTheGripAndTheSlide) {
  const Vec2 peak = CarWheelFriction::GetPeakValue(CarWheelFriction::MCforward, 800, 5, 150);
  EXPECT_GE(peak.x, 1);
  EXPECT_LE(peak.x, 6);
  EXPECT_GE(peak.y, CarWheelFriction::GetValue(CarWheelFriction::MCforward, 800, 1));
  // The arguments are two points, (1, 1) and (2, 5). With no turning point between them, the
  // result must be the second point itself.
  const Vec2 rising = CarWheelFriction::GetSpLineMax(1, 1, 2, 5);
  EXPECT_FLOAT_EQ(rising.x, 2) << "a curve that rises throughout ends at its far point";
  EXPECT_FLOAT_EQ(rising.y, 5);
}

/// An older car of four wheels on a floor, as the Race Tracks hold them, driven by its fields.
class OlderCar : public EngineTest {
 protected:
  void SetUp() override {
    Spawn(R"({"name": "floor", "layer": "Terrain", "position": [0, -0.5, 0], "scale": [400, 1, 400],
              "components": {"BoxCollider": {}}})");
    // References such as "./fl:CarWheel" name a child and a component on it, so the names here
    // must match the children below. Left wheels have negative x and front wheels positive z. The
    // single anti-roll bar sits on the car itself and links the two front wheel colliders.
    car = Spawn(R"({"name": "car", "position": [0, 0.6, 0], "components": {
        "RigidBody": {"mass": 400}, "BoxCollider": {"size": [1.6, 0.5, 3.4]},
        "CarControl": {"WheelFL": "./fl:CarWheel", "WheelFR": "./fr:CarWheel", "WheelRL": "./rl:CarWheel",
                       "WheelRR": "./rr:CarWheel", "AntiRollFront": ".:CarAntiRollBar"},
        "CarAntiRollBar": {"WheelL": "./fl:WheelCollider", "WheelR": "./fr:WheelCollider"}},
      "children": [
        {"name": "fl", "position": [-0.8, 0, 1.3], "components": {"WheelCollider": {"radius": 0.32}, "CarWheel": {}}},
        {"name": "fr", "position": [0.8, 0, 1.3], "components": {"WheelCollider": {"radius": 0.32}, "CarWheel": {}}},
        {"name": "rl", "position": [-0.8, 0, -1.3], "components": {"WheelCollider": {"radius": 0.32}, "CarWheel": {}}},
        {"name": "rr", "position": [0.8, 0, -1.3], "components": {"WheelCollider": {"radius": 0.32}, "CarWheel": {}}}]})");
    control = car->Get<CarControl>();
    // The car is spawned above the floor and needs this second to drop and settle. Tests that
    // expect grounded wheels or a car at rest rely on it.
    RunSeconds(1);
  }

  Ref<CarWheel> Wheel(std::string_view name) const { return car->Find(name)->Get<CarWheel>(); }

  Ref<SceneObject> car;
  Ref<CarControl> control;
};

TEST_F(OlderCar, TheBalanceSplitsTheSlipsBetweenTheAxles) {
  struct Case {
    float balance;
    float front, rear;
  };
  // The expected slips fit min(1, 2 × (1 − balance)) in front and min(1, 2 × balance) at the rear.
  // At 0.75 the front gets 2 × 0.25 = 0.5 and the rear is capped at 1; at 0.5 both axles get the
  // full input.
  for (const Case& each : {Case{0.75f, 0.5f, 1}, Case{0, 1, 0}, Case{0.5f, 1, 1}, Case{1, 0, 1}}) {
    control->motorBalance = each.balance;
    control->motorInput = 1;
    RunSteps(1);
    EXPECT_FLOAT_EQ(control->m_frontMotorSlip, each.front) << each.balance;
    EXPECT_FLOAT_EQ(control->m_rearMotorSlip, each.rear) << each.balance;
  }
  // The motor input is still 1 from the loop, so the zero slip below comes from the gear alone.
  // The same input gives −1 once the gear is −1.
  control->gearInput = 0;
  control->brakeInput = 0.5f;
  RunSteps(1);
  EXPECT_FLOAT_EQ(control->m_motorSlip, 0) << "neutral";
  EXPECT_FLOAT_EQ(control->m_brakeSlip, 0.5f) << "but the brake still holds";
  control->gearInput = -1;
  RunSteps(1);
  EXPECT_FLOAT_EQ(control->m_motorSlip, -1);
  EXPECT_EQ(control->getGear(), "R");
  // No step runs before this check: the letter follows the gear input at once, and a gear of 2
  // also reads as D.
  control->gearInput = 2;
  EXPECT_EQ(control->getGear(), "D");
}

TEST_F(OlderCar, TheWheelsTurnSlipsIntoTorquesAndKeepTheCarsUnits) {
  const auto wheel = Wheel("rl");
  const auto collider = wheel->getWheelCollider();
  EXPECT_TRUE(collider->slipsAsSpeeds);
  ASSERT_TRUE(collider->IsGrounded());
  EXPECT_FLOAT_EQ(collider->forwardFriction.extremumValue, 800) << "newtons at 50 steps a second";
  EXPECT_FLOAT_EQ(collider->forwardFriction.asymptoteValue, 150);
  control->motorInput = 1;
  RunSteps(2);
  // The step is 0.02 s and the radius 0.32 is the one set in the fixture, so a unit of input gives
  // 156.25 times the collider's mass. A new radius in the fixture must be repeated here.
  EXPECT_NEAR(collider->motorTorque, wheel->motorInput * collider->mass / (0.02f * 0.32f), 1e-2f);
  EXPECT_GT(collider->GroundHit()->forwardSlip, 0) << "a slip in metres per second";
  RunSeconds(3);
  // The dot product takes the speed along the car's nose, so sideways drift does not count as
  // driving.
  EXPECT_GT(Dot(car->Get<RigidBody>()->Velocity(), car->Forward()), 3) << "it drives";
}

TEST_F(OlderCar, AHandbrakeAskesAtLeastTheSlideOfTheRearWheels) {
  control->handbrakeInput = 1;
  RunSteps(2);
  // The limit is read from the same wheel after the step, because the test fixes no number for it
  // and asks only how the two compare.
  EXPECT_GE(Wheel("rl")->brakeInput, Wheel("rl")->getForwardMaxSlip());
  EXPECT_LT(Wheel("fl")->brakeInput, Wheel("fl")->getForwardMaxSlip()) << "the front has no handbrake";
}

TEST_F(OlderCar, AHandbrakeAtSpeedSlidesTheRearTyresPastTheirPeak) {
  control->motorInput = 1;
  // The car needs speed first, since a locked wheel on a standing car does not slip. The motor is
  // then released so that the handbrake acts without drive.
  RunSeconds(3);
  control->motorInput = 0;
  control->handbrakeInput = 1;
  RunSteps(5);
  // The absolute value is taken because a braked wheel slips the opposite way to a driven one. A
  // ratio of 1 marks the peak.
  EXPECT_GT(std::abs(Wheel("rl")->getForwardSlipRatio()), 1)
      << Wheel("rl")->getWheelCollider()->GroundHit()->forwardSlip;
  EXPECT_LT(std::abs(Wheel("fl")->getForwardSlipRatio()), 1);
}

TEST_F(OlderCar, DragFollowsTheSpeedUnlessInServiceMode) {
  const auto body = car->Get<RigidBody>();
  // Returns the speed lost along z in one step. Both the mode and the 10 m/s are set anew in each
  // call, so the two measurements compare whichever of them runs first.
  const auto dragAt = [&](bool service) {
    control->serviceMode = service;
    body->SetVelocity(car->Forward() * 10.0f);
    const Vec3 before = body->Velocity();
    RunSteps(1);
    return (before - body->Velocity()).z;
  };
  // Losses common to both modes cancel in the comparison. What remains is 1702.8 / 400 kg × 0.02
  // s, about 0.085 m/s, and the factor 0.8 lowers the bound to about 0.068 to leave a margin.
  EXPECT_GT(dragAt(false), dragAt(true) + 1702.8f / 400 * 0.02f * 0.8f);
}

TEST_F(OlderCar, TheSteerLimitFollowsTheSpeedAndTheInnerWheelTurnsMore) {
  EXPECT_FLOAT_EQ(control->m_steerAngleMax, control->steerMax) << "at standstill";
  // The limit is set by hand and the calculation called directly. A step in between could replace
  // the 45 with one that follows the speed.
  control->m_steerAngleMax = 45;
  control->steerInput = 0.5f;
  control->CalculateSteerAngles();
  // The inner wheel takes the plain product, 0.5 × 45 = 22.5, and the outer one a smaller angle
  // that stays above 15.
  EXPECT_FLOAT_EQ(control->getSteerR(), 22.5f);
  EXPECT_GT(control->getSteerR(), control->getSteerL()) << "turning right, the right wheel is the inner";
  EXPECT_GT(control->getSteerL(), 15);
  control->steerInput = -0.5f;
  control->CalculateSteerAngles();
  EXPECT_FLOAT_EQ(control->getSteerL(), -22.5f);
  // Left turns are negative, so the lesser number is the sharper angle and the comparison turns
  // round.
  EXPECT_LT(control->getSteerL(), control->getSteerR());
  control->steerInput = 0;
  control->CalculateSteerAngles();
  EXPECT_FLOAT_EQ(control->getSteerL(), 0);
  EXPECT_FLOAT_EQ(control->getSteerR(), 0);
  // 0.1 / 20 is 0.005, whose arc cosine is about 89.71 degrees, which leaves 0.29.
  EXPECT_NEAR(90 - Degrees(std::acos(0.1f / 20)), 0.29f, 0.01f) << "the Part's example, as the step computes it";
}

TEST_F(OlderCar, TheAidsTuneTheController) {
  const auto settings = car->Add<CarSettings>();
  // The settings act on the control in frames, so these checks run frames and not physics steps.
  RunFrames(2);
  EXPECT_EQ(settings->tractionAxle, 2);
  EXPECT_FLOAT_EQ(control->motorBalance, 0.5f);
  EXPECT_FLOAT_EQ(control->motorForceFactor, 1);
  EXPECT_FLOAT_EQ(control->antiRollLevel, CarSettings::STAB_OFFROAD) << "standing still";
  EXPECT_EQ(settings->getStabilizerModeShortStr(), "AUTO");
  EXPECT_EQ(settings->getStabilizerModeStr(), "Offroad");
  EXPECT_EQ(settings->getTractionAxleStr(), "4x4");
  // The bypass leaves the setting itself on and switches off only the control's automatic brake
  // limit, as the next two checks show. Moving the traction axle from 2 to 0 shifts the balance
  // from 0.5 to 0 and doubles the force factor.
  settings->bypassABS = true;
  settings->hasTractionModes = 2;
  settings->tractionAxle = 0;
  RunFrames(1);
  EXPECT_TRUE(settings->abs);
  EXPECT_FALSE(control->autoBrakeMax);
  EXPECT_FLOAT_EQ(control->motorBalance, 0) << "front only";
  EXPECT_FLOAT_EQ(control->motorForceFactor, 2);
  settings->hasESP = false;
  settings->stabilizerFactor = 0;
  RunFrames(1);
  EXPECT_FLOAT_EQ(control->autoSteerLevel, 0);
  EXPECT_EQ(settings->getStabilizerModeShortStr(), "none");
}

TEST_F(OlderCar, TheAntiRollBarPushesOnlyOnADifferenceOfTravel) {
  const auto bar = car->Get<CarAntiRollBar>();
  RunSteps(1);
  // On a level floor the front wheels travel alike, so the difference and the force stay near
  // zero; the tolerances take up what is left of the settling.
  EXPECT_NEAR(bar->getAntiRollTravel(), 0, 1e-3f);
  EXPECT_NEAR(bar->getAntiRollForce(), 0, 5);
  EXPECT_NEAR(bar->BiasRaw(0.5f, 0.25f), 0.25f, 1e-3f) << "x squared";
  // A bias of 0.5 leaves the value as it is, and this variant keeps the sign. The raw one below
  // holds 1.2 down to 1.
  EXPECT_FLOAT_EQ(bar->Bias(-0.3f, 0.5f), -0.3f);
  EXPECT_FLOAT_EQ(bar->BiasRaw(1.2f, 0.25f), 1);
  // Five metres up, the wheels are still clear of the floor after two steps. With both hanging
  // fully extended there is no difference to push against.
  car->SetPosition({0, 5, 0});
  bar->StrictMode = 0;
  RunSteps(2);
  EXPECT_FLOAT_EQ(bar->getExtensionL(), 1) << "in the air";
  EXPECT_FLOAT_EQ(bar->getAntiRollForce(), 0);
}

using OlderCarSound = EngineTest;

TEST_F(OlderCarSound, TheGearboxPicksAGearAndAnEngineSpeedFromTheWheels) {
  const auto sound = Spawn(R"({"components": {"CarSound": {}}})")->Get<CarSound>();
  struct Case {
    float transmission;
    int gear;
    float target;
  };
  // Gears 2 and 4 appear twice to show that the target moves within a gear: in gear 2, 5000 gives
  // 3600 and 5400 gives 4000.
  for (const Case& each : {Case{3000, 1, 3600}, Case{5000, 2, 3600}, Case{8400, 4, 3000}, Case{14400, 5, 7000},
                           Case{5400, 2, 4000}, Case{7400, 4, 4000}}) {
    const auto gearing = sound->GearboxAt(each.transmission, true);
    EXPECT_EQ(gearing.gear, each.gear) << each.transmission;
    EXPECT_NEAR(gearing.targetRPM, each.target, 1) << each.transmission;
  }
  // The argument is signed: 0.5 is still too little for first gear, while −5 selects reverse.
  EXPECT_EQ(sound->Gearbox(0.5f).gear, 0);
  EXPECT_NEAR(sound->Gearbox(0).targetRPM, 600, 1e-3f) << "idling";
  EXPECT_EQ(sound->Gearbox(-5).gear, -1);
  RunSeconds(2);
  EXPECT_NEAR(sound->engineRPM, 600, 1) << "a car at rest idles";
  EXPECT_FLOAT_EQ(sound->carVolume, 0) << "no camera hears it";
}

}  // namespace
}  // namespace game
