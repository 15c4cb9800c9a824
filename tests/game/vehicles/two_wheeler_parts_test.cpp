/*
 * Tests two-wheeler parts and their kin with little of the game around them: pedals and gearbox as
 * plain calculations, and the segway, bicycle seat, floor dust and paint components spawned into a
 * scene. The segway, seat and dust are fed by hand, through calls such as ProcessPhysics() and
 * OnCollisionEvent(), so each test decides what they are told and when. The paint components act
 * on their own within a frame of spawning. Where a table of cases reuses one object, state from an
 * earlier row remains unless the loop resets it.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/avatar/controllers/avatar_collision_detection.h"
#include "game/core/objects/object.h"
#include "game/vehicles/car/vehicle_sound_model.h"
#include "game/vehicles/seats/two_wheeler_seat_avatar_controllers.h"
#include "game/vehicles/seats/vehicle_controllables.h"
#include "game/vehicles/systems/floor_dust.h"
#include "game/vehicles/systems/segway_system.h"
#include "game/vehicles/twowheeler/bmx_parts.h"
#include "game/vehicles/twowheeler/bmx_system.h"
#include "support/engine_test.h"

namespace game {
namespace {

TEST(BMXPedals, TheCrankTurnsWithTheDemandDrivesTwiceATurnAndSettlesLevel) {
  constexpr float kDt = 0.001f;
  zvBMXPedals pedals;
  // At full demand and one radian a second, a turn takes two pi seconds and the drive peaks twice in it.
  int peaks = 0;
  float last = 0;
  bool rising = true;
  // The bound stops half a step short of a full turn, so rounding in the summed t cannot add one
  // more step.
  for (float t = 0; t < 2 * kPi - kDt / 2; t += kDt) {
    pedals.UpdatePedals(1, kDt);
    const float force = pedals.pedalForce();
    // A peak is counted at the first fall after a rise, and only near full force; `rising` then
    // stays false until the force climbs again, so one peak counts once.
    if (rising && force < last && last > 0.999f) ++peaks;
    rising = force >= last;
    last = force;
  }
  EXPECT_EQ(peaks, 2);
  // The remainder is taken to the nearest multiple, so an angle just short of a turn gives a small
  // negative number and not almost 2 pi. It also makes no difference whether the crank wraps its
  // angle.
  EXPECT_NEAR(std::remainder(pedals.angularPosition(), 2 * kPi), 0, 0.01f) << "one whole turn";

  struct Case {
    float from, demand, to, force;
  };
  // Level is pi / 2 or 3 pi / 2, about 1.57 and 4.71. From 3.0 they are 1.43 and 1.71 away, so the
  // crank goes back to the first. The backward row runs 500 steps of 0.001 s at one radian a
  // second, hence the 0.5.
  const Case cases[] = {
      {1.0f, 0, kPi / 2, 0},      // let go: the nearer level position
      {4.0f, 0, 3 * kPi / 2, 0},  // or the other
      {3.0f, 0, kPi / 2, 0},
      {1.0f, -1, 1.0f - 0.5f, 0},  // backwards turns the crank and drives nothing
  };
  for (const auto& [from, demand, to, force] : cases) {
    SCOPED_TRACE(fmt::format("from {} at {}", from, demand));
    pedals.SetAngularPosition(from);
    for (int i = 0; i < (demand == 0 ? 3000 : 500); ++i) pedals.UpdatePedals(demand, kDt);
    EXPECT_NEAR(pedals.angularPosition(), to, 0.02f);
    EXPECT_EQ(pedals.pedalForce(), force);
  }
}

TEST(VehicleSoundModel, TheGearboxHoldsFirstToFortyFourHundredAndGoesUpEvery2500ToFive) {
  const VehicleSoundEngine engine;  // 16 to 1, up at 5000, down to 2500, idle 600
  struct Case {
    float wheelRpm;
    int gear;
    float target;
  };
  // In first the target is 600 + 16 x wheel rpm, so 275 gives 5000 and shifts up to 2500. Each
  // later gear spans 2500 / 16 = 156.25 wheel rpm: 431 gives 2500 + 16 x 156 = 4996, still second,
  // while 432 passes 5000 and becomes 2512 in third. There is no gear above fifth, so 900 stays
  // there at 5000. Reverse uses the size of the rpm: 600 + 16 x 10 = 760.
  const Case cases[] = {
      {0.5f, 0, 608}, {-10, -1, 760}, {100, 1, 2200},    {274.9f, 1, 4998.4f}, {275, 2, 2500},
      {431, 2, 4996}, {432, 3, 2512}, {587.5f, 4, 2500}, {743.75f, 5, 2500},   {900, 5, 5000},
  };
  for (const auto& [wheelRpm, gear, target] : cases) {
    const auto simulated = VehicleSoundModel::SimulatedGear(engine, wheelRpm);
    EXPECT_EQ(simulated.gear, gear) << wheelRpm;
    EXPECT_NEAR(simulated.targetRpm, target, 0.5f) << wheelRpm;
  }
}

/// A segway standing on a floor, stepped by hand as its seat steps it.
class Segway : public EngineTest {
 protected:
  void SetUp() override {
    // The floor's top is at 0 and the segway's box starts 0.1 above it, so the half second below
    // lets it drop and settle.
    Spawn(R"({"layer": "Terrain", "position": [0, -1, 0], "scale": [200, 2, 200], "components": {"BoxCollider": {}}})");
    segway = Spawn(R"({"layer": "MovableSmall", "position": [0, 0.05, 0], "components": {
        "RigidBody": {"mass": 30, "angularDrag": 2},
        "BoxCollider": {"center": [0, 0.15, 0], "size": [0.5, 0.2, 0.4], "material": "vehicles/segway_tyres"},
        "zvSegwaySystem": {}}})")
                 ->Get<zvSegwaySystem>();
    RunSeconds(0.5);
  }

  void Drive(const zvSegwayInput& input, double seconds) {
    // Rounded because the quotient can land just under a whole number, and a plain cast would then
    // lose a step.
    const int steps = static_cast<int>(std::lround(seconds / Clock::kStep));
    for (int step = 0; step < steps; ++step) {
      // The input goes in before the step that acts on it, and `stable` keeps just the last
      // answer.
      stable = segway->ProcessPhysics(input);
      RunSteps(1);
    }
  }

  Ref<zvSegwaySystem> segway;
  bool stable = true;
};

TEST_F(Segway, DrivesAtAThirdOfAMetreAStepAndTurnsSlowerTheFasterItGoes) {
  struct Case {
    float forward, reverse, steer;
    float speed;        // metres a second along its heading
    float turnDegrees;  // in a second
  };
  const Case cases[] = {
      {1, 0, 0, 3.33f, 0}, {0, 1, 0, -1.67f, 0}, {0, 0, 1, 0, 150}, {1, 0, 1, 3.33f, 75}, {0, 0, -1, 0, -150},
  };
  for (const auto& [forward, reverse, steer, speed, turnDegrees] : cases) {
    SCOPED_TRACE(fmt::format("ahead {} back {} steer {}", forward, reverse, steer));
    zvSegwayInput input;
    input.forward = forward;
    input.reverse = reverse;
    input.steer = steer;
    const Ref<SceneObject> at = segway->Owner();
    // Its speed is the body's own; its turn, measured on a held body, is all its doing.
    Drive(input, 0.2);
    EXPECT_NEAR(Dot(segway->body()->Velocity(), LevelDirection(at->Forward())), speed, 0.1f);
    EXPECT_TRUE(stable);
    // Reverse counts half: {0, 1, 0} gives (0 + 0.5) x 0.5 + 0.1 = 0.35, while {1, 0, 1} gives
    // 1.1.
    EXPECT_NEAR(segway->engineVolume, (std::abs(steer) + std::abs(forward - 0.5f * reverse)) * 0.5f + 0.1f, 1e-5f);
    segway->body()->SetKinematic(true);
    const float heading = at->LocalEuler().y;
    Drive(input, 1);
    // DeltaAngle covers half a turn either way, so one second at 150 still reads as 150; a longer
    // run would wrap round.
    EXPECT_NEAR(DeltaAngle(heading, at->LocalEuler().y), turnDegrees, 1);
    segway->body()->SetKinematic(false);
    at->SetPosition({0, 0.05f, 0});
    // The position is put back but the heading carries over into the next row, which is why speed
    // is measured along the current heading. The idle half second lets it settle on the floor
    // again.
    Drive({}, 0.5);
  }
}

TEST_F(Segway, TellsItHasTippedOverOnlyBelowAnUpOfFiveHundredths) {
  segway->body()->SetKinematic(true);
  struct Case {
    float upHeight;
    bool stable;
  };
  for (const auto& [upHeight, expected] : {Case{0.06f, true}, Case{0.0501f, true}, Case{0.049f, false}}) {
    // Tilting by acos(h) about the right axis leaves the up vector h high; 0.05 is a lean of about
    // 87 degrees. The body is kinematic and no step runs, so the angle stays as set.
    segway->Owner()->SetRotation(AngleAxis(Degrees(std::acos(upHeight)), kRight));
    EXPECT_EQ(segway->ProcessPhysics({}), expected) << upHeight;
  }
}

TEST_F(Segway, InTheAirOnlyItsWheelsAndSoundChange) {
  segway->Owner()->SetPosition({0, 5, 0});
  segway->body()->SetVelocity(kZero);
  zvSegwayInput input;
  input.forward = 1;
  input.steer = 1;
  EXPECT_TRUE(segway->ProcessPhysics(input));
  EXPECT_FALSE(segway->onGround);
  // No step has run, so gravity has added nothing and the zero is exact; on the floor the same
  // input drives it at 3.33.
  EXPECT_EQ(segway->body()->Velocity(), kZero);
  EXPECT_NEAR(segway->enginePitch, 1.44f, 1e-5f) << "(1 + 1) / 2 + 0.1 loud";
}

/// A bicycle's seat beside a camera, with three bail sounds, told of knocks as its collision detector tells it.
class BicycleSeat : public EngineTest {
 protected:
  void SetUp() override {
    Spawn(R"({"template": "managers/sound"})");
    Spawn(R"({"template": "camera/scene"})");
    // All three entries name one clip, so Played() can look for it whichever is picked.
    seat = Spawn(R"({"components": {"zvBMXAvatarController": {
        "bailSounds": ["two_wheelers/bail_1", "two_wheelers/bail_1", "two_wheelers/bail_1"]}}})")
               ->Get<zvBMXAvatarController>();
    creature = Spawn(R"({"components": {"RigidBody": {}, "zvObject": {"objectType": ["Creature"]}}})")->Get<zvObject>();
    RunFrames(2);
  }

  // An empty result means that no source is playing the clip, which a returned volume of 0 could
  // not tell apart from a silent one.
  static std::optional<float> Played(std::string_view clip) {
    for (const auto& source : FindAllInScenes<AudioSource>()) {
      if (source->IsPlaying() && source->clip && source->clip == Load<AudioClip>(clip)) return source->volume;
    }
    return std::nullopt;
  }

  Ref<zvBMXAvatarController> seat;
  Ref<zvObject> creature;
};

TEST_F(BicycleSeat, KnocksAbove6Point6ThrowTheRiderWithABailAsLoudAsTheSquaredSpeedOver200) {
  struct Case {
    zvCollisionType type;
    float speed;  // metres a second
    bool crashes;
    float volume;
  };
  // A bail is heard as loud as the squared speed over 200, at most 0.8.
  seat->released = false;
  zvAvatarCollisionData knock{.collisionType = zvCollisionType::BODY, .relativeVelocity = {0, 0, 7}};
  seat->OnCollisionEvent(knock);
  RunFrames(1);
  ASSERT_TRUE(Played("two_wheelers/bail_1"));
  EXPECT_NEAR(*Played("two_wheelers/bail_1"), 49 / 200.0f * 0.8f, 1e-3f);
  // 49 / 200 x 0.8 is 0.196. At 15 the same sum would give 0.9, so that row shows the cap of 0.8.
  // A surface does not throw the rider even at 30.
  const Case cases[] = {
      {zvCollisionType::BODY, 6.5f, false, 0},   {zvCollisionType::BODY, 7, true, 49 / 200.0f * 0.8f},
      {zvCollisionType::OBJECT, 6.5f, false, 0}, {zvCollisionType::OBJECT, 7, true, 49 / 200.0f * 0.8f},
      {zvCollisionType::BODY, 15, true, 0.8f},   {zvCollisionType::SURFACE, 30, false, 0},
  };
  for (const auto& [type, speed, crashes, volume] : cases) {
    SCOPED_TRACE(fmt::format("kind {} at {}", static_cast<int>(type), speed));
    // A crash leaves this true, so it is cleared before each knock.
    seat->released = false;
    zvAvatarCollisionData knock;
    knock.collisionType = type;
    knock.relativeVelocity = {speed, 0, 0};
    if (type == zvCollisionType::OBJECT) knock.obj = creature;
    seat->OnCollisionEvent(knock);
    EXPECT_EQ(seat->released, crashes);
    if (crashes) {
      // Worked out directly, because Played() could find the source of an earlier bail still
      // sounding.
      EXPECT_NEAR(BailVolume(speed * speed, seat->maxVolume), volume, 1e-5f);
    }
  }
}

TEST_F(BicycleSeat, MoreThanASecondUnderWaterThrowsTheRiderOff) {
  Spawn(R"({"name": "pond", "components": {"zvWaterZone": {"zones": [{"pTransform": ".", "checkDistance": false,
      "checkAbove": false, "checkBelow": false, "checkBox": true, "w": 20, "h": 10, "d": 20}]}, "zvWaterInterface": {}}})");
  RunFrames(1);
  // The loop stops at the first throw. Otherwise the dip ends with a frame and one more check
  // after the seat is raised, so a throw on surfacing would count too.
  const auto dip = [&](double seconds) {
    seat->Owner()->SetPosition({0, -1, 0});
    const int frames = static_cast<int>(std::lround(seconds * framesPerSecond));
    bool thrown = false;
    for (int frame = 0; frame < frames && !thrown; ++frame) {
      RunFrames(1);
      thrown = seat->WatchUnderWater();
    }
    seat->Owner()->SetPosition({0, 1, 0});
    RunFrames(1);
    thrown = thrown || seat->WatchUnderWater();
    return thrown;
  };
  EXPECT_FALSE(dip(0.9)) << "up again in time, it rides on";
  EXPECT_FALSE(seat->released);
  EXPECT_TRUE(dip(1.1));
  EXPECT_TRUE(seat->released);
}

class FloorDust : public EngineTest {};

TEST_F(FloorDust, ShowsFrom160DegreesASecondAndOnlyWhereASurfaceIsNear) {
  const auto floor = Spawn(R"({"components": {"ParticleSystem": {}, "zvTrackingFloorDust": {
      "groundParticles": [".:ParticleSystem"], "waterParticles": ["./spray:ParticleSystem"], "waterTransform": "./spray",
      "trackingTransform": "./rotor"}},
      "children": [{"name": "spray", "components": {"ParticleSystem": {}}}, {"name": "rotor", "position": [0, 8, 0]}]})")
                         ->Get<zvTrackingFloorDust>();
  const Ref<ParticleSystem> dust = floor->Get<ParticleSystem>();
  const Ref<ParticleSystem> spray = floor->Owner()->Find("spray")->Get<ParticleSystem>();
  RunFrames(1);
  EXPECT_FALSE(dust->emitting);
  EXPECT_FALSE(spray->emitting);
  struct Case {
    float rate, ground, water;
    bool dust, spray;
  };
  // One component takes the rows in turn, so they also show emission stopping: the last row must
  // end the dust that the row before began. An infinite distance means that there is no ground.
  const Case cases[] = {
      {159.9f, 5, 5, false, false}, {160, 5, 5, true, true},   {400, kInfinity, 12, false, true},
      {400, 29, 30, true, false},   {100, 5, 5, false, false},
  };
  for (const auto& [rate, ground, sea, shown, sprayed] : cases) {
    SCOPED_TRACE(fmt::format("{} degrees a second, ground {} water {}", rate, ground, sea));
    floor->UpdatePhysics(rate, ground, sea, kUp);
    EXPECT_EQ(dust->emitting, shown);
    EXPECT_EQ(spray->emitting, sprayed);
  }
}

class TargetMaterials : public EngineTest {};

TEST_F(TargetMaterials, PutTheirMaterialIntoTheSlotsThatTheRendererHasAndDrawOneForAllAtRandom) {
  const auto painted = Spawn(R"({"components": {
      "MeshRenderer": {"mesh": "town/balloon_round", "materials": ["plain", "plain"]},
      "zvTargetMaterials": {"materialRequests": [{"mat": "bikes/red", "targets": [{"rend": ".:MeshRenderer", "id": 1},
                                                                                  {"rend": ".:MeshRenderer", "id": 2}]}]}}})");
  RunFrames(1);
  const auto slots = painted->Get<MeshRenderer>()->SharedMaterials();
  ASSERT_EQ(slots.Count(), 2) << "slot 2, the slot count, is left out";
  EXPECT_EQ(slots[0], Load<Material>("plain"));
  EXPECT_EQ(slots[1], Load<Material>("bikes/red"));

  // Without options, the random kind falls back to its requests.
  const auto fixed = Spawn(R"({"components": {"MeshRenderer": {"mesh": "town/balloon_round", "materials": ["plain"]},
      "zvRandomTargetMaterials": {"materialRequests": [{"mat": "bikes/blue", "targets": [{"rend": ".:MeshRenderer"}]}]}}})");
  std::set<std::string> drawn;
  // If both options are equally likely, 20 bikes all draw the same one about once in 500,000 runs.
  for (int i = 0; i < 20; ++i) {
    const auto bike = Spawn(R"({"components": {"MeshRenderer": {"mesh": "town/balloon_round", "materials": ["plain"]},
        "zvRandomTargetMaterials": {"materialOptions": ["bikes/red", "bikes/green"],
                                    "materialRequests": [{"mat": "bikes/blue", "targets": [{"rend": ".:MeshRenderer"}]}]}}})");
    RunFrames(1);
    drawn.insert(bike->Get<MeshRenderer>()->SharedMaterial()->Name());
  }
  // `fixed` is read after the loop, whose frames have given it time to apply its request.
  EXPECT_EQ(fixed->Get<MeshRenderer>()->SharedMaterial(), Load<Material>("bikes/blue"));
  EXPECT_FALSE(fixed->Get<zvRandomTargetMaterials>()->overrideRandom);
  EXPECT_EQ(drawn.size(), 2u) << "both options come up, and never the fixed request";
  EXPECT_FALSE(drawn.contains(Load<Material>("bikes/blue")->Name()));
}

}  // namespace
}  // namespace game
