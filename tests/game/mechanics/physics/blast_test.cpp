/*
 * Checks how hard a blast pushes bodies of different mass and distance, that it pushes a body
 * once, and that its force can be reduced or turned off. The push acts as an impulse, so the tests
 * read it back as speed, impulse divided by mass, on bodies without gravity.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/explosion_kill_trigger.h"
#include "play/world_object_test.h"

namespace game {
namespace {

using Blasts = WorldObjectTest;

TEST_F(Blasts, HeavierBodiesArePushedHarderAndLighterOnesLess) {
  const auto blast = SceneObject::Create("blast")->Add<zvExplosionKillTrigger>();
  // The first pair is spelled out because the list takes its type from it. The push grows more
  // slowly than the mass, so at full strength a heavier body still gains less speed: 55 / 1 = 55
  // against 200 / 2000 = 0.1.
  for (const auto [mass, push] :
       {std::pair{1.0f, 55.0f}, {9.5f, 95}, {50, 100}, {300, 120}, {2000, 200}, {5000, 200}}) {
    EXPECT_FLOAT_EQ(blast->ForceFor(mass), push) << mass << " kg";
  }
}

TEST_F(Blasts, EachBodyInRangeIsPushedOnceAtTheFirstFrame) {
  // Two bodies of 50 kg at the same distance, one of them with two colliders.
  const auto one = Spawn(R"({"components": {"RigidBody": {"mass": 50, "useGravity": false}, "SphereCollider": {}}})");
  const auto two = Spawn(R"({"components": {"RigidBody": {"mass": 50, "useGravity": false}, "SphereCollider": {}},
      "children": [{"position": [0, 0.3, 0], "components": {"SphereCollider": {}}}]})");
  one->SetPosition({3, 0, 0});
  two->SetPosition({-3, 0, 0});
  const auto far = Spawn(R"({"components": {"RigidBody": {"mass": 50, "useGravity": false}, "SphereCollider": {}}})");
  far->SetPosition({0, 0, 20});
  Spawn(R"({"components": {"SphereCollider": {}, "zvExplosionKillTrigger": {}}})");
  RunSteps(2);
  const float speed = Length(one->Get<RigidBody>()->Velocity());
  EXPECT_GT(speed, 0.2f);
  EXPECT_LT(speed, 100 / 50.0f) << "it fades with distance";
  // A push for each collider would give this body about twice the speed, far outside the 15
  // percent.
  EXPECT_NEAR(Length(two->Get<RigidBody>()->Velocity()), speed, speed * 0.15f);
  EXPECT_EQ(Length(far->Get<RigidBody>()->Velocity()), 0);
  RunSeconds(1);
  EXPECT_NEAR(Length(one->Get<RigidBody>()->Velocity()), speed, 0.01f) << "once only";
}

TEST_F(Blasts, AReducedBlastPushesWithWhatItWasGivenAndAnUnforcedOneNotAtAll) {
  const auto reduced =
      Spawn(R"({"active": false, "components": {"SphereCollider": {}, "zvExplosionKillTrigger": {}}})");
  // Spawned inactive so that the reduced force is set before the blast acts. A push of 0.5 on 50
  // kg gives at most 0.01 m/s.
  reduced->Get<zvExplosionKillTrigger>()->ReduceForce(0.5f);
  const auto body = Spawn(R"({"components": {"RigidBody": {"mass": 50, "useGravity": false}, "SphereCollider": {}}})");
  body->SetPosition({1, 0, 0});
  reduced->SetActive(true);
  RunSteps(2);
  const float weak = Length(body->Get<RigidBody>()->Velocity());
  EXPECT_GT(weak, 0);
  EXPECT_LT(weak, 0.5f / 50);
  EXPECT_TRUE(reduced->Get<SphereCollider>()->IsTrigger());
  EXPECT_FLOAT_EQ(reduced->Get<SphereCollider>()->Radius(), 2);

  // The first blast is still there, so a speed of exactly 0 afterwards shows that neither it nor
  // the unforced one pushes now.
  body->Get<RigidBody>()->SetVelocity(kZero);
  Spawn(R"({"components": {"SphereCollider": {}, "zvExplosionKillTrigger": {"useExplosiveForce": false}}})");
  RunSteps(2);
  EXPECT_EQ(Length(body->Get<RigidBody>()->Velocity()), 0);
  RunSeconds(0.2);
  EXPECT_FALSE(reduced->Get<zvExplosionKillTrigger>()->isLive);
}

}  // namespace
}  // namespace game
