/*
 * Drives the carrying of props by a frog through pick-up, hold, release, wearing, hanging from a
 * hand and going limp. Each test puts a thing in the scene, has the frog's interaction take it,
 * then checks the joints, parent, kinematic flag, mass and ignored collisions that make up the
 * hold. Releases are checked for undoing exactly those. Physics steps run between the actions,
 * because some joints and collision changes come later than the call that causes them.
 */
#include "game/props/carried/frog_carried_item.h"

#include "game/frog/costume/accessories_manager.h"
#include "game/frog/player/limb_placer.h"
#include "game/props/carried/carry_item.h"
#include "game/props/carried/frog_item_placement.h"
#include "game/props/carrying_test.h"

namespace game {
namespace {

using zvInteraction::zvHoldType;

class FrogCarriedItem : public CarryingTest {
 protected:
  /// Has the frog take the body, as a carried tool's first frame does.
  Ref<zvFrogCarriedItem> PickUp(const Ref<RigidBody>& body) {
    interaction->GrabObject(body);
    // The component is looked up after the grab, so one that is added during the grab is found as
    // well.
    return body->Owner()->Get<zvFrogCarriedItem>();
  }

  /// A bag that hangs from the frog's right hand by its handle while the frog walks.
  Ref<SceneObject> AddBag() {
    // The handle is a child 0.25 m above the bag's origin, and the placement names it as lead limb
    // by a path relative to the bag.
    const auto bag = Spawn(R"({"name": "bag", "position": [0, 0.3, 1.2], "components": {
        "BoxCollider": {"size": [0.3, 0.4, 0.15]}, "RigidBody": {"mass": 2},
        "zvFrogCarriedItem": {}, "zvCarryItem": {}, "zvFrogItemPlacement": {"leadLimb": "./handle"}},
        "children": [{"name": "handle", "position": [0, 0.25, 0], "components": {"zvFrogLimbPlacer": {}}}]})");
    return bag;
  }
};

TEST_F(FrogCarriedItem, AFrontCarrySitsOnTheBumperByWidthAndMass) {
  struct Case {
    std::string_view name;
    float width;  ///< Metres.
    float mass;   ///< Kilograms.
    float reach;  ///< Metres from the bumper.
    float lift;   ///< Degrees from the bumper's up towards its forward.
    float turn;   ///< Degrees the crate leans about the bumper's right.
    float ahead;  ///< Metres further along the bumper's forward.
    float displacement;
  };
  // Width and mass both matter. At 0.5 m the pose is the same for 5 kg and 100 kg and only the
  // displacement differs, while at 2 m the extra mass changes the reach, the angles and the
  // displacement.
  const std::array cases{
      Case{"small and light", 0.5f, 5, 0.525f, 60, 15, 0, -0.125f},
      Case{"small and heavy", 0.5f, 100, 0.525f, 60, 15, 0, -0.75f},
      Case{"wide and light", 2, 20, 0.7f, 50, 2, 0.42f, -0.45f},
      Case{"wide and heavy", 2, 100, 0.8f, -5, -10, 0, 0.375f},
  };
  // The same whichever way the frog faces.
  for (const float heading : {0.0f, 235.0f})
    for (const Case& c : cases) {
      SCOPED_TRACE(fmt::format("{} facing {}", c.name, heading));
      character->GetBody()->SetRotation(AngleAxis(heading, kUp));
      RunSteps(2);
      const auto crate = AddCrate(character->Owner()->Position() + character->Owner()->Forward() * 1.5f + kUp * 0.25f,
                                  c.mass, c.width);
      // Turned with the frog, so the crate starts in the same pose relative to it at either
      // heading.
      crate->SetRotation(character->GetBody()->Rotation());
      RunSteps(1);
      const auto item = PickUp(crate);
      ASSERT_TRUE(item->isHeld);
      // The bumper is held still at its rest while the crate is put on it.
      const Ref<SceneObject> b = bumper->Owner();
      // The bumper's pose is read with no physics step since the grab, so the joint has not yet
      // had a chance to move either body away from the computed pose.
      const Vec3 bumperAt = b->Position();
      const Quat bumperTurn = b->Rotation();
      // The offset is the bumper's up turned by the lift angle. For the small crate, 60 degrees
      // and 0.525 m give about 0.26 m up and 0.45 m forward. The heavy wide crate's -5 degrees
      // leans the offset slightly back, about 0.07 m over 0.8 m.
      const Vec3 d = AngleAxis(c.lift, b->Right()) * b->Up();
      const Vec3 expected = bumperAt + c.reach * d + b->Forward() * c.ahead;
      EXPECT_LT(Distance(crate->Owner()->Position(), expected), 1e-3f);
      // A dot above 0.9999 between unit quaternions leaves room for a turn of about 1.6 degrees.
      EXPECT_GT(Dot(crate->Owner()->Rotation(), AngleAxis(c.turn, b->Right()) * bumperTurn), 0.9999f);
      EXPECT_NEAR(item->GetDisplacement(), c.displacement, 1e-4f);
      EXPECT_NEAR(item->objectSize, c.width, 1e-3f);
      // While held, the body weighs 1 whatever its own mass. The hold has to remember the real
      // mass, because the drop below must restore it, 100 included.
      EXPECT_EQ(crate->Mass(), 1);
      const auto joint = crate->Owner()->Get<FixedJoint>();
      ASSERT_TRUE(joint);
      EXPECT_EQ(joint->ConnectedBody(), bumper->GetBody());
      EXPECT_EQ(joint->breakForce, 75);
      EXPECT_EQ(joint->breakTorque, 1000);
      EXPECT_FALSE(crate->IsKinematic());
      item->DropObject();
      EXPECT_EQ(crate->Mass(), c.mass);
      // The crate is removed and a step is run so that the next case starts with empty hands and
      // nothing in front of the bumper.
      Destroy(crate->Owner());
      RunSteps(1);
    }
}

TEST_F(FrogCarriedItem, ReleasingTakesAwayTheGripButNotAJointToAnythingElse) {
  const auto post = Spawn(R"({"name": "post", "position": [0, 0.5, 3], "components": {
      "RigidBody": {"isKinematic": true}, "SphereCollider": {"radius": 0.1}}})");
  const auto crate = AddCrate({0, 0.25f, 1.5f}, 5);
  // This joint ties the crate to a kinematic post and has nothing to do with the hold. A release
  // that removed every joint on the crate would cut it too.
  const auto rope = crate->Owner()->Add<SpringJoint>();
  rope->SetConnectedBody(post->Get<RigidBody>());
  rope->maxDistance = 3;
  RunSteps(1);
  const auto item = PickUp(crate);
  ASSERT_TRUE(JoinedToBumper(crate));
  RunSeconds(0.6);
  ASSERT_TRUE(item->isHeld);

  item->ThrowObject();
  EXPECT_FALSE(item->isHeld);
  EXPECT_EQ(crate->Velocity(), kZero);
  EXPECT_EQ(crate->AngularVelocity(), kZero);
  EXPECT_FALSE(JoinedToBumper(crate));
  EXPECT_EQ(rope->ConnectedBody(), post->Get<RigidBody>());
  // Under the joint's break force, a crate still tied to the bumper would hang there.
  RunSeconds(1);
  // The crate was spawned with its centre at 0.25 m, so a height under 0.3 m means it has come
  // back down.
  EXPECT_LT(crate->Position().y, 0.3f);
  EXPECT_FALSE(rope->IsDoomed());
  EXPECT_FALSE(IsCollisionIgnored(crate->Owner()->Get<Collider>(), character->capsule)) << "it meets the frog again";

  // Taken again only from half a second after the release.
  item->lastHoldTime = Clock::Now() - 0.4f;
  EXPECT_FALSE(item->CanPickup());
  // The test moves the release time back instead of waiting. At 0.4 s the item is still refused;
  // at 0.5 s it is accepted, so the bound itself counts as long enough.
  item->lastHoldTime = Clock::Now() - 0.5f;
  EXPECT_TRUE(item->CanPickup());
}

TEST_F(FrogCarriedItem, AThingMadeForTheFrogsHandsIsTakenAtItsFirstFrameWhicheverPartStartsFirst) {
  // The carried item before the carry item starts first and once counted that frame as a release, refusing the grab.
  for (const bool carriedItemFirst : {true, false}) {
    SCOPED_TRACE(carriedItemFirst ? "carried item first" : "carry item first");
    const auto sword = Spawn(fmt::format(R"({{"name": "sword", "position": [0, 0.3, 1.2], "components": {{
        "BoxCollider": {{"size": [0.1, 0.8, 0.1]}}, "RigidBody": {{"mass": 1}}, {}}}}})",
                                         carriedItemFirst ? R"("zvFrogCarriedItem": {}, "zvCarryItem": {})"
                                                          : R"("zvCarryItem": {}, "zvFrogCarriedItem": {})"));
    // The request is made before the first step, so it is already there when the sword's
    // components start, in whichever order they do so.
    sword->Get<zvCarryItem>()->SetForAutoAttachment(frog);
    RunSteps(1);
    const auto item = sword->Get<zvFrogCarriedItem>();
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isHeld) << "in the frog's hands";
    EXPECT_TRUE(frog->IsHoldingSomething());
    item->DropObject();
    ASSERT_FALSE(item->isHeld);
    // The drop happened in this same instant, so the half-second wait has only begun.
    EXPECT_FALSE(item->CanPickup()) << "a real release still waits";
    // Longer than the half-second wait. The first sword stays in the scene, and only the drop
    // above leaves the hands empty for the second.
    RunSeconds(0.6);
  }
}

TEST_F(FrogCarriedItem, ALetGoThingMeetsTheFrogAgainOnlyOnceClearOfIt) {
  const auto crate = AddCrate({0, 0.25f, 1.5f}, 5);
  RunSteps(1);
  const auto item = PickUp(crate);
  ASSERT_TRUE(item->isHeld);
  const auto box = crate->Owner()->Get<Collider>();
  const auto capsule = character->capsule;
  ASSERT_TRUE(IsCollisionIgnored(box, capsule));
  RunSeconds(0.6);
  // Pushed back into the frog's body, as a carried crate may be while the frog walks.
  const Ref<SceneObject> body = character->Owner();
  // The crate is set straight into the capsule. If collisions between the two came back at the
  // release, the solver would push them apart at speed.
  crate->SetPosition(body->Position() + kUp * 0.7f + body->Forward() * 0.4f);

  item->ThrowObject();
  RunSteps(3);
  // Only the horizontal speed is measured, since the crate may already be falling. Three steps are
  // few enough that it still overlaps the frog.
  EXPECT_LT(Length(Vec3(crate->Velocity().x, 0, crate->Velocity().z)), 0.1f) << "not thrown clear of the body";
  EXPECT_TRUE(IsCollisionIgnored(box, capsule)) << "still in it";
  // Long enough for either way out: the crate falls clear of the capsule, or the wait for that
  // runs out.
  RunSeconds(1.2);
  EXPECT_FALSE(IsCollisionIgnored(box, capsule)) << "clear of it, or waited long enough";
}

TEST_F(FrogCarriedItem, AThingSwitchedOffWhileHeldNoLongerHangsOnTheFrog) {
  const auto crate = AddCrate({0, 0.25f, 1.5f}, 5);
  RunSteps(1);
  const auto item = PickUp(crate);
  ASSERT_TRUE(JoinedToBumper(crate));
  // Switching the component off has to end the hold by itself, as no drop is called. Switching it
  // on again must not bring the hold back.
  item->SetEnabled(false);
  EXPECT_FALSE(item->isHeld);
  item->SetEnabled(true);
  RunSteps(1);
  EXPECT_FALSE(JoinedToBumper(crate)) << "its grip went with the hold";
  RunSeconds(1);
  EXPECT_LT(crate->Position().y, 0.3f) << "it lies on the floor";

  // Taken again and then gone altogether, it leaves the frog's hands empty.
  PickUp(crate);
  ASSERT_TRUE(item->isHeld);
  // Here the whole object goes while held, so the interaction must notice that its item no longer
  // exists and clear both the hold and the carried name.
  Destroy(crate->Owner());
  RunSteps(2);
  EXPECT_FALSE(interaction->IsHolding());
  EXPECT_EQ(interaction->GetCarriedName(), "");
}

TEST_F(FrogCarriedItem, AnAuthoredGripIsJoinedAStepLaterUnlessTheThingWasLetGoMeanwhile) {
  const Ref<RigidBody> bumperBody = bumper->GetBody();
  for (const bool letGo : {false, true}) {
    SCOPED_TRACE(letGo ? "let go at once" : "kept");
    const auto crate = AddCrate({0, 0.25f, 1.5f}, 5);
    const auto grip = SceneObject::Create("grip", crate->Owner());
    // The grip is a child of the crate, so its offset moves and turns with the crate.
    grip->SetLocalPosition({0, 0, -0.8f});  // held out in front of the bumper
    const auto item = crate->Owner()->Add<zvFrogCarriedItem>();
    item->connectivity = std::make_shared<zvInteraction::zvConnectivity>();
    item->connectivity->hasConnectionPoint = true;
    item->connectivity->connectionPointTransform = grip;
    RunSeconds(0.6);
    // The flag is recorded before the grab because joining at an authored grip may change it for a
    // while. Both rounds must end with the value found here.
    const bool bumperKinematic = bumperBody->IsKinematic();
    PickUp(crate);
    ASSERT_TRUE(item->isHeld);
    // Dropped before a single physics step has run, so the joint is still to come and the release
    // has to cancel it.
    if (letGo) item->DropObject();
    bool joined = false;
    for (int step = 0; step < 6; ++step) {
      RunSteps(1);
      // The result is kept once true, so a joint seen at any of the six steps counts. In the round
      // that lets go, this means none of the six may show one.
      joined = joined || JoinedToBumper(crate);
    }
    EXPECT_EQ(joined, !letGo);
    EXPECT_EQ(bumperBody->IsKinematic(), bumperKinematic) << "the bumper is let go in either case";
    EXPECT_FALSE(crate->IsKinematic());
    if (letGo) {
      RunSeconds(1);
      EXPECT_LT(crate->Position().y, 0.3f) << "it lies on the floor";
      EXPECT_FALSE(JoinedToBumper(crate));
    }
    // After an early drop this is a second drop of a thing no longer held, and it must do no harm.
    item->DropObject();
    Destroy(crate->Owner());
    RunSeconds(0.6);
  }
}

TEST_F(FrogCarriedItem, AThingThatMayNotBeThrownStaysHeld) {
  const auto crate = AddCrate({0, 0.25f, 1.5f}, 5);
  RunSteps(1);
  const auto item = PickUp(crate);
  // Set after the grab, so the flag is read when the release is asked for. It blocks the plain
  // drop as well as the throw.
  item->throwDisabled = true;
  item->ThrowObject();
  item->DropObject();
  EXPECT_TRUE(item->isHeld);
  EXPECT_TRUE(JoinedToBumper(crate));
  EXPECT_TRUE(zvFrogCarriedItem::ObjectIsHeld(crate));
  // A null body is a permitted argument and counts as not held.
  EXPECT_FALSE(zvFrogCarriedItem::ObjectIsHeld(nullptr));
}

TEST_F(FrogCarriedItem, EachHoldTypeHoldsInItsOwnWay) {
  struct Case {
    zvHoldType type;
    bool held;
    bool moved;
    bool onHead;
  };
  // HOLD brings the crate to the frog, WEAR also makes it a child of the head, GUN is held without
  // being moved, and MELEE is not taken at all.
  const std::array cases{Case{zvHoldType::HOLD, true, true, false}, Case{zvHoldType::WEAR, true, true, true},
                         Case{zvHoldType::GUN, true, false, false}, Case{zvHoldType::MELEE, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const auto crate = AddCrate({0, 0.25f, 1.5f}, 5);
    // Read before the 0.6 s wait, so any settling on the floor is included in the distance below
    // and must stay under 1 cm for the GUN and MELEE cases.
    const Vec3 start = crate->Owner()->Position();
    const auto item = crate->Owner()->Add<zvFrogCarriedItem>();
    item->holdType = c.type;
    RunSeconds(0.6);
    PickUp(crate);
    EXPECT_EQ(item->isHeld, c.held);
    EXPECT_EQ(Distance(crate->Owner()->Position(), start) > 0.01f, c.moved);
    EXPECT_EQ(crate->Owner()->Parent() == head, c.onHead);
    Destroy(crate->Owner());
    RunSteps(1);
  }
}

TEST_F(FrogCarriedItem, AWornHatHoldsToTheHeadThroughAFallAndComesAwayWhenDropped) {
  const auto hat = Spawn(R"({"name": "hat", "tag": "Wearable", "position": [2, 0.2, 0], "components": {
      "SphereCollider": {"radius": 0.15}, "RigidBody": {"mass": 0.5},
      "zvFrogCarriedItem": {"automaticPickUp": true, "holdType": "WEAR"}}})");
  const auto item = hat->Get<zvFrogCarriedItem>();
  const auto body = hat->Get<RigidBody>();
  RunSeconds(0.6);
  // The hat is marked for automatic pick-up and goes through that request instead of PickUp, and
  // it ends up worn because its hold type is WEAR.
  interaction->RequestAutoPickup(item);
  ASSERT_TRUE(interaction->HasHat());
  EXPECT_EQ(hat->Parent(), head);
  EXPECT_TRUE(body->IsKinematic());

  // On the head the hat is a kinematic child. For the fall it becomes a dynamic body fixed to the
  // head's own body by a joint that no force can break, and getting up reverses this.
  interaction->EnterRagdoll();
  const auto joint = hat->Get<FixedJoint>();
  ASSERT_TRUE(joint);
  EXPECT_EQ(joint->ConnectedBody(), head->Get<RigidBody>());
  EXPECT_EQ(joint->breakForce, kInfinity);
  EXPECT_EQ(joint->breakTorque, kInfinity);
  EXPECT_FALSE(body->IsKinematic());
  // The limit is an upper one: at 0.5 the hat is already below a kilogram and keeps its mass.
  EXPECT_EQ(body->Mass(), 0.5f) << "no heavier than a kilogram";
  interaction->ExitRagdoll();
  EXPECT_EQ(hat->Parent(), head);
  EXPECT_TRUE(item->isHeld);

  // The hat is lost after the fall is over, so the check for a joint to the head also catches one
  // left behind when the frog got up.
  interaction->LoseHat();
  EXPECT_FALSE(item->isHeld);
  EXPECT_FALSE(Joined(body, head->Get<RigidBody>())) << "the fall's joint goes with the hat";
  EXPECT_NE(hat->Parent(), head);
  RunSeconds(1);
  EXPECT_LT(hat->Position().y, 0.3f) << "it lies on the floor";
}

TEST_F(FrogCarriedItem, ARelaxedThingHangsFromTheHandByItsLeadLimbAndFallsIntoAHoldWhenTheFrogGoesLimp) {
  const auto target = frog->GetAccessoriesManager()->GetTargetByName("righthandTarget");
  ASSERT_TRUE(target);
  const auto hand = target->Owner();
  const auto bag = AddBag();
  const auto item = bag->Get<zvFrogCarriedItem>();
  const auto handle = bag->Find("handle");
  RunSeconds(0.6);
  PickUp(bag->Get<RigidBody>());
  ASSERT_EQ(item->holdType, zvHoldType::HOLD);

  item->SetRelaxed();
  EXPECT_EQ(item->holdType, zvHoldType::RELAXED);
  EXPECT_EQ(bag->Parent(), hand);
  // The handle, not the bag's origin, has to meet the hand. Hung by its origin, the bag would
  // leave the handle 0.25 m off, far outside this 1 mm bound.
  EXPECT_LT(Distance(handle->Position(), hand->Position()), 1e-3f);
  EXPECT_TRUE(bag->Get<RigidBody>()->IsKinematic());
  EXPECT_EQ(bag->Layer(), LayerByName("RagdollDeactivated"));
  EXPECT_TRUE(interaction->IsHolding());

  interaction->EnterRagdoll();
  // Going limp turns the relaxed hold back into HOLD: the bag leaves the hand, has no parent, and
  // is fixed to a limb by a joint.
  EXPECT_EQ(item->holdType, zvHoldType::HOLD) << "a limp frog holds it in front";
  EXPECT_TRUE(item->isHeld) << "kept by its placement";
  EXPECT_EQ(bag->Parent(), nullptr);
  const auto limbJoint = bag->Get<FixedJoint>();
  ASSERT_TRUE(limbJoint && limbJoint->ConnectedBody()) << "joined to a limb";
  // The limb's body is kept on its own because the joint that names it should be gone by the time
  // it is checked.
  const Ref<RigidBody> limb = limbJoint->ConnectedBody();

  // Relaxed again while the joint to the limb may still exist, then detached. The release must
  // undo both kinds of attachment and give back the mass of 2.
  item->SetRelaxed();
  item->DetachObject();
  EXPECT_FALSE(Joined(bag->Get<RigidBody>(), limb)) << "the limb's joint goes with the release";
  EXPECT_FALSE(item->isHeld);
  EXPECT_EQ(bag->Parent(), nullptr);
  EXPECT_FALSE(bag->Get<RigidBody>()->IsKinematic());
  EXPECT_EQ(bag->Get<RigidBody>()->Mass(), 2);
}

TEST_F(FrogCarriedItem, WithoutAHandToHangFromARelaxedThingStaysHeldWhereItIs) {
  Destroy(frog->GetAccessoriesManager()->GetTargetByName("righthandTarget")->Owner());
  RunFrames(1);
  // The targets are set up again after a frame has passed, once the destroyed hand is gone, so
  // that the lookup by name has nothing to return.
  frog->GetAccessoriesManager()->init(1);
  const auto bag = AddBag();
  const auto item = bag->Get<zvFrogCarriedItem>();
  RunSeconds(0.6);
  PickUp(bag->Get<RigidBody>());
  item->SetRelaxed();
  // With no hand target, the bag is neither dropped nor made a kinematic child of something else;
  // the hold goes on as it was.
  EXPECT_TRUE(item->isHeld);
  EXPECT_EQ(bag->Parent(), nullptr);
  EXPECT_FALSE(bag->Get<RigidBody>()->IsKinematic());
}

TEST_F(FrogCarriedItem, AFrogGoingLimpLetsGoOfACrate) {
  const auto crate = AddCrate({0, 0.25f, 1.5f}, 5);
  RunSteps(1);
  // Taken by the player's button, so this also covers the path from input to hold.
  Press(Control::Action4);
  ASSERT_TRUE(zvFrogCarriedItem::ObjectIsHeld(crate));
  interaction->EnterRagdoll();
  // The crate has no item placement, so it is let go, whereas the bag above, which has one, stays
  // held through the same call.
  EXPECT_FALSE(zvFrogCarriedItem::ObjectIsHeld(crate));
  EXPECT_FALSE(JoinedToBumper(crate));
  interaction->ExitRagdoll();
  EXPECT_FALSE(interaction->IsHolding());
}

}  // namespace
}  // namespace game
