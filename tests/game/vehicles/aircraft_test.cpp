/*
 * Flies, breaks and listens to aircraft in a world without gravity, so that speeds come from the
 * parts under test. In the helicopter, the seat's controls feed the system, which winds up the
 * engine, turns the rotors and pushes the body. A rotor's spin drives the sweep of its zone, and a
 * blade that meets something can break the rotor, which in turn changes lift, smoke and sound. The
 * airship, its fans and its door are stepped by hand or by the world. Tables of cases sit on both
 * sides of the limits they check.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/lift_cluster.h"
#include "game/vehicles/aircraft/rotor_zones.h"
#include "game/vehicles/airplane/airplane_parts.h"
#include "game/vehicles/seats/aircraft_seat_avatar_controllers.h"
#include "game/vehicles/systems/airship_controller.h"
#include "game/vehicles/systems/blade_flow_zone.h"
#include "game/vehicles/systems/helicopter_system.h"
#include "game/vehicles/systems/vehicle_audio_player.h"
#include "game/weapons/damage/breakable_kinds.h"
#include "support/engine_test.h"

namespace game {

/// Counts the fans that hit it.
class FanListener : public Component {
  ZV_TYPE(FanListener, Component);

 public:
  int hits = 0;
  void HitFan() { ++hits; }
};
// The wash knows nothing of this class, so it can reach HitFan only by the name registered here.
ZV_DESCRIBE(FanListener, "tests") { ZV_OPERATIONS(HitFan); }

namespace {

/// Aircraft in empty space without gravity, unless a test turns it on.
class Aircraft : public EngineTest {
 protected:
  void SetUp() override { Physics::SetGravity(kZero); }

  /// A helicopter of a tonne, with its engine, both rotors with solid and blurred blades, and its seat, which steps
  /// it whether anyone sits there or not.
  Ref<SceneObject> Helicopter(const Vec3& at = kZero) {
    // Without angular drag a turning force adds up exactly over the steps, which the check of the
    // broken tail rotor relies on. The doubled braces are fmt's escape for single ones.
    const auto heli = Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{
        "RigidBody": {{"mass": 1000, "angularDrag": 0}}, "zvHeliEngine": {{}},
        "zvHelicopterSystem": {{"mainRotor": "./main", "tailRotor": "./tail", "engine": ".", "checkFloor": "all"}},
        "zvHeliCopterPilotAvatarController": {{"heli": "."}}}},
      "children": [
        {{"name": "main", "components": {{"zvHeliMainRotor": {{"lRotor": "./l", "rRotor": "./r",
            "bladeParent": "./solid", "spinBladeParent": "./blurred", "spinTransform": "./spin"}}}},
          "children": [{{"name": "l"}}, {{"name": "r"}}, {{"name": "solid"}}, {{"name": "blurred", "active": false}},
                       {{"name": "spin"}}]}},
        {{"name": "tail", "components": {{"zvHeliTailRotor": {{}}}}}}]}})",
                                        at.x, at.y, at.z));
    // The components find their references in this frame, so the helpers below can be used as soon
    // as the helicopter is returned.
    RunFrames(1);
    return heli;
  }
  // Gives a reference to the input that the seat itself steps with, so what a test writes here
  // flies the helicopter.
  static zvHeliInput& Controls(const Ref<SceneObject>& heli) {
    return heli->Get<zvHeliCopterPilotAvatarController>()->heliInput();
  }
  static Ref<zvHelicopterSystem> System(const Ref<SceneObject>& heli) { return heli->Get<zvHelicopterSystem>(); }
  /// Full throttle held, the rotor wound up for ten seconds.
  void WindUp(const Ref<SceneObject>& heli) {
    // Target and throttle are both set: with the target alone the throttle would creep up by 3 %
    // of the gap a second and be far from full after ten seconds.
    Controls(heli).throttleTarget = 1;
    Controls(heli).throttle = 1;
    RunSeconds(10);
  }
};

TEST_F(Aircraft, ATapOfTheThrottleSpinsTheRotorUpSlowlyAndLettingItGoSpinsItDownFaster) {
  const auto heli = Helicopter();
  zvHeliInput& controls = Controls(heli);
  controls.throttleTarget = 1;
  RunSeconds(10);
  // The gap to the target shrinks exponentially: 0.03 * 10 s = 0.3, so the throttle reaches 1 -
  // e^-0.3, about 0.26.
  EXPECT_NEAR(controls.throttle, 1 - std::exp(-0.3f), 0.01f) << "3 % of the gap a second";
  controls.Reset();
  EXPECT_GT(controls.throttle, 0.25f) << "a reset keeps the throttle, so that the rotor spins down";
  const float before = controls.throttle;
  RunSeconds(10);
  // The reset has put the target back to nothing, and 0.1 * 10 s = 1 leaves e^-1 of the throttle,
  // about 0.37 of 0.26 or 0.095.
  EXPECT_NEAR(controls.throttle, before * std::exp(-1.0f), 0.01f) << "10 % a second on the way down";
}

TEST_F(Aircraft, AtFullThrottleTheRotorTurnsFiveHundredTimesAMinuteAndLiftsByTheCubeOfTheCollective) {
  const auto heli = Helicopter();
  WindUp(heli);
  const auto system = System(heli);
  EXPECT_NEAR(system->engine->CurrentRPM(), 2700, 1);
  // Degrees a second divided by 6 are turns a minute: 3000 / 6 = 500.
  EXPECT_NEAR(system->mainRotor->currentRPMs, 500, 0.01f) << "3000 degrees a second at most";
  EXPECT_TRUE(system->mainRotor->spinActive);
  EXPECT_TRUE(heli->Find("main/blurred")->IsActive());
  EXPECT_FALSE(heli->Find("main/solid")->IsActive());
  const Ref<RigidBody> body = system->GetBody();
  struct Case {
    float collective;
    float climb;  ///< Metres a second gained in a step.
  };
  // Gravity, off here, adds its own strength to the lift.
  const float full = (100 + Length(Physics::Gravity())) * Clock::kStep;
  // The cube keeps the sign of the collective: 0.5 gives 0.125 of the full climb, and -0.5 gives
  // the same downward.
  const Case cases[] = {{0, 0}, {1, full}, {0.5f, full / 8}, {-0.5f, -full / 8}};
  for (const Case& c : cases) {
    // Stopping the body before each case makes the speed after one step equal to the gain of that
    // step.
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
    Controls(heli).collective = c.collective;
    RunSteps(1);
    EXPECT_NEAR(body->Velocity().y, c.climb, 0.01f) << c.collective;
    EXPECT_NEAR(system->nRPMfactor, 1, 1e-4f);
    // The blades pitch by 45 degrees at full collective, and the angle is read back from 0 to 360:
    // a collective of 1 shows as 315, and -0.5 as 22.5.
    EXPECT_NEAR(heli->Find("main/l")->LocalEuler().z, Repeat(-c.collective * 45, 360), 0.01f) << "the blades pitch";
  }
}

TEST_F(Aircraft, TheTiltPushesItWhereItLeansHarderAwayFromTheGroundAndABrokenTailRotorSpinsIt) {
  // The box is a metre thick and centred at -0.5, so its top lies at 0 and a height above the
  // ground equals the helicopter's y.
  const auto floor = Spawn(R"({"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [200, 1, 200]}}})");
  const auto heli = Helicopter({0, 3, 0});
  WindUp(heli);
  const auto system = System(heli);
  const Ref<RigidBody> body = system->GetBody();
  EXPECT_NEAR(system->groundHeight, 3, 0.05f);
  EXPECT_EQ(system->cyclicForceMultiplier, system->minCyclic) << "5 m or less above the ground";
  struct Case {
    float height;
    bool withFloor;
    float multiplier, ground;
  };
  // Beyond the 30 m of the sphere, the ray from a metre above measures from there.
  const Case cases[] = {
      {5, true, 8000, 5}, {5.5f, true, 25000, 5.5f}, {40, true, 25000, 41}, {3, false, 25000, kInfinity}};
  for (const Case& c : cases) {
    floor->SetActive(c.withFloor);
    heli->SetPosition({0, c.height, 0});
    RunSteps(1);
    EXPECT_EQ(system->cyclicForceMultiplier, c.multiplier) << c.height;
    // Two infinities differ by NaN, which EXPECT_NEAR rejects, so the case without a floor is
    // compared for equality instead.
    if (c.withFloor) {
      EXPECT_NEAR(system->groundHeight, c.ground, 0.05f) << c.height;
    } else {
      EXPECT_EQ(system->groundHeight, kInfinity) << "over nothing at all";
    }
  }

  // Leaning forward: the step after, it travels forward, and levels itself.
  floor->SetActive(false);
  // With the floor gone the multiplier is the high one, so two steps are enough for the lean of 10
  // degrees to show in the speed.
  heli->SetRotation(FromEuler(10, 0, 0));
  body->SetVelocity(kZero);
  body->SetAngularVelocity(kZero);
  RunSteps(2);
  EXPECT_GT(body->Velocity().z, 0.01f) << "forward, where it leans";
  EXPECT_LT(body->AngularVelocity().x, 0) << "the nose comes up again";

  // Level and without spin again, so that the turn measured below comes from the tail rotor alone.
  heli->SetRotation(kIdentity);
  body->SetAngularVelocity(kZero);
  system->tailRotor->BreakRotor();
  RunSteps(5);
  EXPECT_EQ(Controls(heli).yaw, 0.5f) << "a broken tail rotor holds the pedals at half";
  // Five steps at an acceleration of 2 times the half pedal, that is 1 radian a second squared.
  // The helicopter's missing angular drag lets them add up in full.
  EXPECT_NEAR(body->AngularVelocity().y, 5 * Clock::kStep * 2 * 0.5f, 1e-3f) << "at half the tail's force";
}

TEST_F(Aircraft, ARotorBlursPastItsThresholdAndABrokenOneKeepsItsSolidBladesAndSmokes) {
  const auto rotor = Spawn(R"({"components": {"zvHeliRotor": {"bladeParent": "./solid", "spinBladeParent": "./blurred",
      "spinTransform": "./spin", "rotorBody": "./body"}, "ParticleSystem": {}},
    "children": [{"name": "solid"}, {"name": "blurred", "active": false}, {"name": "spin"},
                 {"name": "body", "components": {"RigidBody": {"isKinematic": true}}}]})")
                         ->Get<zvHeliRotor>();
  // Assigned before the first frame, in which the rotor stops the smoke of a rotor that is still
  // whole.
  rotor->smoke = rotor->Get<ParticleSystem>();
  RunFrames(1);
  EXPECT_FALSE(rotor->smoke->emitting) << "no smoke until it breaks";
  int spins = 0;
  rotor->onRotorSpin.Add([&] { ++spins; });
  struct Case {
    float rate;
    bool blurred;
  };
  // The threshold itself does not blur: 2000 keeps the solid blades and 2001 swaps them. The last
  // case drops back to 500 to show that the swap is undone on the way down.
  for (const Case c : {Case{1000, false}, Case{2000, false}, Case{2001, true}, Case{3000, true}, Case{500, false}}) {
    spins = 0;
    rotor->UpdateRotorDPS(c.rate);
    EXPECT_EQ(rotor->spinActive, c.blurred) << c.rate;
    EXPECT_EQ(rotor->Owner()->Find("blurred")->IsActive(), c.blurred) << c.rate;
    EXPECT_EQ(rotor->Owner()->Find("solid")->IsActive(), !c.blurred) << c.rate;
    EXPECT_EQ(spins, c.blurred ? 1 : 0) << "the zone sweeps only while it blurs";
    EXPECT_FLOAT_EQ(rotor->currentRPMs, c.rate / 6);
  }
  // The rotor is blurred when it breaks, so the break has to bring the solid blades back, and the
  // same rate afterwards must not blur them again.
  rotor->UpdateRotorDPS(3000);
  rotor->BreakRotor();
  // The spin just before the break was counted too, so the count starts afresh.
  spins = 0;
  rotor->UpdateRotorDPS(3000);
  EXPECT_FALSE(rotor->spinActive);
  EXPECT_TRUE(rotor->Owner()->Find("solid")->IsActive());
  EXPECT_FALSE(rotor->Owner()->Find("blurred")->IsActive());
  EXPECT_EQ(spins, 0);
  EXPECT_TRUE(rotor->smoke->emitting);
}

TEST_F(Aircraft, ABladeBreaksOnWhatItMeetsNearerThanOneAndAHalfMetresOrInWaterAndOnlySparksFartherOut) {
  struct Case {
    float wallAt;  ///< Metres ahead of the hub, along the blade at angle 0.
    bool breaks, pushed;
  };
  // The limit of 1.5 belongs to the far side: at 1.49 the blade breaks, at 1.5 it only pushes. At
  // 1.9 the body is still pushed, and at 2.5 the blade does not reach the wall.
  const Case cases[] = {{1.49f, true, true}, {1.5f, false, true}, {1.9f, false, true}, {2.5f, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wallAt);
    const auto heli = Spawn(R"({"position": [0, 0, 0], "components": {"RigidBody": {"mass": 100}},
      "children": [{"name": "rotor", "components": {"zvHeliMainRotor": {}, "zvHeliRotorZone": {"targetBody": "..",
          "bladeCenter": ".", "steps": 1, "sparkLayers": "all"}}}]})");
    RunFrames(1);
    // The wall is 0.2 thick, so its centre lies 0.1 beyond the face that the blade meets.
    const auto wall = Spawn(fmt::format(
        R"({{"position": [0, 0, {}], "components": {{"BoxCollider": {{"size": [4, 4, 0.2]}}}}}})", c.wallAt + 0.1f));
    RunFrames(1);
    const auto zone = heli->Find("rotor")->Get<zvHeliRotorZone>();
    // Checks the one blade at angle 0, straight along z, without any spin, so the distance to the
    // wall is exactly that of the case.
    zone->BladeCheck(0);
    RunSteps(1);
    EXPECT_EQ(zone->rotor->broken, c.breaks);
    EXPECT_EQ(heli->Get<RigidBody>()->Velocity().z < -0.01f, c.pushed) << "pushed back from the wall";
    Destroy(heli);
    Destroy(wall);
    // Lets the old hull and wall disappear before the next case puts its own in the same place.
    RunFrames(1);
  }

  // A tip dipped in the lake breaks the rotor without a cast.
  Spawn(R"({"position": [0, 1, 0], "components": {"WaterInterface": {},
      "zvWaterZone": {"zones": [{"pTransform": ".", "checkDistance": false, "checkAbove": false, "checkBelow": false,
        "checkBox": true, "w": 50, "h": 4, "d": 50}]}}})");
  // No wall is left from the cases above, so only the water can break a rotor here. The low hub is
  // tilted by 30 degrees, which dips one side of its disc, while the high one stays level and
  // clear.
  const auto low = Spawn(R"({"position": [0, 0.5, 0], "rotation": [30, 0, 0], "components": {
      "zvHeliMainRotor": {}, "zvHeliRotorZone": {"bladeCenter": ".", "steps": 4}}})");
  const auto high = Spawn(R"({"position": [0, 3.5, 0], "components": {
      "zvHeliMainRotor": {}, "zvHeliRotorZone": {"bladeCenter": ".", "steps": 4}}})");
  RunFrames(1);
  for (const auto& rotor : {low, high}) rotor->Get<zvHeliRotorZone>()->RotorSpin(3000);
  EXPECT_TRUE(low->Get<zvHeliMainRotor>()->broken) << "its tip is under the surface";
  EXPECT_FALSE(high->Get<zvHeliMainRotor>()->broken);
}

TEST_F(Aircraft, EachSweepChecksItsBladesEvenlyRoundTheDiscFromWhereTheLastEnded) {
  // One wall west of the hub, 1.2 m out: a sweep from 0 meets it with the fourth of four blades, at 270 degrees.
  Spawn(R"({"position": [-1.25, 0, 0], "components": {"BoxCollider": {"size": [0.1, 1, 1]}}})");
  struct Case {
    int steps;
    float startsAt;  ///< Degrees from north, the hub's forward, turned toward east.
    bool breaks;
  };
  // The blades stand 360 / steps apart from the start. Four from 0 look at 0, 90, 180 and 270 and
  // hit; four from 45 pass on both sides of the wall. Two from 90 also reach 270, three from 0
  // stop at 240, and no steps check nothing even when the sweep starts at the wall.
  const Case cases[] = {{4, 0, true}, {4, 45, false}, {2, 90, true}, {3, 0, false}, {1, 270, true}, {0, 270, false}};
  for (const Case& c : cases) {
    const auto zone = Spawn(fmt::format(R"({{"components": {{"zvHeliMainRotor": {{}}, "zvHeliRotorZone": {{
        "bladeCenter": ".", "steps": {}, "sparkLayers": "all"}}}}}})",
                                        c.steps))
                          ->Get<zvHeliRotorZone>();
    RunFrames(1);
    // The sweep first advances lastCheck by the frame time times the rate. Taking that much off
    // beforehand makes it begin at the angle of the case.
    zone->lastCheck = c.startsAt - Clock::Delta() * 2500;
    zone->RotorSpin(2500);
    EXPECT_NEAR(zone->lastCheck, c.startsAt, 0.01f);
    EXPECT_EQ(zone->rotor->broken, c.breaks) << c.steps << " steps from " << c.startsAt;
    Destroy(zone->Owner());
  }
}

TEST_F(Aircraft, BreakingAHeliZoneFreesItsDebrisInactiveOnesToo) {
  const auto heli = Spawn(R"({"components": {"zvHeliMainRotor": {}, "zvHeliRotorZone": {}},
      "children": [{"name": "blade", "active": false, "components": {"zvDebrisObject": {"desiredMass": 2}}}]})");
  RunFrames(1);
  // The zone was given no list of debris, so it has to find the inactive child by itself.
  heli->Get<zvHeliRotorZone>()->BreakBlades();
  const auto blade = World::Get().FindByName("blade");
  ASSERT_TRUE(blade) << "set free, active";
  EXPECT_FALSE(blade->Parent());
  EXPECT_TRUE(blade->Get<RigidBody>());
  EXPECT_TRUE(heli->Get<zvHeliMainRotor>()->broken);
}

TEST_F(Aircraft, APropellerZoneSweepsOnItsSpinAndItsBreakFreesTheDebrisAndDownsTheBiplaneTwoSecondsLater) {
  const auto plane =
      Spawn(R"({"components": {"PM_Airplane_Propeller": {"mainProp": "./solid", "blurredProp": "./blurred"},
      "zvAirPlaneRotorZone": {"bladeCenter": ".", "debris": ["./piece:zvDebrisObject"]},
      "zvBiplaneBreakableObject": {"propeller": ".", "ballisticBreakThreshold": 0}},
    "children": [{"name": "solid"}, {"name": "blurred"},
                 {"name": "piece", "active": false, "components": {"zvDebrisObject": {"desiredMass": 2}}}]})");
  RunFrames(1);
  const auto zone = plane->Get<zvAirPlaneRotorZone>();
  const auto propeller = plane->Get<PM_Airplane_Propeller>();
  EXPECT_EQ(zone->propeller, propeller) << "found on its object";
  const float before = zone->lastCheck;
  // Raises the spin event directly and compares before a frame passes, so a changed lastCheck can
  // only come from the zone's handler.
  propeller->onPropellerSpin(3000);
  EXPECT_NE(zone->lastCheck, before) << "its spin runs the sweep";
  zone->BreakBlades();
  EXPECT_TRUE(propeller->broken());
  const auto piece = World::Get().FindByName("piece");
  ASSERT_TRUE(piece) << "the debris is set free";
  EXPECT_FALSE(piece->Parent());
  const auto wreck = plane->Get<zvBiplaneBreakableObject>();
  // Looks half a second before and half a second after the 2 s are up: the plane is whole at 1.5 s
  // and broken at 2.5 s.
  RunSeconds(1.5);
  EXPECT_FALSE(wreck->broken);
  RunSeconds(1);
  EXPECT_TRUE(wreck->broken) << "2 s after its propeller";
}

TEST_F(Aircraft, TheHelicopterSoundsAsFastAsItsRotorAndWarnsWhileEitherRotorIsBroken) {
  // The volume follows the distance to the camera, so the test needs the managers and a camera 10
  // m away to hear anything.
  Spawn(R"({"template": "managers/sound"})");
  Spawn(R"({"template": "managers/camera"})");
  Spawn(R"({"template": "camera/scene", "position": [0, 0, -10]})");
  const auto heli = Helicopter();
  const auto audio = heli->Add<zvHelicopterVehicleAudio>();
  for (const char* name : {"engine", "warning"}) {
    const auto source = SceneObject::Create(name, heli)->Add<AudioSource>();
    source->clip = Load<AudioClip>("vehicles/engine_loop");
    auto sound = std::make_shared<zvVehicleAudio>();
    // The names matter: engineAudio and warningAudio are read below as the entries called "engine"
    // and "warning".
    sound->name = name;
    sound->source = source;
    audio->audioList.Add(sound);
  }
  // Runs once the list is filled, because it picks the engine and the warning out of it.
  audio->Init();
  EXPECT_EQ(audio->helicopterSystem, System(heli)) << "found on its object";
  EXPECT_FALSE(audio->ended) << "no ignition: it sounds from the start";
  const Ref<AudioSource> engine = audio->engineAudio->source;
  const Ref<AudioSource> warning = audio->warningAudio->source;
  Controls(heli).throttleTarget = 1;
  // Starting from half the throttle, the rotor need not be at its full rate after 3 s, so the
  // check compares the volume with whatever rate it has. At 250 turns a minute the share would be
  // 250 * 6 / 3000 = 0.5.
  Controls(heli).throttle = 0.5f;
  RunSeconds(3);
  const auto rotor = System(heli)->mainRotor;
  ASSERT_GT(audio->vehicleVolume, 0.05f) << "the camera is near";
  EXPECT_NEAR(engine->volume, audio->vehicleVolume * rotor->currentRPMs * 6 / 3000, 1e-3f) << "its rate over the most";
  EXPECT_FALSE(warning->IsPlaying());

  System(heli)->tailRotor->BreakRotor();
  RunFrames(2);
  EXPECT_TRUE(engine->IsPlaying()) << "the engine follows the main rotor alone";
  EXPECT_TRUE(warning->IsPlaying());
  EXPECT_NEAR(warning->volume, audio->vehicleVolume * 0.5f, 1e-3f);
  rotor->BreakRotor();
  RunFrames(2);
  EXPECT_FALSE(engine->IsPlaying()) << "a broken main rotor stops the engine's sound";
  audio->EndAudio();
  EXPECT_FALSE(warning->IsPlaying());
}

TEST_F(Aircraft, TheAirshipsEngineFollowsThrottleAndBrakeAndItsFansTurnFiveDegreesAStep) {
  const auto ship = Spawn(R"({"components": {"RigidBody": {"mass": 5000, "drag": 0.5},
      "zvAirshipController": {"parentBody": ".", "leftFlow": "./left", "rightFlow": "./right",
        "leftFan": "./left", "rightFan": "./right"}},
    "children": [{"name": "left", "components": {"CapsuleCollider": {"isTrigger": true}, "zvBladeFlowZone": {}}},
                 {"name": "right", "components": {"CapsuleCollider": {"isTrigger": true}, "zvBladeFlowZone": {}}}]})");
  const auto airship = ship->Get<zvAirshipController>();
  RunFrames(1);
  struct Case {
    float throttle, brake, engine;
  };
  // The brake alone runs the engine backwards at half speed, but with full throttle it brings it
  // to 0, not to 0.5, so the two are not simply added.
  const Case cases[] = {{0, 1, -0.5f}, {1, 0, 1}, {1, 1, 0}, {0, 0, 0}};
  zvBlimpInput input;
  for (const Case& c : cases) {
    input.throttle = c.throttle;
    input.brake = c.brake;
    // The engine nears its target bit by bit, and 300 steps let it settle. The world itself does
    // not step here.
    for (int step = 0; step < 300; ++step) airship->UpdatePhysics(input);
    EXPECT_NEAR(airship->engineSpeed, c.engine, 0.01f) << c.throttle << " " << c.brake;
  }
  input = {};
  airship->engineSpeed = 0.4f;
  airship->UpdatePhysics(input);
  // Worked out after the update, since that call has already moved engineSpeed on from 0.4. The 10
  // is what a fan keeps at no speed at all.
  const float idle = 10 + 0.5f * std::abs(airship->engineSpeed) * airship->fullPower;
  EXPECT_NEAR(airship->leftFlow->power, idle, 1e-3f) << "no input: even flow";
  EXPECT_NEAR(airship->rightFlow->power, idle, 1e-3f);
  input.steer = 1;
  airship->UpdatePhysics(input);
  EXPECT_NEAR(airship->leftFlow->power, 10, 1e-3f) << "full right: all the wash on the right";
  // The controller keeps the steer with its sign turned round, so a steer to the right is stored
  // as -1.
  EXPECT_EQ(airship->steerInput, -1);

  // From ahead to straight up takes 18 steps of 5 degrees.
  input = {};
  airship->engineSpeed = 0;
  input.ascend = 1;
  const Ref<SceneObject> fan = ship->Find("left");
  fan->SetLocalRotation(kIdentity);
  int steps = 0;
  // The bound of 40 ends the loop if the fan never points up, and the count below then fails
  // instead of the test hanging.
  for (; steps < 40 && Angle(fan->Forward(), kUp) > 0.01f; ++steps) {
    airship->engineSpeed = 0;
    airship->UpdatePhysics(input);
  }
  EXPECT_EQ(steps, 18);

  ship->Get<RigidBody>()->SetKinematic(true);
  input.throttle = 1;
  airship->UpdatePhysics(input);
  // The input before had no throttle, so a stored 0 shows that the full throttle passed just now
  // was not taken over.
  EXPECT_EQ(airship->throttleInput, 0) << "a kinematic hull takes nothing, not even the input";
}

TEST_F(Aircraft, TheAirshipBrakesItsDriftAcrossTheThrustLineAndTurnsWithTheSteer) {
  const auto ship = Spawn(
      R"({"components": {"RigidBody": {"mass": 5000, "angularDrag": 0}, "zvAirshipController": {"parentBody": "."}}})");
  const auto airship = ship->Get<zvAirshipController>();
  const Ref<RigidBody> body = ship->Get<RigidBody>();
  RunFrames(1);
  body->SetVelocity({3, 0, 0});
  zvBlimpInput input;
  input.steer = 1;
  for (int step = 0; step < 50; ++step) {
    // Called before the step, so that the forces it adds act in that same step.
    airship->UpdatePhysics(input);
    RunSteps(1);
  }
  // The drift of 3 has to fall below 3 - 0.72 = 2.28, which leaves a tenth of the expected 0.8 as
  // slack.
  EXPECT_LT(std::abs(body->Velocity().x), 3 - 0.8f * 0.9f) << "all sideways drift is braked without thrust";
  EXPECT_GT(body->AngularVelocity().y, 0.2f) << "steering right turns it right";
}

TEST_F(Aircraft, AClosedBlimpDoorIsPushedShutEveryStepUntilReleased) {
  const auto door = Spawn(R"({"components": {"RigidBody": {"mass": 10, "angularDrag": 0},
      "ConfigurableJoint": {"lowAngularXLimit": -80, "highAngularXLimit": 80}, "zvBlimpDoor": {}}})")
                        ->Get<zvBlimpDoor>();
  RunFrames(1);
  // The door takes its greatest angle from the lower limit of its joint.
  EXPECT_EQ(door->maxAngle, -80);
  door->CloseDoor();
  EXPECT_EQ(door->cj->angularXMotion, JointMotion::Limited);
  RunSteps(10);
  EXPECT_TRUE(door->isClosing);
  EXPECT_FALSE(door->isClosed) << "nothing ever says it is shut";
  EXPECT_GT(door->rb->AngularVelocity().x, 0.5f);
  door->ReleaseDoor();
  // Stopped by hand after the release, so that a push still at work would show up as new speed.
  door->rb->SetAngularVelocity(kZero);
  RunSteps(10);
  EXPECT_NEAR(door->rb->AngularVelocity().x, 0, 1e-3f) << "released, it is let be";
}

TEST_F(Aircraft, TheBladeWashTellsEachBodyItHitAndPushesEveryColliderButSpinsOnlyTheLight) {
  const auto wash = Spawn(R"({"components": {"CapsuleCollider": {"isTrigger": true, "radius": 3, "height": 8,
      "direction": "Z"}, "zvBladeFlowZone": {"power": 10}}})")
                        ->Get<zvBladeFlowZone>();
  struct Case {
    float mass;
    int colliders;
    bool spun;
  };
  // A body of 50 is already too heavy to be spun, and 49 is light enough. The last crate has its
  // second collider active and so takes twice the push and two hits a step.
  for (const Case c : {Case{50, 1, false}, Case{49, 1, true}, Case{10, 2, true}}) {
    SCOPED_TRACE(c.mass);
    auto crate = Spawn(fmt::format(R"({{"components": {{"RigidBody": {{"mass": {}, "angularDrag": 0, "drag": 0}},
        "FanListener": {{}}, "BoxCollider": {{"size": 0.5}}}}, "children": [{{"position": [0, 0, 0.6],
        "components": {{"BoxCollider": {{"size": 0.5}}}}, "active": {}}}]}})",
                                   c.mass, c.colliders == 2));
    const Ref<RigidBody> body = crate->Get<RigidBody>();
    // The crate needs a few steps to be noticed by the trigger, so the push is measured over one
    // later step, when it is steady.
    RunSteps(3);
    const Vec3 before = body->Velocity();
    const int hitsBefore = crate->Get<FanListener>()->hits;
    RunSteps(1);
    EXPECT_EQ(crate->Get<FanListener>()->hits - hitsBefore, c.colliders) << "told once for each collider";
    // The power of 10, times the step and 100, is the force for one collider. Divided by the mass
    // and times the step again it gives the gain in speed, so mass 10 with two colliders gains ten
    // times what mass 50 gains with one.
    EXPECT_NEAR(body->Velocity().z - before.z, c.colliders * 10 * Clock::kStep * 100 / c.mass * Clock::kStep, 1e-4f);
    EXPECT_EQ(Length(body->AngularVelocity()) > 1e-4f, c.spun);
    Destroy(crate);
    // The destroyed crate leaves the wash in this step, before the next one is spawned in the same
    // place.
    RunSteps(1);
  }
  wash->pitchTarget = 2.99f;
  auto crate = Spawn(R"({"components": {"RigidBody": {"mass": 1}, "BoxCollider": {}}})");
  // From 2.99 the running fan would pass 3 within these steps if nothing held it.
  RunSteps(5);
  EXPECT_EQ(wash->pitchTarget, 3) << "the pitch stops at 3";
  wash->DeActivateFan();
  RunSteps(2);
  const Vec3 idle = crate->Get<RigidBody>()->Velocity();
  RunSteps(1);
  EXPECT_EQ(crate->Get<RigidBody>()->Velocity(), idle) << "an idle fan pushes nothing";
}

TEST_F(Aircraft, ASpinBladeTurnsTheSameStepEveryFrameWhateverTheFrameRate) {
  const auto blade = Spawn(R"({"components": {"zvSpinBlade": {"visual": "./visual", "rpm": 100}},
      "children": [{"name": "visual"}]})")
                         ->Get<zvSpinBlade>();
  blade->rpm = 28000;
  EXPECT_FLOAT_EQ(blade->StepDegrees(), 2800) << "28000 turns a minute is 2800 degrees a frame";
  blade->rpm = 100;
  for (const double rate : {30.0, 144.0}) {
    framesPerSecond = rate;
    blade->visual->SetLocalEuler(kZero);
    // At 100 turns a minute a frame turns the blade by 100 / 10 = 10 degrees, so three frames make
    // 30 at either frame rate. DeltaAngle compares round the circle, so a reading just across 360
    // does not count as far off.
    RunFrames(3);
    EXPECT_NEAR(DeltaAngle(blade->visual->LocalEuler().y, 30), 0, 0.01f) << rate << " frames a second";
  }
  blade->directionFactor = -1;
  blade->visual->SetLocalEuler(kZero);
  RunFrames(1);
  // One frame of 10 degrees the other way reads as 350.
  EXPECT_NEAR(DeltaAngle(blade->visual->LocalEuler().y, 350), 0, 0.01f);
}

}  // namespace
}  // namespace game
