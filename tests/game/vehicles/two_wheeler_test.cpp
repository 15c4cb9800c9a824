/*
 * Drives a simulated bicycle and moped over a flat road, and bumps a riderless bicycle, to check
 * how they balance, pedal, lean, hop, skid and dent. The Bicycle fixture spawns the road and the
 * vehicle named by `vehicle`, lets it settle for a second and keeps handles to its controls,
 * physics and rigid body. Tests pass an input record to Ride, which writes it before each frame,
 * and then read the state those frames left. The derived fixtures change what is spawned, and
 * ParkedBicycle leaves the rideable handles unset.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/seats/two_wheeler_seat_avatar_controllers.h"
#include "game/vehicles/twowheeler/bmx_audio.h"
#include "game/vehicles/twowheeler/bmx_system.h"
#include "game/vehicles/twowheeler/bmx_vehicle.h"
#include "game/weapons/ballistics/ballistic_impact.h"
#include "game/weapons/damage/breakable_kinds.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The bicycle on a wide flat road, facing +z, ridden through its input record as its seat would.
class Bicycle : public EngineTest {
 protected:
  void SetUp() override {
    // A box 2 high centred at y = -1 puts the road's surface at y = 0. Its 400 m along z end at
    // 200, so a bike starting at -150 has 350 m ahead of it.
    Spawn(R"({"layer": "Terrain", "position": [0, -1, 0], "scale": [400, 2, 400], "components": {"BoxCollider": {}}})");
    bike = Spawn(fmt::format(R"({{"template": "{}", "position": [0, 0.05, -150]}})", vehicle))->Get<zvBMXVehicle>();
    physics = bike->bmx;
    body = physics->cachedRigidbody();
    // The bike is spawned 0.05 above the road, so it needs this second to drop and come to rest
    // before a test measures it.
    RunSeconds(1);
  }

  void Ride(const zvBMXInput& input, double seconds) {
    // Rounding matters for the callers that pass 1.0 / framesPerSecond: the product may fall just
    // below 1, and truncating it would run no frame at all.
    const int frames = static_cast<int>(std::lround(seconds * framesPerSecond));
    for (int frame = 0; frame < frames; ++frame) {
      bike->UpdateInput(input);
      RunFrames(1);
    }
  }

  // SetUp reads this name, so a derived fixture has to change it before it calls Bicycle::SetUp.
  std::string_view vehicle = "vehicles/bicycle";
  Ref<zvBMXVehicle> bike;
  Ref<zvBMXSystem> physics;
  Ref<RigidBody> body;
};

TEST_F(Bicycle, StandsOnBothWheels) {
  EXPECT_EQ(bike->currentGrounding, zvBMXGrounding::BOTH);
  EXPECT_GT(body->Owner()->Up().y, 0.99f);
  EXPECT_LT(Length(body->Velocity()), 0.1f);
}

TEST_F(Bicycle, PedalsAwayUprightAndLeansIntoATurn) {
  zvBMXInput input;
  input.forward = 1;
  Ride(input, 4);
  EXPECT_GT(physics->m_speed, 4) << "metres a second";
  EXPECT_GT(body->Owner()->Up().y, 0.97f);
  input.steer = 1;
  // A unit vector's y is never above 1, so the first frame always replaces this starting value.
  float lowestRightY = 1;
  for (int frame = 0; frame < 100; ++frame) {
    Ride(input, 1.0 / framesPerSecond);
    lowestRightY = std::min(lowestRightY, body->Owner()->Right().y);
  }
  // A y of -0.15 is a roll of about 8.6 degrees. The minimum over all 100 frames is taken, since
  // the lean comes and goes with the balance.
  EXPECT_LT(lowestRightY, -0.15f) << "the right side dips into a right turn";
  EXPECT_GT(body->Owner()->Up().y, 0.8f) << "and it stays up";
}

TEST_F(Bicycle, BackPedallingOnlyTurnsTheCranksAndAWheelInTheAirTakesNoDrive) {
  zvBMXInput input;
  input.reverse = -1;
  const float crank = bike->pedals.angularPosition();
  Ride(input, 1);
  EXPECT_NE(bike->pedals.angularPosition(), crank);
  EXPECT_EQ(bike->pedals.pedalForce(), 0);
  EXPECT_LT(std::abs(physics->m_speed), 0.1f) << "it cannot ride backwards";

  // Lifted clear of the road, pedalling spins nothing up: the wheels only slow.
  body->SetKinematic(true);
  body->Owner()->SetPosition(body->Owner()->Position() + kUp * 2.0f);
  // Clearing the whole record also drops the reverse input from the first half, leaving forward as
  // the one control in use.
  input = {};
  input.forward = 1;
  Ride(input, 1);
  for (const WheelData& wheel : physics->wheelData()) {
    EXPECT_FALSE(wheel.grounded);
    EXPECT_LT(std::abs(wheel.angularVelocity), 0.5f) << "radians a second";
  }
  EXPECT_EQ(bike->currentGrounding, zvBMXGrounding::NONE);
  EXPECT_EQ(bike->desiredThrottle, 0) << "the rider stops pedalling with the back wheel up";
}

TEST_F(Bicycle, AHopLiftsTheFrontAndTheBackFourTenthsLater) {
  zvBMXInput input;
  input.duck = true;
  Ride(input, 0.3);
  EXPECT_NEAR(bike->accumulatedJumpForce, 1, 1e-5f) << "full after 0.2 s";
  input.duck = false;
  input.hop = true;
  // The -1 marks an event that has not happened yet. The two ASSERT_GE checks below rely on it to
  // tell a hop that never started or never ended from one with a time.
  float noseUp = 0, frontAt = -1, backAt = -1;
  const double start = Clock::Now();
  for (int frame = 0; frame < 60; ++frame) {
    // Sampled before the frame runs, so that a change from true to false across the frame shows
    // the moment the back comes up.
    const bool wasHopping = bike->hopActive;
    Ride(input, 1.0 / framesPerSecond);
    // Hop is held for a single frame, as a tap; the rest of the jump has to run on without it.
    input.hop = false;
    const float t = static_cast<float>(Clock::Now() - start);
    if (frontAt < 0 && bike->hopActive) frontAt = t;
    if (wasHopping && !bike->hopActive) backAt = t;
    // The nose is measured only until the back lifts, so a pitch that comes later cannot count as
    // the front rising first.
    if (backAt < 0) noseUp = std::max(noseUp, body->Owner()->Forward().y);
  }
  ASSERT_GE(frontAt, 0);
  ASSERT_GE(backAt, 0);
  EXPECT_LT(frontAt, 0.1f);
  EXPECT_NEAR(backAt - frontAt, 0.4f, 0.03f) << "seconds";
  EXPECT_GT(noseUp, 0.05f) << "the front comes up first";
  EXPECT_EQ(bike->accumulatedJumpForce, 0);
}

TEST_F(Bicycle, ABikeThatLostItsRiderRollsToAStopWithoutSteeringItself) {
  zvBMXInput input;
  input.forward = 1;
  input.steer = 1;
  input.torqueX = input.torqueY = 1;
  input.duck = true;
  Ride(input, 2);
  bike->ClearInput();
  const Vec3 heading = body->Owner()->Forward();
  // RunFrames is used here and not Ride, because Ride would write an input record again and undo
  // ClearInput.
  for (int frame = 0; frame < 400; ++frame) RunFrames(1);
  EXPECT_LT(Length(body->Velocity()), 0.5f) << "metres a second";
  EXPECT_EQ(physics->pedalInput, 0);
  EXPECT_NEAR(physics->steerInput, 0, 1e-3f);
  EXPECT_EQ(bike->desiredThrottle, 0);
  EXPECT_EQ(bike->accumulatedJumpForce, 0) << "no hop is left charged";
  EXPECT_LT(Angle(heading, body->Owner()->Forward()), 60) << "degrees: it no longer turns circles";
}

TEST_F(Bicycle, HeldLevelWithLockViewItDoesNotLean) {
  zvBMXInput input;
  input.forward = 1;
  Ride(input, 3);
  input.steer = 1;
  input.lockView = true;
  float lowest = 1;
  for (int frame = 0; frame < 60; ++frame) {
    Ride(input, 1.0 / framesPerSecond);
    lowest = std::min(lowest, body->Owner()->Up().y);
  }
  // Steering is the same as in the leaning test, but here the tilt may not pass about 11 degrees,
  // whose cosine is 0.98.
  EXPECT_GT(lowest, 0.98f);
}

TEST_F(Bicycle, ItReportsNoImpactAndItsOwnCastsSeeThroughIt) {
  int reports = 0;
  physics->onImpact.Add([&] { ++reports; });
  // The wall's near face is at z = -140.5, some 9.5 m ahead of the start, so four seconds of
  // pedalling bring the bike up against it.
  Spawn(R"({"layer": "Building", "position": [0, 1, -140], "scale": [6, 2, 1], "components": {"BoxCollider": {}}})");
  zvBMXInput input;
  input.forward = 1;
  Ride(input, 4);
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(physics->localImpactVelocity(), kZero);
  EXPECT_EQ(bike->Get<zvBMXDamage>()->meshDamage(), 0) << "the wall leaves it undented";
  // The visible wheels' rays find the road, not the frame, and every collider is back on its layer.
  for (const WheelData& wheel : physics->wheelData()) EXPECT_LT(wheel.rayHitPoint.y, 0.05f);
  // Inactive objects are included, so a collider left on the ignore layer is found even if its
  // object is switched off.
  for (const auto& collider : body->Owner()->GetAllInChildren<Collider>(Inactive::Include)) {
    EXPECT_NE(collider->Owner()->Layer(), kIgnoreRaycastLayer) << collider->Owner()->Name();
  }
}

TEST_F(Bicycle, ItsDirectionRunsFromTheBackWheelToTheFrontAndIsNothingWhenTheyMeet) {
  EXPECT_NEAR(Dot(physics->BMXDirection(), body->Owner()->Forward()), 1, 1e-4f);
  const Ref<SceneObject> front = physics->bmxWheels[1].wheelTransform;
  // With both wheels in one place the difference between them has no length and so no direction to
  // normalise; the result has to be the zero vector.
  front->SetPosition(physics->bmxWheels[0].wheelTransform->Position());
  EXPECT_EQ(physics->BMXDirection(), kZero);
}

/// The bicycle on the road, with the tyres' marks, smoke and dust of every surface.
class BicycleSkidding : public Bicycle {
 protected:
  void SetUp() override {
    // The effects manager and the tyre come before the bike, so they already exist when the bike's
    // own components start.
    Spawn(R"({"template": "managers/effects"})");
    tyre = Spawn(R"({"template": "effects/tyre"})");
    Bicycle::SetUp();
  }

  Ref<SceneObject> tyre;
};

TEST_F(BicycleSkidding, SmokeRisesOnlyAfterHalfASecondOfSkidding) {
  zvBMXInput input;
  input.forward = 1;
  Ride(input, 3);
  const Ref<ParticleSystem> dust = tyre->Find("road")->Get<ParticleSystem>();
  ASSERT_TRUE(dust);
  EXPECT_EQ(dust->Particles().size(), 0u) << "rolling, it raises none";
  // The back brake locks the rear wheel.
  input.forward = 0;
  input.backbrake = true;
  // Held by reference, so the slipTime read after the loop is the value at that moment and not the
  // one from before the skid.
  const auto& rear = bike->Get<zvBMXTireEffects>()->fxData()[0];
  double firstDust = -1;
  const double start = Clock::Now();
  // The loop stops at the first particle. If none appears in 90 frames, firstDust stays -1 and the
  // ASSERT_GE below reports it.
  for (int frame = 0; frame < 90 && firstDust < 0; ++frame) {
    Ride(input, 1.0 / framesPerSecond);
    if (!dust->Particles().empty()) firstDust = Clock::Now() - start;
  }
  EXPECT_GT(rear.slipTime, 0.5f) << "seconds of skidding, weighed by the pressure";
  ASSERT_GE(firstDust, 0) << "smoke rises";
  EXPECT_GT(firstDust, 0.5) << "seconds: not before half a second of skidding";
}

/// The bicycle left by the shops, which nobody rides.
class ParkedBicycle : public Bicycle {
 protected:
  void SetUp() override {
    vehicle = "vehicles/parked_bicycle";
    // The road is spawned here because Bicycle::SetUp is not called. `bike`, `physics` and `body`
    // therefore stay unset, and Ride cannot be used in this fixture.
    Spawn(R"({"layer": "Terrain", "position": [0, -1, 0], "scale": [400, 2, 400], "components": {"BoxCollider": {}}})");
    parked = Spawn(R"({"template": "vehicles/parked_bicycle", "position": [0, 0.05, -150]})")->Get<RigidBody>();
    RunSeconds(1);
  }

  Ref<RigidBody> parked;
};

TEST_F(ParkedBicycle, BumpedItWobblesAndStandsUpAgain) {
  EXPECT_GT(parked->Owner()->Up().y, 0.99f) << "it stands on its own two wheels";
  // The sideways push lands 0.6 above the body's position, which gives it a lever arm to roll the
  // bike instead of just sliding it.
  parked->AddForceAtPosition(parked->Owner()->Right() * 10.0f, parked->Position() + kUp * 0.6f, ForceMode::Impulse);
  float lowest = 1;
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames(1);
    lowest = std::min(lowest, parked->Owner()->Up().y);
  }
  EXPECT_LT(lowest, 0.998f) << "a frog's bump tips it";
  // This comparison is what proves the recovery: the bike must tip past 3.6 degrees (0.998), while
  // the closing bound of 0.995 would still accept 5.7.
  EXPECT_GT(parked->Owner()->Up().y, lowest) << "and it rights itself";
  EXPECT_GT(parked->Owner()->Up().y, 0.995f);
}

/// The moped, on the same road.
class Moped : public Bicycle {
 protected:
  void SetUp() override {
    vehicle = "vehicles/moped";
    Bicycle::SetUp();
  }
};

TEST_F(Moped, AShotDentsItsBodyAroundTheHitWithAQuarterOfTheShotsVelocity) {
  const auto damage = bike->Get<zvBMXDamage>();
  // Hides the fixture's `body`: within this test the name means the mesh renderer of the moped's
  // shell, not the rigid body.
  const auto body = bike->Owner()->Find("body")->Get<MeshRenderer>();
  // Kept by value, because the loop below compares each vertex with its own place before the shot,
  // index by index.
  const List<Vec3> before = body->OwnMesh()->positions;
  zvBallisticImpact hit;
  hit.pos = body->Owner()->PointToWorld(before[0]);
  hit.impactVelocity = {0, 0, -0.2f};
  bike->Get<zvBMXBreakableObject>()->BallisticImpact(hit, 1);
  const List<Vec3>& after = body->OwnMesh()->positions;
  float atTheHit = 0, beyondReach = 0;
  for (int i = 0; i < after.Count(); ++i) {
    const float away = Distance(before[i], before[0]);
    const float moved = Distance(after[i], before[i]);
    // Vertices are sorted by their undented distance from the struck one. Those between 0.02 and
    // the damage radius are left unchecked, as the dent fades there.
    if (away < 0.02f) atTheHit = std::max(atTheHit, moved);
    if (away > damage->damageRadius) beyondReach = std::max(beyondReach, moved);
  }
  // A quarter of 0.2 m/s where it struck, give or take the fracture of 0.01.
  EXPECT_NEAR(atTheHit, 0.05f, 0.012f) << "metres";
  EXPECT_EQ(beyondReach, 0) << "nothing beyond the damage radius moves";
  EXPECT_GT(damage->meshDamage(), 0);
  EXPECT_EQ(damage->colliderDamage(), 0) << "its collision meshes keep their shape";
}

}  // namespace
}  // namespace game
