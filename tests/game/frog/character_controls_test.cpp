/*
 * Drives a frog through a test pad, or once through keys, and reads back the input state its
 * controls produce in each step. The controls turn stick and buttons into a movement relative to
 * the camera, along with flags for jumping, standing up, strafing and attacking, and the tests
 * cover the rules between these: sprint, open phone, disabled controls, ragdoll and NPC. Input
 * takes effect only when a step runs, so each press or release is followed by steps before
 * anything is checked.
 */
#include "game/frog/character/character_controls.h"

#include "engine/physics/rigid_body.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/character_animation_frog.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/frog_test.h"
#include "support/input_events.h"

namespace game {
namespace {

/// A player frog whose pad drives it, seen through a camera turned a quarter to the right.
class CharacterControls : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    // A floor, or the falling frog would topple into its ragdoll.
    Spawn(R"({"name": "floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [200, 1, 200]}}})");
    player = AddPlayer(1);
    frog = AddFrog(player);
    controls = frog->frog->fControls;
    ASSERT_TRUE(controls);
    // By the end of one step the controls must have their camera, which the lines below turn.
    RunSteps(1);
    ASSERT_TRUE(controls->cam);
    // The follow camera holds still, so that the view stays where the test turns it.
    const auto follow = frog->followCamera();
    follow->useLateUpdate = false;
    follow->Owner()->SetRotation(AngleAxis(90, kUp));
    controls->cam->SetRotation(AngleAxis(90, kUp));
  }

  // Returns a reference to the live state, so every call reads the values of the latest step.
  const zvRagdollFrogInput& State() const { return controls->state; }

  TestPad pad;
  Ref<zvPlayer> player;
  Ref<zvFrogData> frog;
  Ref<zvCharacterControls> controls;
};

TEST_F(CharacterControls, TheStickWalksTheFrogRelativeToTheCameraAndSlowsToSevenTenths) {
  struct Case {
    std::string_view name;
    Vec2 stick;
    Control slowControl;  ///< Held along with the stick; `Control::Action1` for none.
    float pull;           ///< Of `slowControl`.
    float move;           ///< Length of `move`, which is also the run speed; 0 for twice the squared stick.
  };
  // Movement is twice the squared stick: a full stick gives 2, and one slowed to 0.7 gives 2 *
  // 0.49 = 0.98. The trigger slows the frog at a pull of 0.6 but not at 0.4.
  const std::array cases{
      Case{"full stick", {0, 1}, Control::Action1, 0, 2},
      Case{"half stick", {0, 0.5f}, Control::Action1, 0, 0},
      Case{"slow", {0, 1}, Control::DPadRight, 1, 0.98f},
      Case{"half zoom", {0, 1}, Control::LeftTrigger, 0.6f, 0.98f},
      Case{"a little zoom", {0, 1}, Control::LeftTrigger, 0.4f, 2},
  };
  // The camera's axes are flattened to the ground before comparing, so a pitch in its view would
  // not shorten the walk or tilt it.
  const Vec3 camForward = Normalized(Vec3(controls->cam->Forward().x, 0, controls->cam->Forward().z));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pad.PushLeftStick(c.stick);
    // Action1 stands for "none" in the table and has to be skipped, since pressing it would make
    // the frog jump.
    if (c.slowControl != Control::Action1) pad.Set(c.slowControl, c.pull);
    RunSteps(2);
    // Past the pad's dead zone half a stick is a little less than half.
    const float expected = c.move > 0 ? c.move : 2 * LengthSquared(State().stick);
    if (c.move == 0) {
      EXPECT_LT(expected, 0.5f);
    }
    EXPECT_NEAR(Length(State().move), expected, 0.01f);
    EXPECT_NEAR(Dot(Normalized(State().move), camForward), 1, 1e-4f) << "forward is the camera's forward";
    EXPECT_NEAR(frog->runSpeed, expected, 0.01f);
    EXPECT_EQ(State().camForward, camForward);
    if (c.slowControl != Control::Action1) pad.Set(c.slowControl, 0);
    // Letting go brings the movement back to zero, so no case inherits speed from the one before.
    pad.PushLeftStick({0, 0});
    RunSteps(2);
    EXPECT_EQ(State().move, kZero);
  }

  // To the right of the camera.
  pad.PushLeftStick({1, 0});
  RunSteps(2);
  const Vec3 camRight = Normalized(Vec3(controls->cam->Right().x, 0, controls->cam->Right().z));
  EXPECT_NEAR(Dot(Normalized(State().move), camRight), 1, 1e-4f);
  EXPECT_EQ(State().stick, Vec3(1, 0, 0));
  EXPECT_EQ(controls->followCamera->movementDirection, Normalized(State().move));
}

TEST_F(CharacterControls, ASprintLatchesUntilTheStickIsLetGoAndEndsAfterFourSeconds) {
  const auto animation = frog->characterAnimation();
  pad.PushLeftStick({0, 1});
  pad.Down(Control::LeftStickButton);
  RunSteps(2);
  EXPECT_TRUE(controls->isSprinting);
  // Sprinting shows in the animation's speed. The length of the movement stays at 2, as for a full
  // stick without a sprint.
  EXPECT_NEAR(animation->animSpeedMultiplier, 1.5f, 0.01f);
  EXPECT_NEAR(Length(State().move), 2, 1e-4f);
  pad.Up(Control::LeftStickButton);
  // Two seconds at 0.05 a second take the multiplier from 1.5 to 1.6, with the button already
  // released.
  RunSeconds(2);
  EXPECT_TRUE(controls->isSprinting) << "latched";
  EXPECT_NEAR(animation->animSpeedMultiplier, 1.6f, 0.01f) << "faster by 0.05 a second";

  pad.PushLeftStick({0, 0});
  RunSteps(2);
  EXPECT_FALSE(controls->isSprinting);
  EXPECT_EQ(animation->animSpeedMultiplier, 1);

  pad.PushLeftStick({0, 1});
  pad.Down(Control::LeftStickButton);
  RunSteps(1);
  // Taken in the step in which the sprint begins, as the four seconds count from there. The wait
  // below allows five, so a sprint that never ends fails instead of hanging.
  const float began = controls->sprintTime;
  pad.Up(Control::LeftStickButton);
  ASSERT_TRUE(RunUntil([&] { return !controls->isSprinting; }, 5));
  EXPECT_NEAR(Clock::Now() - began, 4, 0.05f) << "the sprint collapses the frog";

  // Strafing ends a sprint too, once the collapsed frog is up again.
  EXPECT_TRUE(frog->ragdollController()->IsRagdoll());
  frog->ragdollController()->ForceExitRagdoll();
  // The stick is still pushed forward from before, so the button alone is enough to ask for a
  // sprint.
  pad.Down(Control::LeftStickButton);
  RunSteps(2);
  pad.Down(Control::LeftBumper);
  RunSteps(2);
  EXPECT_FALSE(controls->isSprinting);
  EXPECT_TRUE(State().strafe);
}

TEST_F(CharacterControls, JumpAndStandAreSampledAndAJumpPressOutranksStand) {
  pad.Down(Control::Action1);
  RunSteps(1);
  EXPECT_TRUE(State().jump && State().jumpDown);
  RunSteps(1);
  EXPECT_TRUE(State().jump);
  EXPECT_FALSE(State().jumpDown) << "pressed only in its first step";
  pad.Up(Control::Action1);
  RunSteps(1);

  pad.Down(Control::Action2);
  RunSteps(1);
  EXPECT_TRUE(State().exitRagdoll);
  pad.Up(Control::Action2);
  // A step with the button up, so that the next Down counts as a new press. Then both go down in
  // one step, and the jump clears both stand requests.
  RunSteps(1);
  pad.Down(Control::Action1);
  pad.Down(Control::Action2);
  RunSteps(1);
  EXPECT_FALSE(State().exitRagdoll);
  EXPECT_FALSE(State().exitLock);
}

TEST_F(CharacterControls, WithThePhoneOpenJumpIsIgnoredButStandStillCounts) {
  pad.Down(Control::Command);
  RunSteps(2);
  pad.Up(Control::Command);
  RunSteps(1);
  ASSERT_TRUE(frog->PhoneIsOpen());
  pad.Down(Control::Action1);
  pad.Down(Control::Action2);
  RunSteps(1);
  EXPECT_FALSE(State().jump || State().jumpDown);
  EXPECT_TRUE(State().exitRagdoll);
  pad.Up(Control::Action1);
  pad.Up(Control::Action2);
  pad.Down(Control::Command);
  RunSteps(2);
  EXPECT_FALSE(frog->PhoneIsOpen()) << "Menu closes it again";
}

TEST_F(CharacterControls, ADisabledFrogGetsNoMovementAndAStandRequestEveryStep) {
  pad.PushLeftStick({0, 1});
  pad.Down(Control::Action1);
  // Stick and jump stay held while the controls are off, so the zeros below come from the switch
  // and not from a lack of input.
  frog->DeactivateControls();
  RunSteps(10);
  EXPECT_EQ(State().move, kZero);
  EXPECT_FALSE(State().jump || State().jumpDown || State().strafe);
  EXPECT_TRUE(State().exitRagdoll);
  EXPECT_NEAR(frog->nullInteractionTime, 10 * Clock::kStep, 0.021f) << "its axes count as still";

  frog->ActivateControls();
  // The stick, held all along, is seen again in the first step and sets the idle time back to 0.
  RunSteps(1);
  EXPECT_EQ(frog->nullInteractionTime, 0);
}

TEST_F(CharacterControls, ViewModeTwoStrafesEveryStepButAttacksAreDecidedBefore) {
  zvSaveDataManager::SetInteger(2, zvSaveDataManager::CONTROLS, "fview", 1);
  // No bumper is held, so the strafe comes from the saved view setting alone. That strafe is added
  // after the attack is decided, whereas the bumper held below is seen before it and stops the
  // attack.
  pad.Down(Control::Action3);
  RunSteps(1);
  EXPECT_TRUE(State().strafe);
  EXPECT_TRUE(State().attack) << "a held strafe would have stopped it";
  pad.Up(Control::Action3);
  RunSteps(1);
  pad.Down(Control::LeftBumper);
  pad.Down(Control::Action3);
  RunSteps(1);
  EXPECT_FALSE(State().attack);
}

TEST_F(CharacterControls, ALimpFrogIsSteeredTheWayOfTheStickAndKeepsItsStrafe) {
  const auto ragdoll = frog->ragdollController();
  pad.Down(Control::LeftBumper);
  RunSteps(1);
  ASSERT_TRUE(State().strafe);
  // The state is written by hand in place of a fall, so that the very next step already treats the
  // frog as limp.
  ragdoll->ragdollState = zvCharacterV2::RAGDOLL_STATE::RAGDOLL;
  ragdoll->ragdollStartTime = Clock::Now();
  pad.Up(Control::LeftBumper);
  pad.PushLeftStick({1, 0});
  // Read before the step, because a stick fully to the right adds 6 to it in each step spent limp.
  const float stroke = controls->strokeH;
  RunSteps(1);
  EXPECT_TRUE(State().strafe) << "kept while limp";
  EXPECT_FLOAT_EQ(controls->strokeH, stroke + 6);
  const Vec3 camRight = Normalized(Vec3(controls->cam->Right().x, 0, controls->cam->Right().z));
  EXPECT_NEAR(Dot(controls->followCamera->movementDirection, camRight), 1, 1e-4f);
}

TEST_F(CharacterControls, NoPlayerSteersAnNPCFrogStandingOrLimp) {
  const auto npc = AddNPC();
  const auto npcControls = npc->frog->fControls;
  ASSERT_TRUE(npcControls && npcControls->isNPC);
  EXPECT_EQ(npcControls->Owner()->Tag(), "NPCController");
  EXPECT_EQ(controls->Owner()->Tag(), "PlayerController");
  npc->ragdollController()->ragdollState = zvCharacterV2::RAGDOLL_STATE::RAGDOLL;
  // The same pad is alive for both frogs. The player's frog moving proves that the input arrived,
  // so the NPC's zero movement means it was ignored.
  pad.PushLeftStick({1, 0});
  RunSteps(5);
  EXPECT_EQ(npcControls->state.move, kZero);
  ASSERT_TRUE(npcControls->followCamera);
  EXPECT_EQ(npcControls->followCamera->movementDirection, kForward);
  EXPECT_NE(State().move, kZero) << "while the player's frog walks";
}

TEST_F(CharacterControls, AFrogLeftAloneWaitsLongerBeforeEachIdleExpression) {
  const auto animation = frog->characterAnimation();
  const auto& small = zvCharacterControls::kSmallIdleExpressions;
  float waited = controls->lastKeyDirectionalPressTime;
  // Each wait is 5 s longer than the last. RunUntil gives up one second after the interval, so an
  // expression that comes too late fails as well.
  for (float interval : {15.f, 20.f, 25.f}) {
    SCOPED_TRACE(interval);
    // Cleared by hand, so that its next rise marks a new expression and not the one just seen.
    animation->isStanding = false;
    ASSERT_TRUE(RunUntil([&] { return animation->isStanding; }, interval + 1));
    EXPECT_NEAR(Clock::Now() - waited, interval, 0.1f);
    EXPECT_NE(std::ranges::find(small, animation->standStyle), small.end());
    waited = Clock::Now();
  }
  EXPECT_EQ(controls->standingLoopCounts, 3);
  pad.PushLeftStick({0, 1});
  RunSteps(2);
  EXPECT_EQ(controls->standingLoopCounts, 0) << "moving starts the count again";
}

TEST_F(FrogTest, KeysWalkTheFrogTheWayTheCameraLooks) {
  const auto player = SceneObject::Create("player")->Add<zvPlayer>();
  player->identity = 1;
  // Key bindings take the place of the pad, and the player is put together by hand to get them. A
  // held W must count as a full stick, giving the same movement length of 2.
  player->Actions = zvPlayerActions::CreateWithKeyboardBindings();
  const auto frog = AddFrog(player);
  const auto controls = frog->frog->fControls;
  RunSteps(1);
  ASSERT_TRUE(controls->cam);
  controls->cam->SetRotation(AngleAxis(-45, kUp));
  KeyDown(Key::W);
  RunSteps(2);
  const Vec3 camForward = Normalized(Vec3(controls->cam->Forward().x, 0, controls->cam->Forward().z));
  EXPECT_NEAR(Length(controls->state.move), 2, 1e-4f);
  EXPECT_NEAR(Dot(Normalized(controls->state.move), camForward), 1, 1e-4f);
  KeyUp(Key::W);
  RunSteps(2);
  EXPECT_EQ(controls->state.move, kZero);
  EXPECT_EQ(frog->runSpeed, 0);
}

TEST_F(FrogTest, AToppledBodyIsSetUprightByTheNextStep) {
  const auto body = Spawn(R"({"name": "body", "rotation": [180, 0, 0],
      "components": {"RigidBody": {"useGravity": false}, "zvCharacterControls": {"isNPC": true}}})");
  // No frog surrounds this component, which sits on a bare body, so the test starts it itself
  // before the first step.
  body->Get<zvCharacterControls>()->StartFrog();
  RunSteps(1);
  EXPECT_NEAR(Dot(body->Up(), kUp), 1, 1e-4f);
  EXPECT_EQ(body->Get<zvCharacterControls>()->bodyUpVect, kUp);
  EXPECT_EQ(body->Get<RigidBody>()->Frozen(), Freeze::None) << "only a frog's body is frozen";
}

}  // namespace
}  // namespace game
