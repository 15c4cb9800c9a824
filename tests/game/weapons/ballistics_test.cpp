/*
 * Checks the flight of projectiles, from the step formulas to hits, ricochets, clean-up and
 * explosions. The FlightModel tests call the integration and aiming functions directly and compare
 * them with worked results. The Shots tests launch bullets in a simulated world or hand a path
 * straight to the collision component. Bullets made by the fixture record into its shared
 * `impacts` and `ends`, so those totals run over all bullets of a test.
 */
#include "engine/physics/rigid_body.h"
#include "game/core/objects/object.h"
#include "game/npc/wildlife/shark_events.h"
#include "game/weapons/ballistics/ballistic_receivers.h"
#include "game/weapons/ballistics/bullet_collision.h"
#include "game/weapons/ballistics/bullet_impact.h"
#include "game/weapons/ballistics/bullet_message.h"
#include "game/weapons/ballistics/bullet_physics.h"
#include "game/weapons/ballistics/explosion_manager.h"
#include "game/weapons/ballistics/projectile.h"
#include "game/weapons/ballistics/trajectory_paths.h"
#include "play/world_object_test.h"

namespace game {
namespace {

constexpr float kStep = 0.02f;

/// Counts the explosions that reach it.
class BlastCounter : public Component, public zvIExplosive {
  ZV_TYPE(BlastCounter, Component);

 public:
  int blasts = 0;
  void ExplosiveImpact(const zvExplosionImpact& /*impact*/) override { ++blasts; }
};
ZV_DESCRIBE(BlastCounter, "") {}

/// Keeps the messages of the rounds that hit it.
class BulletTaker : public Component {
  ZV_TYPE(BulletTaker, Component);

 public:
  List<zvBulletMessage> taken;
  void HitByBullet(const zvBulletMessage& message) { taken.Add(message); }
};
// BulletTaker implements no interface for rounds, so listing HitByBullet as an operation is what
// lets a message reach it.
ZV_DESCRIBE(BulletTaker, "") { ZV_OPERATIONS(HitByBullet); }

// The step starts at the origin, so the position returned is also the distance moved; the new
// velocity is dropped.
Vec3 Step(const BulletData& data, const Vec3& velocity, const Vec3& up = kUp) {
  Vec3 position;
  Vec3 newVelocity;
  IntegrationMethods::Heuns(kStep, kZero, velocity, up, data, position, newVelocity);
  return position;
}

TEST(FlightModel, StepsAsTheLawSays) {
  BulletData still;
  still.C_d = still.C_l = 0;
  const Vec3 v{3, 4, 5};
  const Vec3 parabola = v * kStep + 0.5f * IntegrationMethods::gravityVec * kStep * kStep;
  EXPECT_NEAR(Distance(Step(still, v), parabola), 0, 1e-6f) << "no air: the exact parabola";

  const BulletData defaults;
  Vec3 position;
  Vec3 velocity;
  IntegrationMethods::Heuns(kStep, kZero, kZero, kUp, defaults, position, velocity);
  // From rest there is no drag at the start of the step. The air enters with the predicted
  // velocity, so the fall stays below 9.81 * 0.02 = 0.1962 by less than a thousandth.
  const float freeFall = 9.81f * kStep;
  EXPECT_LT(-velocity.y, freeFall) << "only the predictor feels the air";
  EXPECT_GT(-velocity.y, 0.999f * freeFall);

  BulletData windy;
  windy.windSpeedVector = {10, 0, 0};
  // The bullet moves exactly with the wind, so its speed through the air is zero and drag
  // vanishes: 0.2 along x and about -0.00196 of fall.
  EXPECT_NEAR(Distance(Step(windy, {10, 0, 0}), Vec3(10 * kStep, -0.5f * freeFall * kStep, 0)), 0, 1e-6f)
      << "with the wind";

  BulletData lifting;
  lifting.C_d = 0;
  lifting.C_l = 1;
  EXPECT_LT(Step(lifting, {50, 0, 0}, -kUp).y, Step(still, {50, 0, 0}).y) << "lift along a down vector pulls down";

  IntegrationMethods::BackwardEuler(kStep, kZero, kZero, position, velocity);
  // 9.81 * 0.02 * 0.02 = 0.003924, twice the exact fall of one step from rest, because the speed
  // at the end is applied to the whole step.
  EXPECT_NEAR(position.y, -0.003924f, 1e-7f) << "moves by the new velocity";
}

TEST(FlightModel, DragOpposesTheAirAndScalesWithItsSquare) {
  const BulletData data;
  const Vec3 slow = BulletPhysics::CalculateBulletDragAcc(data, {10, 0, 0});
  const Vec3 fast = BulletPhysics::CalculateBulletDragAcc(data, {20, 0, 0});
  EXPECT_LT(slow.x, 0);
  EXPECT_NEAR(fast.x / slow.x, 4, 1e-4f);
  // Works out at about -1.203; at twice the speed the result is four times that.
  EXPECT_NEAR(slow.x, -0.5f * 1.225f * 100 * 0.5f * 3.1415927f * 0.05f * 0.05f / 0.2f, 1e-5f);
  EXPECT_EQ(BulletPhysics::CalculateBulletDragAcc(data, kZero), kZero);
}

TEST(FlightModel, AnglesToHitATargetAreTheHighAndTheLowArc) {
  std::optional<float> high;
  std::optional<float> low;
  // On level ground sin(2a) = 9.81 * 30 / 400, about 0.736, which gives 23.7 and 66.3 degrees. The
  // two arcs mirror each other about 45, so they add up to 90.
  zvProjectileFlightPath::CalculateAngleToHitTarget(20, {30, 0, 0}, high, low);
  ASSERT_TRUE(high && low);
  EXPECT_GT(*high, 45);
  EXPECT_LT(*low, 45);
  EXPECT_NEAR(*high + *low, 90, 1e-3f);
  // Here the same ratio is 9.81 * 100 / 25, about 39, and no sine exceeds 1. The optionals still
  // hold the earlier angles, so the call has to empty them.
  zvProjectileFlightPath::CalculateAngleToHitTarget(5, {100, 0, 0}, high, low);
  EXPECT_FALSE(high || low) << "out of reach";
  EXPECT_EQ(PreviewStepCount(), 250);
}

/// A world with ground, for shots.
class Shots : public WorldObjectTest {
 protected:
  /// A bullet that flies on its own, with the hit test and nothing else unless asked.
  Ref<zvBulletFlight> Bullet(std::string_view extra = "", float speed = 100) {
    // `extra` is placed directly after the last component, so unless it is empty it must begin
    // with a comma.
    const auto object = Spawn(fmt::format(R"({{"components": {{
        "zvBulletFlight": {{"bulletData": {{"muzzleVelocity": {}, "C_l": 0, "C_d": 0}}}},
        "zvBulletCollision": {{"impactLayers": ["Default", "Terrain"], "ballisticsLayers": ["MovableMedium"]}}{}}}}})",
                                          speed, extra));
    const auto flight = object->Get<zvBulletFlight>();
    flight->OnImpact.Add([this](zvBallisticImpact impact) { impacts.Add(impact); });
    flight->OnEndProjectile.Add([this] { ++ends; });
    return flight;
  }
  /// A muzzle at `position`, looking along `direction`.
  Ref<SceneObject> Muzzle(const Vec3& position, const Vec3& direction) {
    const auto muzzle = SceneObject::Create("muzzle");
    muzzle->SetPosition(position);
    // LookAt takes a point and not a direction, so the position has to be set first and added to
    // the direction.
    muzzle->LookAt(position + direction);
    return muzzle;
  }
  /// A wall whose face at x = 10 looks back at the origin.
  Ref<SceneObject> Wall() {
    // Centred at x = 11 and 2 thick, the wall fills x from 10 to 12; it reaches from -4 to 4 along
    // z, which the grazing shot depends on.
    return Spawn(R"({"position": [11, 2, 0], "components": {"BoxCollider": {"size": [2, 8, 8]}}})");
  }

  List<zvBallisticImpact> impacts;
  int ends = 0;
};

TEST_F(Shots, ASquareShotStopsOnAWallAndAGrazingOneBouncesOff) {
  Wall();
  const auto square = Bullet();
  square->Launch(Muzzle({2, 2, 0}, {1, 0, 0}));
  RunSeconds(0.3);
  ASSERT_EQ(impacts.Count(), 1);
  EXPECT_EQ(impacts[0].name, "building");
  EXPECT_NEAR(impacts[0].normalDot, 1, 1e-3f);
  EXPECT_TRUE(impacts[0].endProjectile);
  EXPECT_EQ(ends, 1);
  EXPECT_LT(square->Owner()->Position().x, 10);

  impacts.Clear();
  // At 72.5 degrees from the normal the cosine is 0.3: (1 - 0.3) * 0.8 of the reflected speed is kept.
  const Vec3 grazing = Normalized(Vec3(0.3f, 0, std::sqrt(1 - 0.09f)));
  const auto glancing = Bullet();
  // From x = 9 at 30 m/s towards the wall the bullet meets it after about 0.033 s, having moved
  // 3.2 along z to roughly z = 1.2, well inside the wall's width.
  glancing->Launch(Muzzle({9, 2, -2}, grazing));
  RunSteps(3);
  ASSERT_FALSE(impacts.IsEmpty());
  EXPECT_TRUE(impacts[0].ricochet);
  EXPECT_NEAR(impacts[0].normalDot, 0.3f, 0.01f);
  EXPECT_TRUE(glancing->inFlight());
  EXPECT_NEAR(Length(glancing->currentVel()), 0.56f * 100, 1.5f);
  EXPECT_LT(glancing->currentVel().x, 0) << "away from the wall";
}

TEST_F(Shots, AReceiverIsHitBeforeTheWallAndNeverBouncesTheShot) {
  Wall();
  // The receiver lies on MovableMedium, one of the bullet's ballisticsLayers, while the wall
  // behind is met through impactLayers. The shot has to take the receiver and go no further.
  const auto target = Spawn(R"({"position": [5, 2, 0], "layer": "MovableMedium", "components": {
      "zvObject": {}, "BoxCollider": {"size": 1}, "zvBallisticDetection": {"impactName": "wood"}}})");
  target->Get<zvObject>()->ForceInit();
  int shots = 0;
  target->Get<zvBallisticDetection>()->OnShot.Add([&] { ++shots; });
  const auto bullet = Bullet(R"(, "zvBulletImpact": {})");
  bullet->Get<zvBulletCollision>()->ricochetDot = 0;  // would bounce off anything that allows it
  bullet->Launch(Muzzle({2, 2, 0}, {1, 0, 0}));
  RunSeconds(0.2);
  EXPECT_EQ(shots, 1);
  ASSERT_EQ(impacts.Count(), 1);
  EXPECT_EQ(impacts[0].name, "wood");
  EXPECT_FALSE(impacts[0].ricochet);
  // The hit on a receiver switches ricochets off on the bullet itself, so the very low threshold
  // set above never gets its say.
  EXPECT_FALSE(bullet->Get<zvBulletCollision>()->ricochetEnabled);
}

TEST_F(Shots, AShotPushesALightCrateAndDoesNotBounceOffIt) {
  const auto crate = Spawn(R"({"position": [6, 2, 0], "components": {
      "RigidBody": {"mass": 12, "useGravity": false}, "BoxCollider": {"size": 0.8}}})");
  const auto bullet = Bullet(R"(, "zvBulletImpact": {"impactMultiplier": 5})", 300);
  bullet->bulletData.m = 0.05f;
  // With a threshold of 0 the angle no longer prevents a ricochet, which leaves the crate's 12 kg
  // as the reason for none.
  bullet->Get<zvBulletCollision>()->ricochetDot = 0;
  // At y = 2.3 the shot meets the crate inside its face, which ends at 2.4, but 0.3 above its
  // centre, so the push also spins it.
  bullet->Launch(Muzzle({2, 2.3f, 0}, {1, 0, 0}));
  RunSteps(4);
  ASSERT_EQ(impacts.Count(), 1);
  EXPECT_EQ(impacts[0].name, "default");
  EXPECT_FALSE(impacts[0].ricochet) << "bodies under 80 kg take the whole shot";
  EXPECT_GT(crate->Get<RigidBody>()->Velocity().x, 0.5f);
  EXPECT_GT(Length(crate->Get<RigidBody>()->AngularVelocity()), 0.1f) << "hit above its centre";
}

TEST_F(Shots, RoundsAndSwingsPassTheBodyAFrogWalksInAndStrikeWhatLiesBehind) {
  Wall();
  // A walking frog's body is a capsule round the frog, wider than its limbs: a shot that passes the limbs goes on.
  Spawn(R"({"template": "avatar/controllers/frog_body", "position": [5, 1.25, 0]})");
  for (const bool swing : {false, true}) {
    SCOPED_TRACE(swing ? "a bat's swing" : "a round");
    const auto weapon =
        Spawn(fmt::format(R"({{"template": "{}", "position": [0, 20, 9]}})", swing ? "props/bat" : "weapons/bullet"));
    // The weapon itself stays at y = 20, out of the way; the collision call below works along the
    // path it is given.
    const auto projectile = weapon->Get<zvProjectile>();
    projectile->GatherProjectileComponents();
    List<zvBallisticImpact> struck;
    projectile->OnImpact.Add([&](zvBallisticImpact impact) { struck.Add(impact); });
    // The path runs from x = 2 through the frog's body at 5 and ends half a metre beyond the
    // wall's face at 10. A round and a swing differ in checkAsList, and both must report the wall
    // alone.
    weapon->Get<zvBulletCollision>()->ProcessBallisticCollision({.from = {2, 2, 0},
                                                                 .to = {10.5f, 2, 0},
                                                                 .vel = {100, 0, 0},
                                                                 .detectionDistance = 8.5f,
                                                                 .checkAsList = swing,
                                                                 .isProjectile = false});
    ASSERT_EQ(struck.Count(), 1);
    EXPECT_EQ(struck[0].name, "building");
    EXPECT_NEAR(struck[0].pos.x, 10, 0.1f) << "on the wall";
  }
}

TEST_F(Shots, ARoundTellsWhatItHitsWhereAndItsKillPowerAndASwingTellsNothing) {
  // A taker whose collider is its own; a shark whose collider sits on a child of its body.
  const auto taker = Spawn(R"({"position": [6, 2, 0], "components": {
      "RigidBody": {"mass": 100, "useGravity": false}, "BoxCollider": {"size": 1}, "BulletTaker": {}}})");
  const auto shark = Spawn(R"({"position": [6, 2, 4], "components": {
      "RigidBody": {"mass": 100, "useGravity": false}, "zvSharkEvents": {}},
      "children": [{"name": "skin", "components": {"BoxCollider": {"size": 1}}}]})");
  for (const Vec3& at : {Vec3(2, 2.2f, 0), Vec3(2, 2, 4)}) {
    const auto bullet = Bullet(R"(, "zvBulletImpact": {"impactMultiplier": 2})", 300);
    bullet->defaultDamage = 15.3f;
    bullet->Launch(Muzzle(at, {1, 0, 0}));
    RunSteps(4);
  }
  ASSERT_EQ(impacts.Count(), 2);
  // A reference to the live list, so the count at the end of the test would also show a message
  // sent by the swing.
  const List<zvBulletMessage>& taken = taker->Get<BulletTaker>()->taken;
  ASSERT_EQ(taken.Count(), 1);
  // 15.3 * 2 = 30.6, which rounds to 31; cutting off the fraction would give 30.
  EXPECT_EQ(taken[0].killPower, 31) << "the damage times the multiplier, rounded";
  EXPECT_NEAR(Distance(taken[0].hitPoint, impacts[0].pos), 0, 1e-5f);
  EXPECT_NEAR(taken[0].hitPoint.x, 5.5f, 0.05f) << "on its face";
  EXPECT_EQ(taken[0].special, zvBulletSpecial::NONE);
  // The one round raises shotCount by its kill power, 31, and not by 1.
  EXPECT_EQ(shark->Get<zvSharkEvents>()->shotCount, 31) << "unheard by the skin, told to the body it belongs to";

  // A bat's swing through the taker goes through the same impact, and tells it nothing.
  const auto bat = Spawn(R"({"template": "props/bat", "position": [0, 20, 9]})");
  const auto swing = bat->Get<zvProjectile>();
  swing->GatherProjectileComponents();
  int struck = 0;
  swing->OnImpact.Add([&struck](zvBallisticImpact /*impact*/) { ++struck; });
  bat->Get<zvBulletCollision>()->ProcessBallisticCollision({.from = {4, 2, 0},
                                                            .to = {7, 2, 0},
                                                            .vel = {30, 0, 0},
                                                            .detectionDistance = 3,
                                                            .checkAsList = true,
                                                            .isProjectile = false});
  ASSERT_EQ(struck, 1);
  EXPECT_EQ(taken.Count(), 1);
}

TEST_F(Shots, FlightsEndOnceUnlessForced) {
  const auto bullet = Bullet("", 20);
  bullet->Launch(Muzzle({0, 2, 0}, kUp));
  // Straight up, it dies of slowness without hitting anything: below about 31.6 percent of its muzzle speed.
  ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 3));
  EXPECT_NEAR(Length(bullet->newVel()), std::sqrt(0.1f) * 20, 0.5f);
  // EndProjectile on a flight already over does nothing, whereas each forced end raises the event
  // again: 1 + 2 = 3.
  bullet->EndProjectile();
  EXPECT_EQ(ends, 1);
  bullet->ForceEndProjectile();
  bullet->ForceEndProjectile();
  EXPECT_EQ(ends, 3);
  EXPECT_TRUE(impacts.IsEmpty());
}

TEST_F(Shots, AFlightThatLiftRunsAwayEndsBeforeItLeavesTheNumbers) {
  const auto bullet = Bullet("", 100);
  bullet->bulletData.C_l = 0.5f;  // grows with the square of the speed, along the bullet's own up
  bullet->Launch(Muzzle({0, 2, 0}, kForward));
  ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 5));
  // Lift that grows with the square of the speed feeds on itself and would soon overflow a float;
  // the flight has to end while the position is still a finite number.
  EXPECT_TRUE(std::isfinite(bullet->Owner()->Position().y));
  EXPECT_TRUE(impacts.IsEmpty());
}

TEST_F(Shots, TheCleanUpTakesTheTrailThenSwitchesTheProjectileOff) {
  const auto bullet = Bullet(R"(, "zvBulletDestroy": {"hideVisual": true,
      "removeTrail": true, "removeTrailDelay": 200, "removeProjectile": true,
      "removeProjectileDelay": 500})");
  const auto look = SceneObject::Create("look", bullet->Owner());
  const auto trail = SceneObject::Create("trail", bullet->Owner());
  // The look and the trail are created after the bullet, so they are handed over here, before the
  // end of the flight needs them.
  bullet->Get<zvBulletDestroy>()->visual = look;
  bullet->Get<zvBulletDestroy>()->trailParent = trail;
  bullet->Launch(Muzzle({0, 2, 0}, kForward));
  bullet->ForceEndProjectile();
  EXPECT_FALSE(look->IsActive());
  EXPECT_FALSE(trail->Parent()) << "left behind in the scene";
  // The delays count in milliseconds from the end of the flight. At 0.3 s the trail's 200 are over
  // and the projectile's 500 are not; at 0.6 s both are.
  RunSeconds(0.3);
  EXPECT_FALSE(trail) << "gone after its delay";
  EXPECT_TRUE(bullet->Owner()->IsActive());
  RunSeconds(0.3);
  EXPECT_FALSE(bullet->Owner()->IsActive());
}

TEST_F(Shots, ExplosionsPushLooseBodiesAndCallReceiversButSpareTheirSource) {
  const auto data = Ref<zvExplosionData>(new zvExplosionData);
  EXPECT_EQ(data->GetDamage(kZero, {1, 0, 0}), 0) << "no damage unless asked";
  data->applyDamage = true;
  data->useFalloff = false;
  data->noDamageDistance = 5;
  // Without falloff the damage drops to zero at noDamageDistance: 100 is left halfway, at 2.5 of
  // 5, and nothing beyond.
  EXPECT_NEAR(data->GetDamage({2.5f, 0, 0}, kZero), 100, 1e-3f);
  EXPECT_NEAR(data->GetDamage({5, 0, 0}, kZero), 0, 1e-3f);
  EXPECT_EQ(data->GetDamage({5.01f, 0, 0}, kZero), 0);

  data->explosionMask = LayerMask::Named({"MovableMedium"});
  data->explosiveLayer = LayerMask::Named({"MovableMedium"});
  const auto loose = Spawn(R"({"position": [3, 2, 0], "layer": "MovableMedium", "components": {
      "RigidBody": {"mass": 1, "useGravity": false}, "SphereCollider": {"radius": 0.3}}})");
  const auto source = Spawn(R"({"position": [-3, 2, 0], "layer": "MovableMedium", "components": {
      "zvObject": {"objectType": "Body"}, "RigidBody": {"mass": 1, "useGravity": false},
      "SphereCollider": {"radius": 0.3}}})");
  source->Get<zvObject>()->ForceInit();
  source->Add<BlastCounter>();
  const auto counter = loose->Add<BlastCounter>();
  // The blast sits midway between the two bodies, 3 m from each, so the id passed here is what
  // makes one fly and the other stay.
  zvExplosionManager::Explode(data, {0, 2, 0}, kIdentity, source->Get<zvObject>()->id);
  RunSteps(1);
  EXPECT_EQ(counter->blasts, 1) << "found by its body and its collider, told once";
  // Passing the id spares the source the push but not the call: its receiver is still told of the
  // blast.
  EXPECT_EQ(source->Get<BlastCounter>()->blasts, 1) << "a receiver on the source is still told";
  EXPECT_GT(loose->Get<RigidBody>()->Velocity().x, 1);
  EXPECT_NEAR(Length(source->Get<RigidBody>()->Velocity()), 0, 1e-3f) << "the source is no target";

  // With both searches off the blast has no way to collect targets, so neither the push nor the
  // receiver's call may happen.
  data->detectObjects = data->detectRigidbodies = false;
  const Vec3 before = loose->Get<RigidBody>()->Velocity();
  zvExplosionManager::Explode(data, {0, 2, 0}, kIdentity, -1);
  RunSteps(1);
  // Compared with the velocity just before, since the body is still moving from the first blast.
  EXPECT_NEAR(Distance(loose->Get<RigidBody>()->Velocity(), before), 0, 0.05f) << "searching nothing, it finds nothing";
  EXPECT_EQ(counter->blasts, 1);
}

}  // namespace
}  // namespace game
