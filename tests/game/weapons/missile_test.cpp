/*
 * Follows missiles from their start through the burn to a hit or the end of their life. A spawned
 * missile flies at once but meets nothing until IgnoreCollisionWith has been called, so the tests
 * that need a hit call it first, with an empty list. Activation is counted in physics steps, while
 * hits are awaited with a time limit. The results are read from the missile's flags, its body and
 * what it leaves behind.
 */
#include "game/weapons/guns/missile.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "play/world_object_test.h"

namespace game {
namespace {

class Missiles : public WorldObjectTest {
 protected:
  Missiles() {
    // The template has no name of its own; the tests look for the object it makes as "flag", the
    // last part of its path.
    WriteContent("templates/test/flag.json", R"({"components": {"RigidBody": {"mass": 0.5},
        "BoxCollider": {"size": [0.1, 1, 0.1]}}})");
  }

  /// A missile pointing along +z at the position, with a trail, a light that comes on, and a fin it loses.
  Ref<zvMissile> Missile(const Vec3& position, std::string_view fields = "") {
    // The extra fields land behind the last one of zvMissile, so text passed here must begin with
    // a comma.
    const auto object = Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{
        "RigidBody": {{"useGravity": false}}, "SphereCollider": {{"radius": 0.2}},
        "zvMissile": {{"ignoreCollider": ".", "goActivate": "./light", "trailParticle": "./trail",
                       "removeOnImpact": ["./fin"] {}}}}},
        "children": [{{"name": "light", "active": false}}, {{"name": "fin"}},
                     {{"name": "trail", "components": {{"ParticleSystem": {{}}}}}}]}})",
                                          position.x, position.y, position.z, fields));
    return object->Get<zvMissile>();
  }
  Ref<SceneObject> Wall(float z, bool body = false) {
    return Spawn(fmt::format(R"({{"position": [0, 0, {}], "components": {{ {}
        "BoxCollider": {{"size": [6, 6, 0.5]}}}}}})",
                             z, body ? R"("RigidBody": {"useGravity": false, "mass": 50},)" : ""));
  }
};

TEST_F(Missiles, AnUnarmedMissilePassesThroughEverythingAndEndsAfterItsLife) {
  // The wall reaches from 2.75 to 3.25, so a missile beyond 3.5 has gone right through it.
  Wall(3);
  const auto missile = Missile(kZero);
  RunSeconds(1.5);
  EXPECT_TRUE(missile->inFlight) << "it met nothing";
  EXPECT_GT(missile->Owner()->Position().z, 3.5f);
  // With the 1.5 s before, this makes 5.1 s, just past the life of five.
  RunSeconds(3.6);
  EXPECT_FALSE(missile) << "gone five seconds after its start";
}

TEST_F(Missiles, ItRampsUpAlongItsLaunchAxisAndLightsItsTrailInTheEighthFlightStep) {
  const auto missile = Missile(kZero);
  missile->IgnoreCollisionWith({});
  const auto trail = missile->trailParticle;
  EXPECT_FALSE(trail->emitting);
  // Seven steps and then one more pin the activation to the eighth step.
  RunSteps(7);
  EXPECT_FALSE(missile->hasActivated);
  EXPECT_FALSE(trail->emitting);
  RunSteps(1);
  EXPECT_TRUE(missile->hasActivated);
  EXPECT_TRUE(missile->goActivate->IsActiveSelf());
  EXPECT_TRUE(trail->emitting);
  // A spin turns it within a step, but each flight step turns it back to its launch orientation.
  missile->myBody->SetAngularDrag(0);
  missile->myBody->SetAngularVelocity({0, 3, 0});
  RunSteps(10);
  // At 3 radians a second, one step of 0.02 s turns it 0.06; the factor 1.1 leaves a margin. Ten
  // steps without correction would add up to 0.6.
  EXPECT_GT(Dot(missile->Owner()->Forward(), kForward), std::cos(3 * 0.02f * 1.1f)) << "no more than a step's turn";
  const Vec3 velocity = missile->myBody->Velocity();
  EXPECT_GT(Dot(Normalized(velocity), kForward), std::cos(3 * 0.02f * 1.1f)) << "and flies along it";
  EXPECT_GT(velocity.z, 5);
  EXPECT_LT(velocity.z, 1.1f / zvMissile::kStepSeconds);
}

TEST_F(Missiles, FarFromTheOriginItIsHeldStillThroughItsBurn) {
  const auto missile = Missile({0, 0, 11999.9f});
  missile->IgnoreCollisionWith({});
  // Ten steps go past the eighth, in which a missile near the origin activates, so the zero speed
  // does not come from looking too early.
  RunSteps(10);
  EXPECT_EQ(missile->myBody->Velocity(), kZero);
}

TEST_F(Missiles, AHitWithoutADepositOnlyEndsTheBurnAndDropsItsParts) {
  Wall(2);
  const auto missile = Missile(kZero);
  missile->IgnoreCollisionWith({});
  const auto fin = missile->Owner()->Find("fin");
  ASSERT_TRUE(RunUntil([&] { return !missile->inFlight; }, 3));
  // The fin's reference is read after a frame, when its removal has taken effect.
  RunFrames(1);
  EXPECT_FALSE(fin);
  EXPECT_FALSE(missile->myBody->IsKinematic());
  EXPECT_TRUE(missile->myBody->DetectsCollisions());
  EXPECT_FALSE(missile->trailParticle->emitting);
}

TEST_F(Missiles, AFlagLeftOnABodyIsJoinedToItAndTheBodyIsPushedOrElseItStandsWhereItHit) {
  const auto crate = Wall(2, true);
  const auto missile = Missile(kZero, R"(, "depositOnImpact": "test/flag", "fixOnImpact": true)");
  missile->IgnoreCollisionWith({});
  ASSERT_TRUE(RunUntil([&] { return !missile->inFlight; }, 3));
  // The joint sits on the body that was hit and connects to the flag's body.
  const auto joint = crate->Get<FixedJoint>();
  ASSERT_TRUE(joint);
  ASSERT_TRUE(joint->ConnectedBody());
  EXPECT_EQ(joint->ConnectedBody()->Owner()->Name(), "flag");
  EXPECT_GT(crate->Get<RigidBody>()->Velocity().z, 0) << "pushed by the missile's velocity";
  EXPECT_TRUE(missile->myBody->IsKinematic());
  EXPECT_FALSE(missile->myBody->DetectsCollisions());

  Wall(-2);
  const auto other = Missile({0, 0, 0}, R"(, "depositOnImpact": "test/flag", "fixOnImpact": true)");
  // It is turned before it flies, since the flight keeps to its launch orientation; it then heads
  // for the wall at -2, away from the crate.
  other->Owner()->SetRotation(AngleAxis(180, kUp));
  other->IgnoreCollisionWith({});
  RunFrames(1);
  ASSERT_TRUE(RunUntil([&] { return !other->inFlight; }, 3));
  int standing = 0;
  for (const Ref<RigidBody>& body : FindAllInScenes<RigidBody>()) {
    // The first flag hangs on the crate by its joint and is not kinematic, so the count takes in
    // just the second.
    standing += body->Owner()->Name() == "flag" && body->IsKinematic();
  }
  EXPECT_EQ(standing, 1) << "against scenery the flag stands still where it hit";
}

TEST_F(Missiles, TheSearchDropsATargetThatStraysMoreThanThirtyDegreesOffTheFlight) {
  const auto missile = Missile(kZero, R"(, "heatSeekLayers": ["Default"])");
  RunFrames(1);
  const auto target = AddFreeBody({0, 0, 20});
  missile->CheckDirection();
  ASSERT_TRUE(missile->hasTarget);
  EXPECT_EQ(missile->targetRB, target);
  // Seen from near the origin, atan(20 / 20.5) is about 44 degrees, beyond the thirty allowed.
  target->Owner()->SetPosition({20, 0, 20.5f});
  missile->CheckDirection();
  EXPECT_FALSE(missile->hasTarget) << "now 44 degrees off";
  EXPECT_EQ(missile->flightVector, kForward) << "nothing steers by the search";
}

}  // namespace
}  // namespace game
