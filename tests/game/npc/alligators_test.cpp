/*
 * Puts alligators into small scenes, gives them bullets, blasts, fire, prey or a rider, runs
 * frames or physics steps, and checks the outcome. Tests of the whole animal spawn a wildlife
 * template; those that measure steering, biting or timing use a bare one of three unjointed
 * bodies. Limbs and bites report to a controller, which in turn drives the jaw and the suck zones,
 * so many results can be read only after a frame or step has passed. A death shows as a reference
 * that turns false.
 */
#include <set>

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/frog/ragdoll/ragdoll_limb_unit.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/wildlife/alligator_bite.h"
#include "game/npc/wildlife/alligator_controller.h"
#include "game/npc/wildlife/seek_target.h"

namespace game {
namespace {

/// A test limb: a body that counts the kills and mouths it is told of.
class zvTestPreyLimb : public zvDummyLimb {
  ZV_TYPE(zvTestPreyLimb, zvDummyLimb);

 public:
  int kills = 0;
  int mouths = 0;
  void KillDetection() override { ++kills; }
  void EnterMouth() override { ++mouths; }
};
ZV_DESCRIBE(zvTestPreyLimb, "zvTests") {}

/// Hears the named message that a fire-proof alligator's death sends.
class zvTestAlligatorListener : public Component {
  ZV_TYPE(zvTestAlligatorListener, Component);

 public:
  int heard = 0;
  void NotifyAlligator() { ++heard; }
};
ZV_DESCRIBE(zvTestAlligatorListener, "zvTests") { ZV_OPERATIONS(NotifyAlligator); }

// Both alligator builders run one frame before they return, so a test gets a controller that has
// had time to set itself up.
class Alligators : public FrogTest {
 protected:
  void Floor() {
    Spawn(R"({"name": "floor", "layer": "Terrain", "static": true, "position": [0, -0.5, 0],
        "components": {"BoxCollider": {"size": [80, 1, 80]}}})");
  }

  Ref<zvAlligatorController> AddAlligator(const Vec3& at = {0, 0, 0}) {
    const auto alligator =
        Spawn(fmt::format(R"({{"template": "wildlife/alligator", "position": [{}, {}, {}]}})", at.x, at.y, at.z));
    RunFrames(1);
    return alligator->Get<zvAlligatorController>();
  }

  /// Two loose bodies without gravity, a top jaw among them, steered by the full controller.
  Ref<zvAlligatorController> AddBareAlligator() {
    // The head looks along negative x, as its ahead child sits at x -1, and the tests of swimming
    // and turning rely on that. No joint ties head, torso and jaw together, so a velocity read
    // from one of them does not come from a neighbour's pull.
    const auto root = Spawn(fmt::format(R"({{"name": "bare alligator", "components": {{"zvAlligatorController": {{
        "directionBody": "./head", "stabalizeBody": "./torso", "topJaw": "./jaw", "headLookAt": "./head/ahead",
        "headStabilization": {{"vStabilizationSpeed": 1.5, "fStabilizationSpeed": 1.5}}, "legs": []}}}},
      "children": [
        {{"name": "head", "position": [0, 5, 0], "components": {{"RigidBody": {{"useGravity": false, "mass": 20}},
          "BoxCollider": {{"size": [0.8, 0.3, 0.5]}}}}, "children": [{{"name": "ahead", "position": [-1, 0, 0]}}]}},
        {{"name": "torso", "position": [3, 5, 0], "components": {{"RigidBody": {{"useGravity": false, "mass": 40}},
          "BoxCollider": {{"size": [1, 0.4, 0.7]}}}}}},
        {{"name": "jaw", "position": [0, 7, 0], "components": {{"RigidBody": {{"useGravity": false, "mass": 4}},
          "BoxCollider": {{"size": [0.7, 0.1, 0.4]}}}}}}]}})"));
    RunFrames(1);
    return root->Get<zvAlligatorController>();
  }
};

TEST_F(Alligators, EveryBodyTakesNoPickupAndALimbThatOnlyTheFullControllerOwns) {
  Floor();
  const auto alligator = AddAlligator({0, 0.5f, 0});
  EXPECT_GE(alligator->health, 150);
  EXPECT_LE(alligator->health, 299);
  const auto bodies = alligator->GetAllInChildren<RigidBody>();
  EXPECT_EQ(bodies.Count(), 9) << "head, top jaw, torso, rear, tail and four legs";
  for (const auto& body : bodies) {
    SCOPED_TRACE(body->Owner()->Name());
    EXPECT_EQ(body->Owner()->Tag(), "nopickup");
    const auto limb = body->Owner()->Get<zvAlligatorLimb>();
    ASSERT_TRUE(limb);
    EXPECT_EQ(limb->alligator, alligator);
    EXPECT_EQ(limb->GetMysteryParent(), alligator->Owner());
  }
  EXPECT_TRUE(alligator->hasTeeth && alligator->bite);
  EXPECT_EQ(alligator->suckZones.Count(), 2) << "taken from the children";

  const auto older = Spawn(R"({"name": "older", "components": {"zvAlligatorControllerz": {}},
      "children": [{"name": "body", "components": {"RigidBody": {}, "BoxCollider": {}}}]})");
  RunFrames(1);
  // The JSON gives the body no limb component, so finding one here shows that it was added during
  // start-up.
  const auto limb = older->Find("body")->Get<zvAlligatorLimb>();
  ASSERT_TRUE(limb);
  EXPECT_FALSE(limb->alligator);
  EXPECT_FALSE(limb->GetMysteryParent());
  const int health = older->Get<zvAlligatorControllerz>()->health;
  limb->HitByBullet(zvBulletMessage{.killPower = 500});
  limb->HitByExplosion();
  RunFrames(1);
  ASSERT_TRUE(older);
  EXPECT_EQ(older->Get<zvAlligatorControllerz>()->health, health) << "its limbs' hits reach nobody";
}

TEST_F(Alligators, HitsTakeTwiceTheKillPowerAndAFireProofOneTakesThreeBlastsOf50) {
  // A row is one fresh alligator: its health and flags, the kill power of a single bullet (0 sends
  // none), the number of blasts, and whether it must be gone a frame later.
  struct Case {
    const char* name;
    int health;
    bool fireProof, invincible;
    int killPower, blasts;
    bool dies;
  };
  // The numbers sit on either side of a limit. Kill power 75 costs 150 health and leaves 0, which
  // is death, while 74 costs 148 and leaves 2. For a fire-proof one three blasts cost 3 x 50 =
  // 150, so 150 dies and 151 lives on with 1.
  const Case cases[] = {
      {"75 kill power kills 150", 150, false, false, 75, 0, true},
      {"74 leaves it 2", 150, false, false, 74, 0, false},
      {"a blast kills any other at once", 299, false, false, 0, 1, true},
      {"fire-proof 150 dies at the third blast", 150, true, false, 0, 3, true},
      {"fire-proof 151 survives three", 151, true, false, 0, 3, false},
      {"invincible", 150, false, true, 500, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto alligator = AddAlligator();
    // Held apart from the controller, since a death takes the whole object away and this reference
    // then reads as null.
    const Ref<SceneObject> object = alligator->Owner();
    alligator->health = c.health;
    alligator->fireProof = c.fireProof;
    alligator->invincible = c.invincible;
    const auto limb = alligator->Owner()->Find("rear")->Get<zvAlligatorLimb>();
    if (c.killPower) limb->HitByBullet(zvBulletMessage{.killPower = c.killPower});
    // The avatars' explosions reach a limb as the older ones do.
    for (int blast = 0; blast < c.blasts; ++blast) blast % 2 ? limb->HitByExplosion() : limb->ExplosiveImpact({});
    RunFrames(1);
    EXPECT_EQ(!object, c.dies);
    if (object) Destroy(object);
    RunFrames(1);
  }
}

// Both kills fall within one frame, while the object still exists, so it is the controller that
// has to remember that it is already dead.
TEST_F(Alligators, ADeadAlligatorBurstsIntoItsPiecesOnceAndAFireProofOneEarnsTheHat) {
  const auto alligator = AddAlligator({10, 0.5f, 0});
  alligator->fireProof = true;
  const auto listener = alligator->Owner()->Add<zvTestAlligatorListener>();
  const Vec3 torso = alligator->Owner()->Find("torso")->Position();
  alligator->KillAlligator();
  alligator->KillAlligator();
  // Read before the frame runs, because the listener sits on the object that the kill removes.
  EXPECT_EQ(listener->heard, 1) << "told once, on its own object";
  RunFrames(1);
  EXPECT_FALSE(alligator);
  int pieces = 0;
  // The pieces are a root of the scene and not a child of the dead alligator. The loop goes on
  // after the first match so that a second burst would be counted.
  for (const auto& root : World::Get().ActiveScene()->Roots()) {
    if (root->Name() != "alligator pieces") continue;
    ++pieces;
    EXPECT_LT(Distance(root->Position(), torso), 0.01f) << "at its explosion position";
  }
  EXPECT_EQ(pieces, 1) << "a second kill is ignored";
}

TEST_F(Alligators, FireKillsTheFullOneAfterFiveSecondsAndNeverTheOlderOne) {
  const auto alligator = AddAlligator();
  const Ref<SceneObject> object = alligator->Owner();
  // Lit at the tail and read at the head: fire on one limb counts for the whole animal.
  object->Find("tail")->Get<zvAlligatorLimb>()->HitByFire();
  EXPECT_TRUE(alligator->onFire);
  EXPECT_TRUE(object->Find("head")->Get<zvAlligatorLimb>()->IsBurning());
  // 4.8 s is just short of the five seconds and 4.8 + 0.4 = 5.2 s just past them, which leaves a
  // margin for frame length on both sides.
  RunSeconds(4.8);
  EXPECT_TRUE(object) << "still burning";
  RunSeconds(0.4);
  EXPECT_FALSE(object);

  const auto lit = AddAlligator();
  lit->Get<zvCHAPSBehaviourAlligator>()->Ignite();
  EXPECT_TRUE(lit->onFire) << "the avatars' fire lights it too";

  const auto proof = AddAlligator();
  proof->fireProof = true;
  proof->HitByFire();
  EXPECT_FALSE(proof->onFire);

  const auto older = Spawn(R"({"components": {"zvAlligatorControllerz": {}},
      "children": [{"name": "body", "components": {"RigidBody": {}, "BoxCollider": {}}}]})");
  RunFrames(1);
  older->Get<zvAlligatorControllerz>()->HitByFire();
  EXPECT_TRUE(older->Get<zvAlligatorControllerz>()->IsBurning());
  RunSeconds(6);
  EXPECT_TRUE(older);
}

TEST_F(Alligators, ABurstRestsOneToThreeSecondsAndRunsThreeToFive) {
  const auto alligator = AddBareAlligator();
  std::set<float> rests, bursts;
  // If the three values are equally likely, the chance that a given one stays unseen is (2/3)^300,
  // which is practically nil. The sets drop repeats, and whole seconds are exact in a float, so
  // plain equality works.
  for (int draw = 0; draw < 300; ++draw) {
    alligator->isAttacking = true;
    alligator->ResetAttack();
    EXPECT_FALSE(alligator->isAttacking);
    rests.insert(alligator->attackInterval);
    bursts.insert(alligator->attackDuration);
  }
  EXPECT_EQ(rests, (std::set<float>{1, 2, 3}));
  EXPECT_EQ(bursts, (std::set<float>{3, 4, 5}));
}

TEST_F(Alligators, TheAimFlipsAwayFromATargetNearerThanTheTiltAxisIsLong) {
  const Vec3 head{0, 0, 0};
  // The target is -5 from the head along x and the aim stops one axis length short: -5 + 1 = -4.
  // At -0.5 the same sum gives -0.5 + 1 = 0.5, so the sign turns.
  EXPECT_LT(Distance(zvAlligatorController::AimVector({-5, 0, 0}, head, 1), {-4, 0, 0}), 1e-5f);
  EXPECT_LT(Distance(zvAlligatorController::AimVector({-0.5f, 0, 0}, head, 1), {0.5f, 0, 0}), 1e-5f)
      << "nearer than the axis: away from it";
}

TEST_F(Alligators, ItIsInTheWaterBelowTheSurfacePlusOneAndInTheAirWithoutGroundBeneath) {
  // The zone reaches at most 20 along x and the ledge spans x 35 to 45, so the ledge is out of the
  // water although its top is at y 0 like the surface.
  Spawn(R"({"name": "water", "tag": "WaterSurface", "layer": "Water", "position": [0, 0, 0], "components": {
      "WaterInterface": {"forceFlat": true}, "zvWaterZone": {"id": "test", "zones": [{"pTransform": ".",
      "checkDistance": false, "checkAbove": false, "checkBelow": false, "checkBox": true, "w": 20, "h": 20, "d": 20}]}}})");
  Spawn(R"({"name": "ledge", "layer": "Terrain", "static": true, "position": [40, -0.5, 0],
      "components": {"BoxCollider": {"size": [10, 1, 10]}}})");
  struct Case {
    Vec3 head;
    zvAlligatorMovementyStyle style;
  };
  // Over the water 0.99 is below 0 + 1 and counts as WATER; 1 itself does not and, with no ground
  // beneath, is AIR. Over the ledge 0.5 is near enough for GROUND and 3 is too high.
  const Case cases[] = {
      {{0, 0.99f, 0}, zvAlligatorMovementyStyle::WATER},
      {{0, 1, 0}, zvAlligatorMovementyStyle::AIR},
      {{40, 0.5f, 0}, zvAlligatorMovementyStyle::GROUND},
      {{40, 3, 0}, zvAlligatorMovementyStyle::AIR},
  };
  const auto alligator = AddBareAlligator();
  const auto head = alligator->directionBody;
  // The head doubles as the sole ground check, so one position decides both tests, and being
  // kinematic it stays at that position whatever forces the controller applies.
  alligator->groundChecks = {head->Owner()};
  head->SetKinematic(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", c.head.x, c.head.y, c.head.z));
    head->SetPosition(c.head);
    RunSteps(1);
    EXPECT_EQ(alligator->movementStyle, c.style);
  }
}

// The alligator floats at y 5 under a surface at y 10. The same animal is first ridden and then
// left to itself, which shows that it could have swum all along.
TEST_F(Alligators, ARiderWithoutThrottleSwimsNowhereYetTurnsItAndWorksTheJaw) {
  Physics::SetGravity(kZero);
  Spawn(R"({"name": "water", "tag": "WaterSurface", "layer": "Water", "position": [0, 10, 0], "components": {
      "WaterInterface": {"forceFlat": true}, "zvWaterZone": {"id": "test", "zones": [{"pTransform": ".",
      "checkDistance": false, "checkAbove": false, "checkBelow": false, "checkBox": true, "w": 200, "h": 40, "d": 200}]}}})");
  const auto alligator = AddBareAlligator();
  // The stick shares the head's position, and its turn of 90 degrees about y lays its forward axis
  // along x, while the head looks along negative x. That leaves the head a turn to make.
  const auto stick = Spawn(R"({"name": "stick", "position": [0, 5, 0], "rotation": [0, 90, 0]})");
  alligator->isControlled = true;
  alligator->inputState.carrotStick = stick;
  alligator->inputState.pitch = 1;
  RunSteps(10);
  EXPECT_LT(Length(alligator->directionBody->Velocity()), 0.01f) << "no swim force";
  EXPECT_GT(Length(alligator->directionBody->AngularVelocity()), 0.02f) << "the head turns to the stick's point";
  EXPECT_GT(Length(alligator->topJaw->AngularVelocity()), 0.1f) << "the jaw follows the stick";

  alligator->ReleaseControls();
  EXPECT_FALSE(alligator->isControlled);
  EXPECT_EQ(alligator->inputState.pitch, 0);
  const auto target = Spawn(R"({"name": "prey", "position": [-30, 5, 0]})");
  alligator->seeker->currentTarget(target);
  RunSteps(10);
  EXPECT_LT(alligator->directionBody->Velocity().x, -0.1f) << "on its own it swims at its target";
}

// Two meals are timed: a test limb that counts its kills, then a limb of a player's frog, which
// must die as a whole.
TEST_F(Alligators, WhatItHoldsMoreThanTenSecondsDies) {
  Physics::SetGravity(kZero);
  const auto alligator = AddBareAlligator();
  // This bite has no collider, so it takes nothing by touch and holds what Grab is given. The
  // links are set by hand in both directions, bite to alligator and alligator to bite.
  const auto bite = Spawn(R"({"name": "bite", "position": [-0.4, 5, 0], "components": {"zvAlligatorBite": {}}})")
                        ->Get<zvAlligatorBite>();
  bite->alligator = alligator;
  bite->jaw = alligator->directionBody;
  alligator->bite = bite;
  const auto prey = Spawn(R"({"name": "prey", "position": [-2, 5, 0], "components": {"RigidBody": {"useGravity": false},
      "BoxCollider": {}, "zvTestPreyLimb": {}}})");
  ASSERT_TRUE(bite->Grab(prey->Get<RigidBody>(), zvFoodSource::NPCFROG));
  // At 9.8 s the prey must be alive and at 9.8 + 0.4 = 10.2 s it must not. The later check asks
  // for more than 0 kills, which leaves open how often the limb is told.
  RunSeconds(9.8);
  EXPECT_TRUE(alligator->isEating);
  EXPECT_EQ(prey->Get<zvTestPreyLimb>()->kills, 0);
  RunSeconds(0.4);
  EXPECT_GT(prey->Get<zvTestPreyLimb>()->kills, 0);

  Destroy(prey);
  RunFrames(2);
  EXPECT_FALSE(alligator->isEating) << "gone prey is no meal";
  const auto frog = AddFrog(AddPlayer(1));
  RunSeconds(1);
  frog->GoLimp();
  RunSeconds(0.5);
  const auto limb =
      frog->ragdollController()->GetAllInChildren<zvCharacterV2::zvRagdollLimbUnit>().First()->Get<RigidBody>();
  bite->Owner()->SetPosition(limb->Position());
  // A kinematic jaw stays put while the frog's body pulls at the joint, so the long hold does not
  // drag the mouth about.
  bite->jaw = Spawn(R"({"name": "still jaw", "components": {"RigidBody": {"isKinematic": true}}})")->Get<RigidBody>();
  bite->jaw->SetPosition(limb->Position() + Vec3(0.9f, 0, 0));
  bite->fix = nullptr;
  RunSteps(1);
  ASSERT_TRUE(bite->Grab(limb, zvFoodSource::FROG));
  // The time runs from the new grab: alive at 9.5 s, dead by 9.5 + 0.8 = 10.3 s. Checking the food
  // at 9.5 s shows that the limb has not slipped out meanwhile.
  RunSeconds(9.5);
  EXPECT_FALSE(frog->HasBeenKilled());
  EXPECT_EQ(bite->GetFoodBody(), limb);
  RunSeconds(0.8);
  EXPECT_TRUE(frog->HasBeenKilled());
}

// The seat has to keep two flags in step, one on the seek target and one on the controller: both
// go on with the rider and both go off again.
TEST_F(Alligators, TheMagicAlligatorsSaddleHandsItsRiderTheReinsAndTakesThemBack) {
  Floor();
  const auto magic = Spawn(R"({"template": "wildlife/magic_alligator", "position": [0, 0.3, 0]})");
  RunFrames(1);
  const auto alligator = magic->Get<zvAlligatorController>();
  const auto rider = magic->Get<zvSeekTargetPlayerOverride>();
  const auto seat = magic->Get<zvAlligatorSaddleSeat>();
  ASSERT_TRUE(alligator && rider && seat);
  EXPECT_EQ(alligator->seeker, rider) << "it steers by its rider's seek target";
  EXPECT_TRUE(alligator->saddle->IsActive()) << "saddled";
  const auto frog = AddFrog(AddPlayer(1));
  const auto placement = alligator->saddlePlacement.As<zvFrogPlacement>();
  ASSERT_TRUE(placement);
  seat->ActivatePlayerControl(frog, placement);
  EXPECT_TRUE(rider->isControlled);
  EXPECT_TRUE(alligator->isControlled);
  // Set to something other than 0, or the last check would pass without the input having been
  // cleared.
  alligator->inputState.move = 1;
  seat->DeactivatePlayerControl(frog, placement);
  EXPECT_FALSE(rider->isControlled || alligator->isControlled);
  EXPECT_EQ(alligator->inputState.move, 0) << "its input is let go";
}

using AlligatorBite = Alligators;

// The suite name is an alias, so these tests share the Alligators fixture. Touching the walking
// body just makes the frog limp; the mouth then takes one of the ragdoll's limbs, which is why the
// waits below come in two stages.
TEST_F(AlligatorBite, AWalkingFrogGoesLimpAtTheFirstTouchAndIsHeldAtTheNext) {
  Floor();
  const auto frog = AddFrog(AddPlayer(1));
  RunSeconds(1.5);
  ASSERT_EQ(frog->GetMovementState(), zvFrogMovementState::WALKING);
  const auto alligator = AddBareAlligator();
  const auto mouth = Spawn(R"({"name": "mouth", "position": [30, 5, 0], "components": {
      "RigidBody": {"isKinematic": true}, "SphereCollider": {"isTrigger": true, "radius": 0.4}, "zvAlligatorBite": {}}})");
  const auto bite = mouth->Get<zvAlligatorBite>();
  bite->jaw = alligator->directionBody;

  mouth->Get<RigidBody>()->SetPosition(frog->GetLocation() + Vec3(0, 0.8f, 0));
  RunSteps(3);
  EXPECT_EQ(frog->GetMovementState(), zvFrogMovementState::WALKING) << "no owner, no bite";

  bite->alligator = alligator;
  // Moved away for three steps so that the overlap ends and the return counts as a new touch.
  mouth->Get<RigidBody>()->SetPosition({30, 5, 0});
  RunSteps(3);
  mouth->Get<RigidBody>()->SetPosition(frog->GetLocation() + Vec3(0, 0.8f, 0));
  ASSERT_TRUE(RunUntil([&] { return frog->GetMovementState() == zvFrogMovementState::RAGDOLL; }, 0.1));
  ASSERT_TRUE(RunUntil([&] { return bite->IsEating(); }, 0.5)) << "its limbs, limp, are taken at their touch";
  const auto held = bite->GetFoodBody();
  ASSERT_TRUE(held);
  EXPECT_EQ(held->Owner()->Tag(), "PlayerLimb") << "never the body it walked in";
  EXPECT_EQ(bite->foodSource, zvFoodSource::FROG);
  // The limits are 90 N and 60 N m for an authored mass, which the older frog's limbs weigh three times.
  EXPECT_EQ(bite->fix->breakForce, 270);
  EXPECT_EQ(bite->fix->breakTorque, 180);
  EXPECT_EQ(bite->fix->angularZMotion, JointMotion::Locked);
}

TEST_F(AlligatorBite, ALimbIsJoinedWhereItLiesInTheBiteAndAPlayerTagWithoutAFrogIsLeftAlone) {
  Physics::SetGravity(kZero);
  const auto alligator = AddBareAlligator();
  const auto mouth = Spawn(R"({"name": "mouth", "position": [0, 20, 0], "components": {
      "SphereCollider": {"isTrigger": true, "radius": 1}, "zvAlligatorBite": {}}})");
  const auto bite = mouth->Get<zvAlligatorBite>();
  bite->alligator = alligator;
  bite->jaw = alligator->directionBody;
  // Its box spans x 0.7 to 0.9, inside the mouth's radius of 1, so it is refused for want of a
  // frog and not for being out of reach.
  Spawn(R"({"name": "stranger", "tag": "PlayerController", "position": [0.8, 20, 0],
      "components": {"RigidBody": {}, "BoxCollider": {"size": [0.2, 0.2, 0.2]}}})");
  RunSteps(2);
  EXPECT_FALSE(bite->IsEating());
  EXPECT_FALSE(bite->fix) << "no joint for a body that belongs to no frog";

  // A limb with a neighbour on its joint, as a ragdoll's is.
  const auto npc = Spawn(R"({"name": "npc limb", "position": [0.8, 20, 0], "components": {"RigidBody": {},
      "BoxCollider": {"size": [0.2, 0.2, 0.2]}, "zvTestPreyLimb": {}}})");
  // The neighbour's box begins at x 1.3, outside the mouth, so it feels the bite through its joint
  // alone. It starts 1.4 - 0.8 = 0.6 from the limb.
  const auto neighbour = Spawn(R"({"name": "neighbour", "position": [1.4, 20, 0], "components": {"RigidBody": {},
      "BoxCollider": {"size": [0.2, 0.2, 0.2]}, "CharacterJoint": {}}})");
  neighbour->Get<CharacterJoint>()->SetConnectedBody(npc->Get<RigidBody>());
  RunSteps(1);
  ASSERT_EQ(bite->GetFoodBody(), npc->Get<RigidBody>());
  EXPECT_EQ(bite->foodSource, zvFoodSource::NPCFROG);
  EXPECT_EQ(npc->Get<zvTestPreyLimb>()->mouths, 1);
  EXPECT_EQ(bite->fix->breakForce, 90) << "a body of its authored mass";
  // Pulling the limb to the mouth's centre would strain the joint and change this gap, so 0.6
  // within 0.05 rules out a snap.
  EXPECT_NEAR(Distance(npc->Position(), neighbour->Position()), 0.6f, 0.05f)
      << "joined where it lies, its joints whole";
  RunSteps(20);
  EXPECT_EQ(bite->GetFoodBody(), npc->Get<RigidBody>()) << "and held there";
  EXPECT_NEAR(Distance(npc->Position(), neighbour->Position()), 0.6f, 0.05f);

  const auto second = Spawn(R"({"name": "second limb", "position": [-0.8, 20, 0], "components": {"RigidBody": {},
      "BoxCollider": {"size": [0.2, 0.2, 0.2]}, "zvTestPreyLimb": {}}})");
  RunSteps(2);
  EXPECT_EQ(bite->GetFoodBody(), npc->Get<RigidBody>()) << "a full mouth takes no more";
  EXPECT_EQ(second->Get<zvTestPreyLimb>()->mouths, 0);

  // The second limb has to go too, as the emptied mouth could otherwise take it before the fin.
  // The frames give the bite time to find its food gone.
  Destroy(npc);
  Destroy(neighbour);
  Destroy(second);
  RunFrames(2);
  const auto fin = Spawn(R"({"name": "fin", "position": [0.8, 20, 0], "components": {"RigidBody": {},
      "BoxCollider": {"size": [0.2, 0.2, 0.2]}, "zvSharkLimb": {}}})");
  RunSteps(1);
  EXPECT_EQ(bite->GetFoodBody(), fin->Get<RigidBody>()) << "an empty mouth takes a shark's part";
  EXPECT_EQ(bite->foodSource, zvFoodSource::SHARK);
}

using JawSuckZones = Alligators;

TEST_F(JawSuckZones, AZoneDrawsLooseBodiesToItsTargetButNeverAnAlligatorsOwn) {
  Physics::SetGravity(kZero);
  // Lying along x, the capsule reaches from x -3 to 3 and so holds both bodies. The one left alone
  // is the one with a zvAlligatorLimb.
  const auto zone = Spawn(R"({"name": "zone", "position": [0, 10, 0], "components": {
      "CapsuleCollider": {"isTrigger": true, "radius": 2, "height": 6, "direction": "X"},
      "zvJawSuckZone": {"power": 0.2}}})");
  zone->Get<zvJawSuckZone>()->suckTarget = Spawn(R"({"name": "target", "position": [-10, 10, 0]})");
  const auto crate =
      Spawn(R"({"name": "crate", "position": [1, 10, 0], "components": {"RigidBody": {"useGravity": false},
      "BoxCollider": {"size": [0.3, 0.3, 0.3]}}})");
  const auto own = Spawn(R"({"name": "own", "position": [-1, 10, 0], "components": {"RigidBody": {"useGravity": false},
      "BoxCollider": {"size": [0.3, 0.3, 0.3]}, "zvAlligatorLimb": {}}})");
  EXPECT_TRUE(zone->Get<zvJawSuckZone>()->capsule);
  RunSteps(5);
  EXPECT_LT(crate->Get<RigidBody>()->Velocity().x, -0.5f);
  EXPECT_LT(Length(own->Get<RigidBody>()->Velocity()), 1e-4f);

  zone->Get<zvJawSuckZone>()->DeActivateSuck();
  RunSteps(1);
  // The crate still drifts from the earlier pull, so its speed is zeroed after the switch-off; any
  // speed it gains from here on would mean that the zone still draws.
  crate->Get<RigidBody>()->SetVelocity(kZero);
  RunSteps(3);
  EXPECT_LT(Length(crate->Get<RigidBody>()->Velocity()), 1e-4f) << "switched off";

  // The turn of 90 degrees about y lays the zone's forward axis along x, which keeps the push
  // apart from the lift along y. Power 0 shows the lift alone first.
  const auto lift = Spawn(R"({"name": "lift", "position": [20, 10, 0], "rotation": [0, 90, 0], "components": {
      "SphereCollider": {"isTrigger": true, "radius": 2}, "zvJawSuckZone": {"uplift": true, "power": 0}}})");
  const auto lifted = Spawn(R"({"name": "lifted", "position": [20, 10, 0], "components": {
      "RigidBody": {"useGravity": false}, "BoxCollider": {"size": [0.3, 0.3, 0.3]}}})");
  // These steps let the touch with the zone take hold. The gain is then the difference over a
  // single step, so speed gathered earlier does not count.
  RunSteps(3);
  const Vec3 before = lifted->Get<RigidBody>()->Velocity();
  RunSteps(1);
  EXPECT_NEAR(lifted->Get<RigidBody>()->Velocity().y - before.y, 1, 0.05f) << "a metre a second each step, at no power";
  lift->Get<zvJawSuckZone>()->power = 1;
  RunSteps(2);
  const Vec3 pushed = lifted->Get<RigidBody>()->Velocity();
  RunSteps(1);
  EXPECT_NEAR(lifted->Get<RigidBody>()->Velocity().x - pushed.x, 1, 0.05f) << "without a target along its forward axis";

  const auto idle = Spawn(R"({"name": "idle", "position": [40, 10, 0], "components": {
      "SphereCollider": {"isTrigger": true, "radius": 2}, "zvJawSuckZone": {"startActive": false}}})");
  EXPECT_FALSE(idle->Get<zvJawSuckZone>()->suckActive);
}

// MouthClosure is 1 when shut and falls as the jaws part. The zone's power is openMouthSuckRatio
// times the rest: a closure of 0.4 would give 0.6 of the ratio.
TEST_F(JawSuckZones, TheMouthSucksHarderTheWiderItsJawsAreOpen) {
  const auto alligator = AddAlligator({0, 0.5f, 0});
  const auto zone = alligator->suckZones.First();
  RunSteps(1);
  EXPECT_NEAR(alligator->MouthClosure(), 1, 0.05f) << "shut as it is made";
  EXPECT_LT(zone->power, 0.05f * alligator->openMouthSuckRatio);
  const auto jaw = alligator->topJaw;
  // Made kinematic before it is turned, so that the jaw keeps the open angle during the steps.
  jaw->SetKinematic(true);
  jaw->SetRotation(AngleAxis(-60, kForward) * jaw->Rotation());
  RunSteps(2);
  EXPECT_NEAR(zone->power, alligator->openMouthSuckRatio * (1 - alligator->MouthClosure()), 1e-4f);
  EXPECT_GT(zone->power, 0.3f * alligator->openMouthSuckRatio) << "open, it draws";
}

using SuckBreathing = EngineTest;

TEST_F(SuckBreathing, TheBreathLagsItsRhythmAndTheExhalePushesAtMostHalfAsHard) {
  const auto drain = Spawn(R"({"name": "drain", "components": {"zvSuckBreathing": {"chin": "./chin",
      "suckZones": ["./zone"]}}, "children": [{"name": "chin", "position": [0.5, 1, 0.2]},
      {"name": "zone", "components": {"SphereCollider": {"isTrigger": true}, "zvJawSuckZone": {}}}]})");
  const auto breathing = drain->Get<zvSuckBreathing>();
  // The cycle lasts 13 s: in for 5, pause for 3, out for 2, pause for 3, then in again. A new
  // phase begins exactly on its second, so 4.9 gives 1 and 5 gives 0.
  const struct {
    float seconds, goal;
  } rhythm[] = {{0, 1}, {4.9f, 1}, {5, 0}, {7.9f, 0}, {8, -1}, {9.9f, -1}, {10, 0}, {12.9f, 0}, {13, 1}};
  for (const auto& moment : rhythm) EXPECT_EQ(breathing->Goal(moment.seconds), moment.goal) << moment.seconds;

  RunFrames(1);
  EXPECT_TRUE(breathing->inited);
  // A start six seconds back lands in the first pause, whose goal is 0. One frame then closes a
  // tenth of the gap: 1 + 0.1 x (0 - 1) = 0.9.
  breathing->suckTime = Clock::Now() - 6;
  breathing->breath = 1;
  RunFrames(1);
  EXPECT_NEAR(breathing->breath, 0.9f, 1e-5f) << "a tenth of the way to the pause";
  const auto chin = drain->Find("chin");
  EXPECT_NEAR(chin->LocalPosition().y, 0.1f, 1e-5f);
  EXPECT_NEAR(chin->LocalPosition().x, 0.5f, 1e-5f);
  const auto zone = drain->Find("zone")->Get<zvJawSuckZone>();
  EXPECT_NEAR(zone->power, 0.9f, 1e-5f);

  // The exhale starts at 8 s, and 1.9 s later the rhythm stands at 9.9 s, just before the pause.
  // Closing a tenth of the gap per frame, the breath passes -0.9 after 22 frames, as 0.9^22 is
  // about 0.098. It nears -1 from above, so half of it cannot fall below -0.5.
  breathing->suckTime = Clock::Now() - 8;
  breathing->breath = 0;
  RunSeconds(1.9);
  EXPECT_LT(breathing->breath, -0.9f);
  EXPECT_NEAR(zone->power, breathing->breath * 0.5f, 1e-5f) << "pushing out, at half strength";
  EXPECT_GE(zone->power, -0.5f);
}

}  // namespace
}  // namespace game
