/*
 * Tests small machine parts on simulated bodies: casters that follow a trolley's travel, a belt
 * that carries a box, a proxy that passes on collisions, and an element that ties the turn of two
 * bodies together. Inputs are mostly velocities or real contacts, and the results are read from
 * the objects' poses after some frames or steps.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/mechanics/setpieces/caster_wheels.h"
#include "game/mechanics/setpieces/collision_proxy.h"
#include "game/mechanics/setpieces/sync_bodies.h"
#include "game/mechanics/setpieces/treadmill_belt.h"
#include "play/world_object_test.h"

namespace game {
namespace {

using Machines = WorldObjectTest;

TEST_F(Machines, CastersTurnAcrossTheTravelOfABodyFasterThanAMetreASecond) {
  const auto trolley = AddFreeBody();
  const auto swivel = SceneObject::Create("swivel");
  swivel->SetParent(trolley->Owner());
  const auto casters = trolley->Owner()->Add<zvCasterWheels>();
  casters->body = trolley;
  casters->wheels.Add({swivel, nullptr});

  // This diagonal has a speed of about 0.71, under the threshold of one, so the swivel must keep
  // its heading.
  trolley->SetVelocity({0.5f, 0, 0.5f});
  RunFrames(2);
  EXPECT_TRUE(NearlyEqual(swivel->Forward(), kForward)) << "slow: left as they are";
  trolley->SetVelocity({3, 0, 0});
  RunFrames(2);
  EXPECT_TRUE(NearlyEqual(swivel->Forward(), Cross(kUp, kRight), 1e-4f)) << "fast east: it faces across, north";
  EXPECT_TRUE(NearlyEqual(swivel->Up(), kUp, 1e-4f));
}

TEST_F(Machines, ATreadmillDrivesWhatRestsOnItTowardItsBackOncePerContact) {
  AddGround();
  Spawn(R"({"components": {"BoxCollider": {"center": [0, 0.05, 0], "size": [1, 0.1, 4]},
      "zvTreadMillConveyorBelt": {}}})");
  // The belt's top is at 0.1 and the box's half height is 0.25, so at 0.35 it starts just resting
  // on the belt.
  const auto box = Spawn(R"({"position": [0, 0.35, 0], "components": {"RigidBody": {"mass": 1},
      "BoxCollider": {"size": [0.5, 0.5, 0.5]}}})")
                       ->Get<RigidBody>();
  List<int> contacts;
  const auto proxy = box->Owner()->Add<zvCollisionProxy>();
  proxy->OnCollisionProxyStay.Add([&](const Collision& collision) { contacts.Add(collision.contacts.Count()); });
  RunSeconds(0.5);
  EXPECT_LT(box->Owner()->Position().z, -0.3f) << "backward, along -z";
  EXPECT_NEAR(box->Owner()->Position().x, 0, 0.05f);
  ASSERT_FALSE(contacts.IsEmpty()) << "the proxy passes on each step's collision";
}

/// Two door leaves side by side, each on a hinge about y, tied by a synchronising element on the first.
class SyncedLeaves : public Machines {
 protected:
  void SetUp() override {
    // The frozen axes leave a leaf free to turn about y alone. The leaves are 1.2 m apart and
    // reach about 0.5 m from their centres, so they cannot touch and one can turn the other only
    // through the element.
    const auto leaf = [&](float x) {
      return Spawn(fmt::format(R"({{"position": [{}, 1, 0], "components": {{"RigidBody": {{"useGravity": false,
          "frozen": ["PositionX", "PositionY", "PositionZ", "RotationX", "RotationZ"]}},
          "BoxCollider": {{"size": [1, 2, 0.1]}}}}}})",
                               x))
          ->Get<RigidBody>();
    };
    a = leaf(-0.6f);
    b = leaf(0.6f);
    element = a->Owner()->Add<zvSyncBodyElement>();
    element->syncType = zvSyncBodyElementType::Y_ROT;
  }
  Ref<RigidBody> a;
  Ref<RigidBody> b;
  Ref<zvSyncBodyElement> element;
};

TEST_F(SyncedLeaves, TheLeafPushedLastLeadsAndTheOtherCopiesItsTurn) {
  element->bodyA = a;
  element->bodyB = b;
  RunFrames(2);
  EXPECT_TRUE(element->isSyncing);
  EXPECT_EQ(element->controlBody, a) << "the first leaf leads at the start";

  // Strikes leaf b 0.3 m to the side of its axis at x = 0.6, so the blow turns it. At 6 m/s the 2
  // m take about a third of a second.
  const auto ball = AddFreeBody({0.9f, 1.5f, 2});
  ball->SetVelocity({0, 0, -6});
  ASSERT_TRUE(RunUntil([&] { return element->controlBody == b; }, 1)) << "the ball strikes leaf b, which leads";
  RunSeconds(0.5);
  EXPECT_GT(std::abs(b->Owner()->LocalEuler().y), 1) << "degrees: b swings";
  EXPECT_NEAR(a->Owner()->LocalEuler().y, b->Owner()->LocalEuler().y, 0.01f) << "and a follows";

  // Back exactly at the angle it took the lead at, the leader drives nothing.
  b->SetAngularVelocity(kZero);
  a->SetAngularVelocity(kZero);
  a->Owner()->SetLocalEuler({0, 30, 0});
  // Leaf a was set to 30 by hand. With b at its takeover angle the leader shows no change to copy,
  // so a must keep its 30 and not be pulled to b's angle.
  b->Owner()->SetLocalEuler({0, element->lastYRot, 0});
  RunSteps(2);
  EXPECT_NEAR(a->Owner()->LocalEuler().y, 30, 0.01f);
}

TEST_F(SyncedLeaves, AnElementSeekingAnIdFindsItsTargetOnceLoadedAndOneWithoutOneStaysInert) {
  const auto target = b->Owner()->Add<zvSyncBodyTarget>();
  target->id = "warehouse";
  target->bodyB = b;
  // Shares the first target's id but has no body, so if it replaced the first, the element would
  // be left without a partner.
  const auto other = SceneObject::Create("second target")->Add<zvSyncBodyTarget>();
  other->id = "warehouse";
  element->bodyA = a;
  element->id = "warehouse";
  element->seekByLoadId = true;
  const auto lost = SceneObject::Create("lost")->Add<zvSyncBodyElement>();
  lost->bodyA = a;
  lost->id = "nowhere";
  lost->seekByLoadId = true;
  // The ids and the seek flags are set by now; the search for a target comes when loading ends,
  // and the frames after it let the syncing begin.
  FinishLoading();
  RunFrames(2);
  EXPECT_EQ(zvSyncBodyManager::GetSyncBodyTargetById("warehouse"), target) << "the first target under an id stays";
  EXPECT_EQ(element->bodyB, b);
  EXPECT_TRUE(element->isSyncing);
  EXPECT_FALSE(lost->bodyB);
  EXPECT_FALSE(lost->isSyncing);
  EXPECT_FALSE(lost->collisionProxyA);
}

}  // namespace
}  // namespace game
