#include "game/frog/character/frog_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/character/character_animation_frog.h"
#include "game/frog/frog_test.h"

namespace game {
namespace {

using zvCharacterV2::RAGDOLL_STATE;

/// A player frog whose capsule starts just above a flat floor.
class FrogController : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    Spawn(R"({"name": "floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}})");
    frog = AddFrog(AddPlayer(1));
    RunSteps(1);
    character = frog->frog->fCharacter;
    ASSERT_TRUE(character);
    ASSERT_TRUE(character->GetBody());
    ASSERT_TRUE(character->capsule);
  }

  /// Steps with the ground check that the state update makes each step.
  void Walk(int steps) {
    for (int i = 0; i < steps; ++i) {
      RunSteps(1);
      character->GroundCheck();
    }
  }

  Ref<zvFrogData> frog;
  Ref<zvFrogControllerBase> character;
};

TEST_F(FrogController, TheCapsuleStandsOnTheFloorAtItsFullHeight) {
  Walk(50);
  EXPECT_TRUE(character->onGround);
  EXPECT_FALSE(character->aboveVoid);
  EXPECT_LT(character->groundDistance, character->airborneThreshold);
  EXPECT_NEAR(character->GetBottomY(), 0, 0.05f);
  EXPECT_NEAR(character->capsule->Height(), character->startCapsuleHeight, 1e-4f);
  EXPECT_FALSE(character->isScaling);
  EXPECT_NEAR(character->normal.y, 1, 1e-4f);
}

// The ground cast's sphere grazes the edge of a step that the frog's middle has just passed, and meets it at a slant:
// the slope that topples the frog is the ground's under its middle, so a step down keeps it on its feet, and a bank
// steeper than the limit still topples it.
TEST_F(FrogController, OnlyGroundSteepUnderItsMiddleToplesTheFrog) {
  struct Case {
    const char* ground;
    Vec3 at;  ///< Where the body stands.
    bool topples;
  };
  const Case cases[] = {
      // A 0.3 m step whose edge runs along x = 0, the frog's middle just off it, where the sphere meets the edge at
      // about 17, 37 and 64 degrees.
      {R"({"position": [-1, 0.15, 0], "components": {"BoxCollider": {"size": [2, 0.3, 2]}}})", {0.03f, 0.3f, 0}, false},
      {R"({"position": [-1, 0.15, 0], "components": {"BoxCollider": {"size": [2, 0.3, 2]}}})", {0.06f, 0.3f, 0}, false},
      {R"({"position": [-1, 0.15, 0], "components": {"BoxCollider": {"size": [2, 0.3, 2]}}})", {0.09f, 0.3f, 0}, false},
      // A 45 degree bank.
      {R"({"position": [0, 0, 0], "rotation": [0, 0, 45], "components": {"BoxCollider": {"size": [4, 0.2, 4]}}})",
       {0, 0.2f, 0},
       true},
  };
  for (const Case& each : cases) {
    const Ref<SceneObject> ground = Spawn(each.ground);
    RunSteps(1);
    character->GetBody()->SetPosition(each.at);
    character->GroundCheck();
    EXPECT_EQ(frog->ragdollController()->IsRagdoll(), each.topples) << each.at.x << ": " << each.ground;
    if (frog->ragdollController()->IsRagdoll()) frog->ragdollController()->ForceExitRagdoll();
    Destroy(ground);
    RunSteps(2);
  }
}

TEST_F(FrogController, TheBodyTakesTheMovementThatTheAnimatorLeavesToIt) {
  // The controls' state update would write the movement afresh each step.
  frog->frog->fControls->SetEnabled(false);
  const Ref<zvCharacterAnimationFrog> animation = character->GetCharacterAnimation();
  ASSERT_TRUE(animation);
  animation->letAnimatorMove = false;
  character->ZeroFriction();
  Walk(20);
  const Vec3 start = character->GetBody()->Position();
  animation->indeDeltaPosition = {0, 0, 1 * Clock::kStep};  // One metre per second forward.
  Walk(50);
  const Vec3 moved = character->GetBody()->Position() - start;
  EXPECT_NEAR(moved.z, 1, 0.1f);
  EXPECT_NEAR(moved.y, 0, 0.05f);
  EXPECT_TRUE(character->onGround);
}

TEST_F(FrogController, ACapsuleShrunkBelowItsWidthIsMeasuredFromItsBall) {
  Walk(20);
  // Running off a step, the air formula asks for less than nothing; the capsule is then a ball on the floor.
  character->capsule->SetHeight(-1.2f);
  const float radius = character->capsule->Radius();
  const float ballBottom = character->GetBody()->Position().y + character->capsule->Center().y - radius;
  EXPECT_NEAR(character->GetBottomY(), ballBottom, 1e-4f);
  Walk(30);
  EXPECT_TRUE(character->onGround) << "the ball stands on the floor";
}

TEST_F(FrogController, AFallLandsAndAJumpKeepsTheFrogDownForASecond) {
  Walk(20);
  character->GetBody()->SetPosition(character->GetBody()->Position() + Vec3(0, 2, 0));
  character->airJumps = 2;
  Walk(2);
  EXPECT_FALSE(character->onGround);
  const float leftGround = character->startAirTime;
  EXPECT_GT(leftGround, 0);
  Walk(60);
  EXPECT_TRUE(character->onGround);
  EXPECT_EQ(character->airJumps, 0);  // The landing check ran.
  EXPECT_GE(character->lastAirTime, leftGround);

  character->StartJump();
  EXPECT_TRUE(character->jumpStraightToRagdoll);
  EXPECT_FLOAT_EQ(character->turnAcceleration, 10);
  EXPECT_FALSE(character->CanStand());
  RunSteps(static_cast<int>(1.1f / Clock::kStep));
  EXPECT_TRUE(character->CanStand());
  // Standing up puts a shrunk capsule just above the floor.
  EXPECT_NEAR(character->capsule->Height(), 0.6f * character->startCapsuleHeight, 1e-4f);
  EXPECT_NEAR(character->GetBody()->Position().y, 0.2f, 1e-3f);
}

TEST_F(FrogController, WhileTheRagdollHasTheBodyTheCapsuleShrinksAndFollowsIt) {
  Walk(20);
  const auto ragdoll = frog->frog->fRagdoll;
  ASSERT_TRUE(ragdoll);
  ragdoll->ragdollState = RAGDOLL_STATE::RAGDOLL;
  const Ref<SceneObject> target = ragdoll->GetTargetTransform();
  ASSERT_TRUE(target);
  target->SetPosition({3, 1, 2});
  RunSteps(10);
  EXPECT_TRUE(character->GetBody()->IsKinematic());
  EXPECT_FALSE(character->GetBody()->DetectsCollisions());
  EXPECT_NEAR(character->capsule->Height(), 0.2f, 1e-4f);
  EXPECT_TRUE(character->isScaling);
  EXPECT_TRUE(NearlyEqual(character->GetBody()->Position(), target->Position(), 1e-3f));

  // Once the ragdoll lets go the body walks again.
  ragdoll->ragdollState = RAGDOLL_STATE::ANIMATING;
  RunSteps(1);
  EXPECT_FALSE(character->GetBody()->IsKinematic());
  EXPECT_TRUE(character->GetBody()->DetectsCollisions());
}

}  // namespace
}  // namespace game
