/*
 * Puts a frog avatar under its different controllers over a flat street and checks what a change
 * leaves behind: which controller is active, which rigs are on, where the limbs are. The tests
 * with a frog build it with MakeFrog, switch it by id or by request, and read the outcome from its
 * controller manager. Some let frames run in between; others call a controller's methods directly,
 * so that no physics step alters the numbers. The collision test uses plain boxes in place of a
 * frog.
 */
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_collision_detection.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/avatar/locomotion/grounded_avatar_controller.h"
#include "game/avatar/locomotion/walking_avatar_controller.h"
#include "game/avatar/ragdoll/ragdoll_avatar_controller.h"
#include "game/body/limb.h"
#include "game/body/limb_components.h"
#include "game/body/ragdoll.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A street to stand on, and frogs on it that nobody drives.
class Locomotion : public EngineTest {
 protected:
  Locomotion() {
    Spawn(R"({"template": "managers/wraps"})");
    // The box is 1 m thick and centred at y -0.5, so its top is at y 0 and a position's y is its
    // height over the street.
    Spawn(R"({"name": "street", "components": {"BoxCollider": {"size": [40, 1, 40], "center": [0, -0.5, 0]}}})");
  }

  // Init is called by hand, so a test can switch controllers at once without running a frame
  // first.
  Ref<zvAvatar> MakeFrog(const Vec3& position) {
    const auto avatar = Instantiate(Load<zvAvatar>("avatar/frog"), position, kIdentity);
    avatar->Init();
    return avatar;
  }

  static Ref<zvAvatarController> Active(const Ref<zvAvatar>& frog) {
    return frog->controllerManager()->activeController;
  }
  static std::string ActiveId(const Ref<zvAvatar>& frog) { return frog->controllerManager()->activeControllerName; }
};

TEST_F(Locomotion, SlopeDamperSlowsOnlyTheClimbOfSteepSlopes) {
  const auto frog = MakeFrog(kZero);
  ASSERT_TRUE(frog->ActivateWithController("walking_controller"));
  const auto walking = Active(frog).As<zvGroundedAvatarController>();
  struct Case {
    float degreesFromNormal;  // Between the velocity and the ground's normal.
    float damper;
  };
  // 90 runs along the ground and 120 heads into it, so both keep full speed. 22.5 lies midway
  // between 5, fully damped, and 40, undamped, and gives half. The velocity's length of 2 must not
  // show in the result.
  for (const auto [degrees, damper] : {Case{90, 1}, Case{40, 1}, Case{22.5f, 0.5f}, Case{5, 0}, Case{120, 1}}) {
    const Vec3 velocity = AngleAxis(degrees, kForward) * kUp * 2.f;
    EXPECT_NEAR(walking->GetSlopeDamper(velocity, kUp), damper, 1e-4f) << degrees;
  }
  EXPECT_EQ(walking->GetSlopeDamper(kZero, kUp), 0) << "standing still";
}

// A damper of 0 could lock the frog: no speed, so no root motion, so no movement to raise the
// damper again. The multiplier therefore has to stop at a floor above zero.
TEST_F(Locomotion, StandingStillNeverStopsTheRunSpeedForGood) {
  const auto frog = MakeFrog(kZero);
  ASSERT_TRUE(frog->ActivateWithController("walking_controller"));
  const auto walking = Active(frog).As<zvWalkingAvatarController>();
  // A minute of a motionless idle: the slope damper is 0 in every step.
  for (int step = 0; step < 3000; ++step) {
    Vec3 stillness{0};
    walking->ApplyGroundedDeltaPosition(stillness, Clock::kStep);
  }
  EXPECT_GE(walking->forwardMlp, 0.01f);
  walking->forward = 1;
  EXPECT_GT(walking->GetRunSpeed(), 0) << "so the walk can start its root motion again";
}

TEST_F(Locomotion, OnlyTheFirstRequestOfAFrameIsServed) {
  const auto frog = MakeFrog(kZero);
  ASSERT_TRUE(frog->ActivateWithController("walking_controller"));
  RunFrames(2);
  const auto walking = Active(frog).As<zvGroundedAvatarController>();
  walking->RequestRagdoll("first");
  walking->RequestStanding("second");
  walking->CheckControllerChangeRequests();
  EXPECT_EQ(ActiveId(frog), "ragdoll_controller");
  // The standing request is dropped, not kept for later, or the next check would pull the frog
  // straight out of the ragdoll.
  EXPECT_TRUE(walking->controllerChangeRequests.IsEmpty());
}

TEST_F(Locomotion, NoFloorNoFeet) {
  const auto frog = MakeFrog(Vec3(0, 10, 0));
  // Going limp first makes the refusal visible: the id has to stay what it was.
  ASSERT_TRUE(frog->ActivateWithController("ragdoll_controller"));
  EXPECT_FALSE(frog->ActivateWithController("walking_controller")) << "nothing within 1.2 m below";
  EXPECT_EQ(ActiveId(frog), "ragdoll_controller");

  // Half a metre up is within the 1.2 m reach, so walking accepts, and the frog ends at about y
  // 0.1 instead of staying at 0.5.
  const auto grounded = MakeFrog(Vec3(3, 0.5f, 0));
  ASSERT_TRUE(grounded->ActivateWithController("ragdoll_controller"));
  EXPECT_TRUE(grounded->ActivateWithController("walking_controller"));
  EXPECT_NEAR(Active(grounded)->Get<RigidBody>()->Position().y, 0.1f, 0.05f) << "put on the floor it found";
}

TEST_F(Locomotion, ARefusedWayOutOfASeatEndsLimp) {
  // High over the street, where walking refuses the frog.
  const auto seat = Spawn(R"({"name": "seat", "position": [0, 6, 0],
      "components": {"zvSeatedAvatarController": {"mainRig": "frog_animated", "seatedAnimatorPosition": "."}}})")
                        ->Get<zvSeatedAvatarController>();
  const auto frog = MakeFrog(Vec3(0, 6, 0));
  frog->controllerManager()->SetSceneActiveController(seat);
  ASSERT_EQ(ActiveId(frog), "scene_controller");
  // The street is 6 m below, beyond walking's reach, so the release has to fall back to the
  // ragdoll.
  seat->ReleaseToNav();
  EXPECT_EQ(ActiveId(frog), "ragdoll_controller") << "not left in a seat that ignores every way out";
}

TEST_F(Locomotion, AControllerTellsTheRigsItWantsAtTheEndOfItsLatePass) {
  const auto frog = MakeFrog(kZero);
  ASSERT_TRUE(frog->ActivateWithController("walking_controller"));
  const auto walking = Active(frog);
  const auto rigs = frog->rigManager();
  EXPECT_FALSE(walking->activeRigListDirty) << "told at activation";
  EXPECT_TRUE(rigs->GetRigByName(walking->mainRig)->activated);

  // Requests that change nothing must not mark the list dirty. The first pass adds and removes an
  // empty name; the second adds the main rig, already listed, and removes a name that is not.
  for (const std::string& same : {std::string(), walking->mainRig}) {
    walking->AddActiveRig(same);
    walking->RemoveActiveRig(same.empty() ? same : "not_listed");
    EXPECT_FALSE(walking->activeRigListDirty) << same;
  }
  const auto ragdoll = rigs->GetRigByName("frog_ragdoll");
  // Brings the rig manager in line with the list before the ragdoll rig joins it, so that the
  // activation seen below is the late pass's doing.
  rigs->UpdateActiveRigList(walking->activeRigList);
  walking->AddActiveRig("frog_ragdoll");
  EXPECT_TRUE(walking->activeRigListDirty);
  EXPECT_FALSE(ragdoll->activated) << "not before the late pass";
  walking->ProcessLateUpdate(frog);
  EXPECT_TRUE(ragdoll->activated);
  EXPECT_FALSE(walking->activeRigListDirty);
  walking->RemoveActiveRig("frog_ragdoll");
  EXPECT_TRUE(walking->activeRigListDirty);
}

TEST_F(Locomotion, AFrogHandedToNobodyStaysUndriven) {
  const auto frog = MakeFrog(kZero);
  // Null stands for nobody in these three setters, and the count below shows that none of them
  // left a driver's component behind.
  frog->SetPlayer(nullptr);
  frog->SetBot(nullptr);
  frog->SetEntity(nullptr);
  EXPECT_FALSE(frog->IsPlayer() || frog->IsBot() || frog->hasEntity());
  EXPECT_EQ(frog->avatarComponents.Count(), 2) << "the timeline and the IK";
  RunFrames(2);
  EXPECT_EQ(ActiveId(frog), "standing_controller");
}

TEST_F(Locomotion, TheLimbsThatRoundsFindFollowTheAnimatedFrogUnderEveryControllerThatPosesIt) {
  for (const std::string_view id : {"walking_controller", "standing_controller", "navigation_controller"}) {
    SCOPED_TRACE(id);
    // A frog that has never lain limp, whose animated body its controller has taken across the street.
    const auto frog = MakeFrog(kZero);
    frog->SetBot(nullptr);
    ASSERT_TRUE(frog->ActivateWithController(id));
    RunFrames(2);
    const auto animated = frog->rigManager()->GetRigByName("frog_animated");
    // Moves the animated rig about 7 m from where the frog was made. Limbs left behind would miss
    // their bones by metres, far over the 1 mm allowed.
    animated->Owner()->SetPosition({6, 0.05f, 4});
    RunFrames(1);
    // Inactive limbs are included, and the count is asserted first because an empty list would
    // pass the loop with nothing checked.
    const auto limbs = frog->Owner()->GetAllInChildren<zvBallisticsLimbComponent>(Inactive::Include);
    ASSERT_EQ(limbs.Count(), 13);
    for (const auto& limb : limbs) {
      const auto bone = animated->GetBoneByName(limb->Owner()->Name());
      EXPECT_LT(Distance(limb->Owner()->Position(), bone->Position()), 0.001f) << limb->Owner()->Name();
      EXPECT_TRUE(limb->Get<RigidBody>()->IsKinematic());
    }
    // Clears the street before the next controller's frog is made at the same spot.
    Destroy(frog->Owner());
    RunFrames(1);
  }
}

TEST_F(Locomotion, CollisionsAreSortedByWhatWasHit) {
  // Its underside starts 0.5 m up and lands after about 0.3 s, within the second that runs below.
  const auto body = Spawn(R"({"position": [0, 1, 0], "components": {
      "RigidBody": {"mass": 60}, "BoxCollider": {"size": [1, 1, 1]}, "zvAvatarCollisionDetection": {}}})");
  List<zvCollisionType> kinds;
  body->Get<zvAvatarCollisionDetection>()->OnCollisionEvent.Add(
      [&](const zvAvatarCollisionData& collision) { kinds.Add(collision.collisionType); });
  RunSeconds(1);
  ASSERT_FALSE(kinds.IsEmpty());
  EXPECT_EQ(kinds[0], zvCollisionType::SURFACE) << "the street";
  // Forgets the contacts with the street, so that a BODY found below comes from the second box.
  // That one drops 1.75 m onto the first, which takes about 0.6 s of the 1.5 s.
  kinds.Clear();
  Spawn(
      R"({"position": [0, 3, 0], "components": {"RigidBody": {"mass": 5}, "BoxCollider": {"size": [0.5, 0.5, 0.5]}}})");
  RunSeconds(1.5);
  EXPECT_TRUE(kinds.Contains(zvCollisionType::BODY)) << "a box without a world object";
}

TEST_F(Locomotion, ALimpFrogsFartLiftsItOnlyOffWhatItLiesOnAndAtMostAMetreAndAHalf) {
  const auto limp = [&](const Vec3& at) {
    const auto frog = MakeFrog(at);
    // EXPECT, because GoogleTest's ASSERT macros return void and do not compile in a lambda that
    // returns a value.
    EXPECT_TRUE(frog->ActivateWithController("ragdoll_controller"));
    return Active(frog).As<zvRagdollAvatarController>();
  };
  // All its limbs rising at one speed, in metres a second.
  const auto rise = [](const Ref<zvRagdollAvatarController>& frog, float speed) {
    for (const auto& limb : frog->ragdoll()->limbs) {
      if (const auto body = limb->body()) body->SetVelocity(kUp * speed);
    }
  };
  const auto lying = limp({0, 0.3f, 0});
  RunSeconds(2);
  const float mass = lying->ragdoll()->mass();
  ASSERT_NEAR(mass, 70, 0.01f);
  // From v * v = 2 * g * h: about 5.42 m/s carries a body 1.5 m up.
  const float mostRise = std::sqrt(2 * 9.81f * 1.5f);  // Metres a second.
  struct Case {
    const char* what;
    float risingAt;  ///< Metres a second, the whole body.
    float push;      ///< Newton seconds.
    float lift;
  };
  // The expected lift is the smaller of the push and the mass times the speed still missing to
  // mostRise, and not below 0. At rest the limit is about 380, so 300 passes whole and 1200 is
  // cut.
  const Case cases[] = {
      {"a plain fart at rest is whole", 0, 300, 300},
      {"a loud one at rest lifts 1.5 m", 0, 1200, mass * mostRise},
      {"rising, it tops the speed up", 4, 300, mass * (mostRise - 4)},
      {"rising faster, nothing", 6, 1200, 0},
      {"falling onto it, a loud one takes up the fall", -3, 1200, mass * (mostRise + 3)},
  };
  // No physics step runs between the cases, so the frog still lies on the street whatever speed it
  // was given.
  for (const Case& c : cases) {
    rise(lying, c.risingAt);
    EXPECT_NEAR(lying->FartLift(c.push), c.lift, 0.5f) << c.what;
  }

  const auto high = limp({5, 10, 0});
  EXPECT_FALSE(high->LiesOnSomething());
  EXPECT_EQ(high->FartLift(300), 0) << "in the air a fart pushes nothing";
  EXPECT_TRUE(lying->LiesOnSomething()) << "its own limbs are not what it lies on, the street is";
}

}  // namespace
}  // namespace game
