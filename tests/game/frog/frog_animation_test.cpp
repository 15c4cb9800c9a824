/*
 * Tests which animation machine and which parameters a frog's animation picks from the state
 * record it is given. The fixture switches the frog's controls off, so that the records a test
 * passes to UpdateState, mostly through Tell, are the ones that count. After each record a
 * simulation step runs, and the tests then read the machine's name, StandStyle and other
 * parameters from the Animator. The cases go from choosing a machine through attack combos and
 * expressions to strafing, turning, scale and playback speed.
 */
#include "engine/animation/animation_machine.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/character/character_animation_frog.h"
#include "game/frog/character/character_controls.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/frog_test.h"
#include "game/frog/ragdoll/invert_scale.h"

namespace game {
namespace {

/// A player frog standing on a floor, its animation told each step by the test alone.
class FrogAnimation : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    Spawn(R"({"name": "floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [40, 1, 40]}}})");
    frog = AddFrog(AddPlayer(1));
    RunSteps(1);
    frog->frog->fControls->SetEnabled(false);
    animation = frog->characterAnimation();
    ASSERT_TRUE(animation && animation->GetAnimator());
    animator = animation->GetAnimator();
    standing.onGround = true;
    // Ten steps of standing give every test the same settled start.
    Tell(standing, 10);
  }

  /// The record for `steps` steps in a row.
  void Tell(const zvAnimState& state, int steps = 1) {
    // UpdateState comes before the step, so that step already runs with the new record. Some tests
    // below call UpdateState themselves where they need a check between steps or no step at all.
    for (int i = 0; i < steps; ++i) {
      animation->UpdateState(state);
      RunSteps(1);
    }
  }
  // The step count is cut toward zero, so a time shorter than one step tells nothing.
  void TellFor(const zvAnimState& state, float seconds) { Tell(state, static_cast<int>(seconds / Clock::kStep)); }
  std::string Machine() const { return animator->Machine() ? animator->Machine()->Name() : ""; }
  int StandStyle() const { return animator->GetInt("StandStyle"); }

  Ref<zvFrogData> frog;
  Ref<zvCharacterAnimationFrog> animation;
  Ref<Animator> animator;
  zvAnimState standing;
};

TEST_F(FrogAnimation, EachKindOfStepPutsItsOwnMachineOn) {
  struct Case {
    std::string_view name;
    zvAnimState state;
    bool expression = false;
    std::string_view machine;
  };
  // The rows run on one frog, in order, so each also tests the change from the machine before it;
  // the last shows that a limp frog gets back to walking.
  const std::array cases{
      Case{"walking", {.forward = 1, .onGround = true, .move = kForward}, false, "grounded_run"},
      Case{"strafing", {.strafe = true, .onGround = true, .move = kRight, .stick = kRight}, false, "strafe"},
      Case{"an expression", {.onGround = true}, true, "standing"},
      Case{"limp", {.ragdoll = true}, false, "ragdoll"},
      Case{"walking again", {.forward = 1, .onGround = true, .move = kForward}, false, "grounded_run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The request has to come before the records, because the next UpdateState is what acts on it.
    if (c.expression) animation->PlayExpression(12);
    Tell(c.state, 3);
    EXPECT_EQ(Machine(), c.machine);
    // Not every machine is required to have this parameter, so it is compared only where the
    // current one does.
    if (animator->HasParameter("OnGround")) {
      EXPECT_EQ(animator->GetBool("OnGround"), c.state.onGround);
    }
  }
}

TEST_F(FrogAnimation, AttacksWalkTheDefaultComboEachOnceItsMinimumTimeHasPassed) {
  zvAnimState attack = standing;
  attack.attack = true;
  Tell(attack);
  EXPECT_EQ(Machine(), "standing");
  EXPECT_TRUE(animation->IsAttacking());
  EXPECT_EQ(StandStyle(), 60) << "a jab first";
  // 0.1 s is short of the jab's minimum of 0.3 s, so the next press is lost and not kept for
  // later. The further 0.3 s below puts the third press past the minimum.
  TellFor(standing, 0.1f);
  Tell(attack);
  EXPECT_EQ(StandStyle(), 60) << "pressed again too soon, ignored";
  TellFor(standing, 0.3f);
  Tell(attack);
  EXPECT_EQ(StandStyle(), 61) << "past the jab's 0.3 s, the hook plays at once";
  TellFor(standing, 0.5f);
  Tell(attack);
  EXPECT_EQ(StandStyle(), 62) << "then the kick";
  // The blend into the kick may still be running, in which case the kick is the next state and not
  // yet the current one.
  EXPECT_TRUE(animator->NextState().Is("Kick") || animator->CurrentState().Is("Kick"));

  // Left alone the attack runs out and the frog walks again.
  ASSERT_TRUE(RunUntil(
      [&] {
        // RunUntil steps the simulation but doesn't feed the animation, so the condition itself
        // passes the standing record each time before it looks.
        animation->UpdateState(standing);
        return !animation->IsAttacking();
      },
      3));
  EXPECT_EQ(StandStyle(), 0);
  Tell(standing, 2);
  EXPECT_EQ(Machine(), "grounded_run");

  // A jump cuts the next one short, and the combo starts over.
  Tell(attack);
  EXPECT_EQ(StandStyle(), 60);
  zvAnimState jump = standing;
  jump.jump = true;
  Tell(jump);
  EXPECT_FALSE(animation->IsAttacking());
}

TEST_F(FrogAnimation, AnAttackWhoseMachineIsTakenAwayIsCancelled) {
  zvAnimState attack = standing;
  attack.attack = true;
  Tell(attack);
  ASSERT_TRUE(animation->IsAttacking());
  zvAnimState limp;
  limp.ragdoll = true;
  // This record has onGround false and no attack. The limp frog loses the "standing" machine that
  // the attack plays on, and the attack must not come back once the frog strafes.
  Tell(limp);  // Knocked over in the middle of it.
  EXPECT_EQ(Machine(), "ragdoll");
  zvAnimState strafe = standing;
  strafe.strafe = true;
  Tell(strafe);
  EXPECT_FALSE(animation->IsAttacking());
  EXPECT_EQ(animation->attackStyle, 0);
  EXPECT_EQ(Machine(), "strafe");
}

TEST_F(FrogAnimation, AnExpressionPlaysOnlyStandingStillAndASecondWaitsForIdle) {
  zvAnimState walking = standing;
  walking.move = kForward;
  walking.forward = 1;
  // Asked for before a walking record, the expression is dropped for good; it doesn't wait for the
  // frog to stop.
  animation->PlayExpression(12);
  Tell(walking, 2);
  EXPECT_FALSE(animation->isStanding) << "dropped while walking";
  EXPECT_EQ(Machine(), "grounded_run");

  Tell(standing, 5);
  animation->PlayExpression(12);
  Tell(standing);
  EXPECT_EQ(Machine(), "standing");
  EXPECT_EQ(StandStyle(), 12) << "at once";
  // Time for the blend to finish, so that "DrumBelly" is the current state and not just the next
  // one.
  TellFor(standing, 0.4f);
  EXPECT_TRUE(animator->CurrentState().Is("DrumBelly"));

  animation->PlayExpression(17, true);
  // With an expression already running, the new one is stored here until the animation has
  // returned to Idle.
  EXPECT_EQ(animation->savedExpression, 17);
  Tell(standing);
  EXPECT_NE(StandStyle(), 17) << "the running one goes back to Idle first";
  ASSERT_TRUE(RunUntil(
      [&] {
        animation->UpdateState(standing);
        return StandStyle() == 17;
      },
      5));
  // The saved expression starts more than a second after idleStandTime, so reaching Idle is not
  // enough by itself; the frog also rests there first.
  EXPECT_GT(Clock::Now() - animation->idleStandTime, 1);
  TellFor(standing, 0.5f);
  EXPECT_TRUE(animator->CurrentState().Is("Yawn"));
}

TEST_F(FrogAnimation, AStrafeStepsForwardOrBackPastAboutAThirdOfTheStickElseSideways) {
  struct Case {
    Vec3 stick;
    Vec2 way;  ///< Of "MovementX" and "MovementZ".
  };
  // The forward part decides: 0.36 and -0.4 are past the limit and win over the small sideways
  // part, while 0.3 is not and leaves a sideways step. The limit therefore lies between 0.3 and
  // 0.36.
  const std::array cases{Case{{0.1f, 0, 0.36f}, {0, 1}}, Case{{0.1f, 0, -0.4f}, {0, -1}}, Case{{0.5f, 0, 0.3f}, {1, 0}},
                         Case{{-1, 0, 0}, {-1, 0}}};
  frog->character()->strafeSpeed = 0.9f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stick.x * 10 + c.stick.z);
    zvAnimState strafe = standing;
    strafe.strafe = true;
    strafe.stick = c.stick;
    strafe.move = c.stick;
    Tell(strafe, 2);
    // The whole stick length goes to the one chosen axis. For (0.5, 0, 0.3) the length is about
    // 0.583, so MovementX gets about 1.31 and MovementZ stays 0.
    const float size = 0.9f * 2.5f * Length(c.stick);
    EXPECT_NEAR(animator->GetFloat("MovementX"), c.way.x * size, 1e-4f);
    EXPECT_NEAR(animator->GetFloat("MovementZ"), c.way.y * size, 1e-4f);
    EXPECT_FALSE(animation->AnimationControlsMovement()) << "the body is moved, not the root";
  }
}

TEST_F(FrogAnimation, TurnLeansTheWayTheFrogTurnsAndAPausedStepChangesNothing) {
  const Ref<RigidBody> body = frog->character()->GetBody();
  for (int i = 0; i < 20; ++i) {
    body->SetRotation(AngleAxis(1, kUp) * body->Rotation());  // To the right.
    // The animation's object is turned along with the body, one degree per step, so that it sees a
    // steady turn to the right.
    animation->Owner()->SetRotation(body->Rotation());
    Tell(standing);
  }
  const float turn = animator->GetFloat("Turn");
  EXPECT_GT(turn, 0.05f);

  Clock::SetScale(0);
  // A quarter turn to the left and a fast walk would change both parameters if the paused update
  // took them in.
  animation->Owner()->SetRotation(AngleAxis(-90, kUp) * body->Rotation());
  zvAnimState walking = standing;
  walking.forward = 2;
  walking.move = kForward;
  animation->UpdateState(walking);
  // The time scale is shared by the whole clock, so it is restored before the checks, whatever
  // they find.
  Clock::SetScale(1);
  EXPECT_EQ(animator->GetFloat("Turn"), turn);
  EXPECT_EQ(animator->GetFloat("Forward"), 0);
}

TEST_F(FrogAnimation, ScalingTheFrogLeavesWhatKeepsItsSizeAsLargeAsItWas) {
  const auto keeper = SceneObject::Create("badge", animation->Owner());
  keeper->Add<zvInvertScale>();
  animation->SetScale(2);
  EXPECT_EQ(animation->Owner()->LocalScale(), Vec3(2));
  // The badge hangs under the scaled object, so it needs half the size to keep its own: 2 * 0.5 =
  // 1.
  EXPECT_EQ(keeper->LocalScale(), Vec3(0.5f));
  EXPECT_NEAR(keeper->WorldScale().x, 1, 1e-5f);
}

TEST_F(FrogAnimation, ASpeedUpRunsTheAnimatorFasterUntilItsTimeIsUp) {
  zvAnimState walking = standing;
  walking.forward = 1;
  walking.move = kForward;
  animation->animSpeedMultiplier = 1.5f;
  Tell(walking);
  EXPECT_FLOAT_EQ(animator->speed, 1.5f);
  frog->SpeedUp(1);
  Tell(walking);
  // The speed-up multiplies the frog's own factor and doesn't replace it: 1.8 * 1.5 = 2.7.
  EXPECT_FLOAT_EQ(animator->speed, 1.8f * 1.5f);
  TellFor(walking, 1.1f);
  EXPECT_FLOAT_EQ(animator->speed, 1.5f);
  EXPECT_FALSE(frog->useSpeedUp);
  Tell(standing);
  // The multiplier is still 1.5 at this point, but it applies to walking; a standing frog animates
  // at normal speed.
  EXPECT_FLOAT_EQ(animator->speed, 1) << "standing still";
}

}  // namespace
}  // namespace game
