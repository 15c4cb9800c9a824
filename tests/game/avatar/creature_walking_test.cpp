/*
 * Steps creature walking controllers by hand and reads what they leave behind: a held speed,
 * position and rotation deltas, or a request for another controller. The pig, the bot pig and the
 * alligator stand on bare objects without an avatar, so a test writes the input, calls an update
 * method and reads the deltas before anything applies them. The shark test instead uses a whole
 * avatar, because it looks at the controller manager's hand-over.
 */
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/creatures/creature_walking_avatar_controller.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A pig's walking controller on an object of its own, facing +z, with nobody to drive it.
class CreatureWalking : public EngineTest {
 protected:
  CreatureWalking() {
    pig = Spawn(R"({"name": "pig", "components": {"zvPigWalkingAvatarController": {}}})")
              ->Get<zvPigWalkingAvatarController>();
  }

  float Speed() const { return pig->input().currentWalkSpeed; }

  Ref<zvPigWalkingAvatarController> pig;
};

TEST_F(CreatureWalking, AWalkIsHeldForFourSecondsAndFadesOverFourMore) {
  struct Moment {
    double at;    // Seconds since the stick was pushed fully.
    float asked;  // What the stick asks for then.
    float speed;
    zvWalkingAnimatorState state;
  };
  constexpr auto kWalking = zvWalkingAnimatorState::WALKING;
  // Half a stick asks for 0.225, which raises the walk only once it has faded below that: a step later.
  const Moment moments[] = {
      {0, 0.9f, 0.9f, kWalking},        {3.9, 0, 0.9f, kWalking},
      {6, 0, 0.45f, kWalking},          {7, 0.225f, 0.225f, kWalking},
      {7.5, 0.225f, 0.1125f, kWalking}, {7.5, 0.225f, 0.225f, kWalking},
      {11.4, 0, 0.225f, kWalking},      {13.5, 0, 0.1125f, kWalking},
      {15.6, 0, 0, kWalking},           {16, 1.75f, 1.75f, zvWalkingAnimatorState::RUNNING},
  };
  double now = 0;
  // At 6 s the fade is half done, so 0.9 has become 0.45; at 7.5 s an eighth is left, 0.1125. The
  // second look at 7.5 s takes up 0.225 and starts a new hold, until 11.5 s. Two seconds of fade
  // later, at 13.5 s, half of 0.225 is left, and at 15.6 s nothing.
  for (const Moment& moment : moments) {
    RunSeconds(moment.at - now);
    now = moment.at;
    pig->HoldWalkSpeed(moment.asked);
    EXPECT_NEAR(Speed(), moment.speed, 0.02f) << moment.at << " s";
    EXPECT_EQ(pig->animatorState, moment.state) << moment.at << " s";
  }
}

TEST_F(CreatureWalking, ItMovesAlongItsOwnForwardAndTurnsTowardTheWay) {
  struct Case {
    const char* way;
    Vec3 move;
    float share;  // Of the full step, along its own forward.
    float steer;
  };
  for (const Case& each : {Case{"ahead", kForward, 1, 0}, Case{"right", kRight, 0.4f, 1},
                           Case{"behind", -kForward, 0.4f, 1}, Case{"released", kZero, 1, 0}}) {
    // Rotation and deltas are cleared for each case, since the step appends to the lists and the
    // checks expect one entry.
    pig->Owner()->SetRotation(kIdentity);
    pig->deltaRotations = {};
    pig->nonAnimatedDeltaPositions = {};
    pig->HoldWalkSpeed(0.9f);
    pig->input().move = each.move;
    pig->animatorState = zvWalkingAnimatorState::WALKING;
    pig->ProcessAnimatorMovement();
    ASSERT_EQ(pig->nonAnimatedDeltaPositions.Count(), 1) << each.way;
    const Vec3 step = pig->nonAnimatedDeltaPositions[0];
    const float full = 0.9f * pig->walkFactor * pig->physicsDelta * pig->physicalMovementScale;
    EXPECT_NEAR(step.z, full * each.share, 1e-5f) << each.way;
    EXPECT_NEAR(step.x, 0, 1e-6f) << each.way << ": never sideways";
    EXPECT_NEAR(std::abs(pig->input().steer), each.steer, 1e-4f) << each.way;
    ASSERT_EQ(pig->deltaRotations.Count(), 1) << each.way;
    const float turned = Angle(pig->deltaRotations[0], kIdentity);
    // The bit of forward added keeps the released stick, a zero vector, from being normalised as
    // zero; its angle comes out as 0. Clamp keeps rounding from pushing the cosine out of the
    // range of acos.
    const float degrees = Degrees(std::acos(Clamp(Dot(Normalized(each.move + kForward * 1e-4f), kForward), -1, 1)));
    // A step turns by a share of the remaining angle, so a way behind, at 180 degrees, turns twice
    // as far as one to the right, at 90.
    EXPECT_NEAR(turned, pig->physicsDelta * degrees * pig->advancedSettings.movingTurnSpeed, 0.05f) << each.way;
  }
}

TEST_F(CreatureWalking, ARunUsesTheRunningFactor) {
  // No state is set here: a speed of 2 makes the pig run by itself, as 1.75 does in the fade test.
  pig->HoldWalkSpeed(2);
  pig->input().move = kForward;
  pig->ProcessAnimatorMovement();
  EXPECT_NEAR(pig->nonAnimatedDeltaPositions.Last().z, 2 * pig->runfactor * pig->physicsDelta, 1e-5f);
}

TEST_F(CreatureWalking, ABotPigWalksAtTwoFacingItsWayAndCreepsFacingAway) {
  const auto bot =
      Spawn(R"({"components": {"zvPigMovementAvatarController": {}}})")->Get<zvPigMovementAvatarController>();
  struct Case {
    float dot;
    bool sprinting;
    float speed;
  };
  // Sprinting overrides the facing: at a dot of -0.8 the bot creeps at 0.1, but with isSprinting
  // it goes at 2, as when it faces its way.
  for (const Case& each :
       {Case{0.95f, false, 2}, Case{0.5f, false, 0.5f}, Case{-0.8f, false, 0.1f}, Case{-0.8f, true, 2}}) {
    bot->input().targetDestination = Vec3(0, 0, 10);
    bot->input().dot = each.dot;
    bot->isSprinting = each.sprinting;
    bot->UpdateMovementInput();
    EXPECT_NEAR(bot->input().currentWalkSpeed, each.speed, 1e-5f) << each.dot;
    EXPECT_NEAR(Length(bot->input().move), 1, 1e-5f) << "a unit way to go";
    // Its clips play in place: the walking speed itself moves it, straight ahead toward a way that lies ahead.
    bot->nonAnimatedDeltaPositions = {};
    bot->UpdatePhysicsAnimator();
    ASSERT_EQ(bot->nonAnimatedDeltaPositions.Count(), 1) << each.dot;
    EXPECT_NEAR(bot->nonAnimatedDeltaPositions[0].z, each.speed * bot->physicsDelta * bot->physicalMovementScale, 1e-5f)
        << each.dot;
  }
  EXPECT_FALSE(bot->animationControlsMovement()) << "not even on the ground";
}

TEST_F(CreatureWalking, AnAlligatorActsOnItsTargetByGoingLimp) {
  const auto alligator =
      Spawn(R"({"components": {"zvAlligatorWalkingAvatarController": {}}})")->Get<zvAlligatorWalkingAvatarController>();
  alligator->ActivateTargetAction();
  // The action just queues the request. No manager stands beside the controller here, so the
  // request stays in the list to be read.
  ASSERT_EQ(alligator->controllerChangeRequests.Count(), 1);
  EXPECT_EQ(alligator->controllerChangeRequests[0].nextController, "ragdoll_controller");
  EXPECT_EQ(alligator->controllerChangeRequests[0].message, "Activate target action for ragdoll");
  EXPECT_TRUE(alligator->useMovementFocus()) << "always";
}

TEST_F(CreatureWalking, AnAnimatedSharkLastsOneLateStepBeforeItsSwimmingRagdoll) {
  Spawn(R"({"template": "managers/wraps"})");
  WriteContent("templates/test_shark_animated.json",
               R"({"components": {"zvSharkAnimatedAvatarController": {"mainRig": "pig_animated"}}})");
  // `standing_controller` is mapped to the animated shark, so activating by that id below brings
  // up the controller under test, and `ragdoll_controller` gives it something to hand over to.
  WriteContent("data/test_shark_controllers.json", R"({"type": "zvAvatarControllerLibrary", "fileList": [
      {"id": "ragdoll_controller", "filePrefab": "avatar/controllers/pig/ragdoll"},
      {"id": "standing_controller", "filePrefab": "test_shark_animated"}]})");
  // A pig's body and rigs stand in for a shark's: only the controllers' hand-over is looked at.
  const auto shark = Instantiate(Load<zvAvatar>("avatar/pig"), kZero, kIdentity);
  // The library is replaced before Init, so that both ids are looked up in the test's own library
  // from the start.
  shark->controllerManager()->controllerLibrary = Load<zvAvatarControllerLibrary>("test_shark_controllers");
  shark->Init();
  ASSERT_TRUE(shark->ActivateWithController("standing_controller"));
  ASSERT_TRUE(shark->controllerManager()->activeController.Is<zvSharkAnimatedAvatarController>());
  shark->controllerManager()->ProcessLateUpdate(shark);
  EXPECT_EQ(shark->controllerManager()->activeControllerName, "ragdoll_controller");
}

}  // namespace
}  // namespace game
