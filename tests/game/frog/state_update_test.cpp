/*
 * Drives a simulated frog through its state update and checks how it walks, lightens, jumps and
 * goes limp, then checks how an NPC chases and gets up. Input reaches the update in two ways: from
 * the pad, or as a record handed straight to UpdateState. Tests with a record of their own often
 * write the character's timers and flags first and read the results back from the same object, so
 * the order of those lines matters. The NPC tests build on the frog fixture, whose player frog
 * becomes the one being chased.
 */
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/character_animation_frog.h"
#include "game/frog/character/character_controls.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/frog_test.h"
#include "game/frog/ragdoll/ragdoll_limb_unit.h"
#include "game/mechanics/physics/buoyancy.h"
#include "support/input_events.h"

namespace game {
namespace {

/// A player frog on a wide floor, its pad in hand, seen through a camera that holds still looking north.
class FrogState : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    // The box is 1 thick and centred at -0.5, so its top lies at y = 0 and heights in the tests
    // are heights above the floor.
    Spawn(R"({"name": "floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [200, 1, 200]}}})");
    player = AddPlayer(1);
    frog = AddFrog(player);
    // The parts are fetched only after a step has run; the assert below ends the setup if one of
    // them is still null.
    RunSteps(1);
    character = frog->character();
    animation = frog->characterAnimation();
    ASSERT_TRUE(character && animation && animation->GetAnimator());
    const auto follow = frog->followCamera();
    // With the camera held at the identity rotation, stick directions map straight onto world
    // axes: right on the stick is kRight in the world.
    follow->useLateUpdate = false;
    follow->Owner()->SetRotation(kIdentity);
    RunSeconds(0.5);
  }

  // Read from the body, since the frog's root object does not follow the character as it walks.
  Vec3 Position() const { return character->GetBody()->Position(); }
  Vec3 Facing() const { return character->Owner()->Forward(); }

  /// Hands the state update a record of its own, with the controls put aside.
  void Steer(const zvRagdollFrogInput& input, int steps) {
    // Nothing here turns the controls on again, so the pad stays without effect for the rest of a
    // test that has called this.
    frog->frog->fControls->SetEnabled(false);
    for (int i = 0; i < steps; ++i) {
      // The update comes before the step, so each step simulates what the record has just asked
      // for.
      character->UpdateState(input);
      RunSteps(1);
    }
  }

  TestPad pad;
  Ref<zvPlayer> player;
  Ref<zvFrogData> frog;
  Ref<zvCharacterRagdollFrog> character;
  Ref<zvCharacterAnimationFrog> animation;
};

TEST_F(FrogState, TheStickTurnsTheFrogAndItsAnimationWalksItThatWay) {
  struct Case {
    std::string_view name;
    Vec2 stick;
    Vec3 way;  ///< In the world, with the camera looking north.
  };
  // The cases share one frog and its heading carries over: the second turns it 90 degrees, from
  // right to back, and the third a full 180.
  const std::array cases{Case{"right", {1, 0}, kRight}, Case{"back", {0, -1}, -kForward},
                         Case{"forward", {0, 1}, kForward}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec3 start = Position();
    pad.PushLeftStick(c.stick);
    RunSeconds(3);
    const Vec3 moved = Position() - start;
    // A dot of 0.97 allows about 14 degrees of error. The path gets about 37 degrees (0.8),
    // because it is measured from the start and includes the turn.
    EXPECT_GT(Dot(Normalized(Facing()), c.way), 0.97f) << "it faces the way it is pushed";
    EXPECT_GT(Dot(Normalized(Vec3(moved.x, 0, moved.z)), c.way), 0.8f) << "and walks that way";
    EXPECT_GT(Length(moved), 3) << "running, by the animation's root motion";
    EXPECT_NEAR(moved.y, 0, 0.1f);
    EXPECT_GT(animation->GetAnimator()->GetFloat("Forward"), 1.8f);
    // The pause also brings the frog to rest, so the next case does not measure leftover speed.
    pad.PushLeftStick({0, 0});
    RunSeconds(2);
    EXPECT_LT(Length(character->GetBody()->Velocity()), 0.3f) << "letting go stops it";
  }
}

TEST_F(FrogState, SteeringInTheAirLightensTheBodyButNeverBelowFiveKilograms) {
  struct Case {
    float flown;  ///< Seconds since the frog left the ground.
    float move;   ///< Of the record's move.
    // In kilograms. An expected 26 means k = 0.3, as 80 - 75 * 0.3 * 2.4 = 26, and it is the same
    // at 3 s and 5 s, so k no longer falls by then. A k of 1 would give -100, which is where the
    // floor of 5 shows. Without a move nothing is taken off the 80.
    float mass;
  };
  // Full stick at a forward of 2 and the air speed 0.6: 80 less 75 times k times 2.4.
  const std::array cases{Case{0, 2, 5}, Case{3, 2, 26}, Case{5, 2, 26}, Case{1, 0, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flown);
    character->GetBody()->SetPosition({0, 20, 0});
    character->GetBody()->SetVelocity(kZero);
    character->forward = c.move;
    character->forwardMlp = 1;
    character->accumulatedJumpForce = -100;  // Steering this long would topple it.
    zvRagdollFrogInput input;
    input.move = kForward * c.move;
    input.lookPos = Position() + kForward * 100.f;
    Steer(input, 1);
    ASSERT_FALSE(character->onGround);
    // Backdated only once the update has found the frog in the air. With 3 here, the next update
    // sees three seconds of flight although a single step has passed.
    character->startAirTime = Clock::Now() - c.flown;
    Steer(input, 1);
    EXPECT_NEAR(character->GetBody()->Mass(), c.mass, 0.5f);
  }
}

TEST_F(FrogState, AFrogHighAboveTheGroundTopplesAfterOneAndAHalfSecondsOrAtOnceWhenSteeredThroughTheAir) {
  struct Case {
    std::string_view name;
    float steer;    ///< Of the record's move.
    float upright;  ///< Seconds it still stands.
    float toppled;  ///< Seconds by which it lies limp.
  };
  const std::array cases{Case{"let go", 0, 1.4f, 1.6f}, Case{"steered", 2, 0, 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    character->GetBody()->SetPosition({0, 60, 0});
    character->GetBody()->SetVelocity(kZero);
    zvRagdollFrogInput input;
    input.move = kForward * c.steer;
    input.lookPos = Position() + kForward * 100.f;
    const float from = Clock::Now();
    const auto limp = [&] { return frog->ragdollController()->IsRagdoll(); };
    // The steered case has no time upright to check and goes straight to the loop. The other is
    // bracketed: still standing after 1.4 s, limp by 1.6 s.
    if (c.upright > 0) {
      Steer(input, static_cast<int>(c.upright / Clock::kStep));
      EXPECT_FALSE(limp()) << "after " << Clock::Now() - from;
    }
    while (!limp() && Clock::Now() - from < c.toppled) Steer(input, 1);
    EXPECT_TRUE(limp());
    RunSeconds(3);
    // Back on its feet for the next case.
    frog->ragdollController()->ForceExitRagdoll();
    RunSeconds(1.5);
    // A frog still limp here would let the next case pass without toppling.
    ASSERT_FALSE(limp());
  }
}

TEST_F(FrogState, AJumpNeedsTheGroundedAnimationAndTheRepeatDelay) {
  zvRagdollFrogInput input;
  input.lookPos = Position() + kForward * 100.f;
  input.jump = true;
  animation->animationGrounded = false;
  const float before = character->lastJumpStraightToRagDollTime;
  character->UpdateState(input);
  EXPECT_FALSE(character->animState.jump) << "the animation is not on its feet";

  // The animation now counts as grounded, so only the time since the frog was last airborne can
  // refuse this jump.
  character->lastAirTime = Clock::Now();
  animation->animationGrounded = true;
  character->UpdateState(input);
  EXPECT_FALSE(character->animState.jump) << "airborne a moment ago";
  EXPECT_EQ(character->lastJumpStraightToRagDollTime, before);

  RunSeconds(0.5);
  // Set again because the half second of simulation may have changed it. The delay has run out by
  // now, and a jump from the ground leaves airJumps at 0.
  animation->animationGrounded = true;
  character->UpdateState(input);
  EXPECT_TRUE(character->animState.jump);
  EXPECT_TRUE(character->jumpStraightToRagdoll);
  EXPECT_EQ(character->airJumps, 0);
}

TEST_F(FrogState, TheJumpThatLetsASeatGoDoesNotLaunchTheFrog) {
  zvRagdollFrogInput input;
  input.lookPos = Position() + kForward * 100.f;
  input.jump = input.jumpDown = true;
  character->IKOverride = true;  // Held by a seat, which lets go at this press.
  Steer(input, 3);
  character->IKOverride = false;
  // The press is over but `jump` stays true, as when the button is held down. The first update
  // after the seat must ignore it, and one 0.3 s later must act on it.
  input.jumpDown = false;
  animation->animationGrounded = true;
  character->UpdateState(input);
  EXPECT_FALSE(character->animState.jump) << "still held from the seat";
  RunSeconds(0.3);
  animation->animationGrounded = true;
  character->UpdateState(input);
  EXPECT_TRUE(character->animState.jump) << "held on, it jumps";
}

TEST_F(FrogState, AStrafingFrogDoesNotTurnInItsUpdate) {
  zvRagdollFrogInput input;
  input.move = kRight * 2.f;
  input.lookInput = kRight;
  input.strafe = true;
  input.lookPos = Position() + kForward * 100.f;
  const Vec3 before = Facing();
  Steer(input, 20);
  EXPECT_NEAR(Dot(Facing(), before), 1, 1e-3f);
  // The counter-check: the same 20 steps turn the frog by more than 25 degrees once strafing is
  // off, so the first half did not pass for lack of time.
  input.strafe = false;
  Steer(input, 20);
  EXPECT_LT(Dot(Facing(), before), 0.9f) << "without strafing the same record turns it";
}

TEST_F(FrogState, AJumpPressInTheAirTopplesTheFrogUnlessAHandIsOnAWallBeforeItsFirstJump) {
  const auto ragdoll = frog->ragdollController();
  struct Case {
    std::string_view name;
    bool wall;          ///< A hand touches a wall on the jump layers.
    bool jumpedBefore;  ///< Since the frog last stood.
    bool jumps;
  };
  const std::array cases{Case{"no wall", false, false, false}, Case{"a wall", true, false, true},
                         Case{"a wall after a jump", true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case ends limp, so the next must stand the frog up and reset the jump fields that the
    // last one left behind.
    if (ragdoll->IsRagdoll()) ragdoll->ForceExitRagdoll();
    character->GetBody()->SetPosition({0, 20, 0});
    character->GetBody()->SetVelocity(kZero);
    character->jumpStraightToRagdoll = c.jumpedBefore;
    character->airJumps = 0;
    character->jumpEndTime = 0;
    // The contact is set by hand, with no wall in the scene. The normal is the same in every case,
    // so it cannot explain a difference between them.
    ragdoll->jumpContact = c.wall;
    ragdoll->wallNormal = kRight;
    zvRagdollFrogInput input;
    input.jumpDown = true;
    input.lookPos = Position() + kForward * 100.f;
    frog->frog->fControls->SetEnabled(false);
    character->UpdateState(input);
    ASSERT_FALSE(character->onGround);
    EXPECT_TRUE(ragdoll->IsRagdoll()) << "every way ends limp";
    EXPECT_EQ(character->animState.jump, c.jumps);
    EXPECT_EQ(character->airJumps, c.jumps ? 1 : 0);
    RunSteps(10);
    // The normal points along +x, so a push off the wall shows up as positive x speed. It is read
    // from the root limb because the frog is limp by now.
    const float away = ragdoll->rootLimb->GetBody()->Velocity().x;
    if (c.jumps) {
      EXPECT_GT(away, 1) << "pushed off the wall";
    } else {
      EXPECT_NEAR(away, 0, 0.2f) << "it only drops";
    }
  }
}

TEST_F(FrogState, AFrogWhoseHipsAreUnderWaterTopplesAtOnce) {
  zvRagdollFrogInput input;
  input.lookPos = Position() + kForward * 100.f;
  frog->frog->fControls->SetEnabled(false);
  character->UpdateState(input);
  ASSERT_TRUE(character->onGround);
  // Floating is flagged by hand, without any water. No step runs between the two updates, so the
  // second must topple the frog by itself.
  frog->ragdollController()->rootLimb->buoy()->isFloating = true;
  character->UpdateState(input);
  EXPECT_TRUE(frog->ragdollController()->IsRagdoll());
}

/// A zombie NPC frog among player frogs and meat.
class ZombieFrog : public FrogState {
 protected:
  void SetUp() override {
    // Must come first: it makes the floor and the player's frog that the zombie is to chase.
    FrogState::SetUp();
    // Made away from the player's frog, which it would knock over.
    zombie =
        Spawn(
            R"({"name": "npc", "position": [0, 0, 40], "components": {"zvFrogData": {"zombieEnabled": true, "chaseSpeed": 2}}})")
            ->Get<zvFrogData>();
    zombie->AwakenNPC();
    zombie->scanDistance = 10;
    RunSteps(1);
    ASSERT_TRUE(zombie->character());
  }

  /// The zombie's chase input with the player's body at `offset` from it.
  Vec3 ChaseWith(const Vec3& offset) {
    const Ref<RigidBody> own = zombie->character()->GetBody();
    // With the zombie at the origin, `offset` is exactly the vector to the player. UpdateNPC is
    // called directly and no step runs, so neither body moves before the input is read.
    own->SetPosition({0, 0, 0});
    character->GetBody()->SetPosition(offset);
    zombie->character()->UpdateNPC();
    return zombie->character()->GetInputState().move;
  }

  Ref<zvFrogData> zombie;
};

TEST_F(ZombieFrog, ItChasesTheNearestPlayerWithinItsScanDistanceAtATenthOfItsPaceUpClose) {
  struct Case {
    Vec3 offset;
    // A flat distance of 5 is held to 1 and gives 1; 0.5 gives 0.5; 0.05 is raised to 0.1. A
    // player straight overhead leaves no direction and gives 0, as does one at 11, beyond the scan
    // distance of 10.
    float pace;  ///< Of the chase move's length.
  };
  // Half the chase speed of 2, times the distance held within 0.1 and 1.
  const std::array cases{Case{{0, 0, 5}, 1}, Case{{0, 0.5f, 0.5f}, 0.5f}, Case{{0.05f, 0, 0}, 0.1f}, Case{{0, 2, 0}, 0},
                         Case{{0, 0, 11}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset.z + c.offset.x);
    const Vec3 move = ChaseWith(c.offset);
    EXPECT_NEAR(Length(move), c.pace, 1e-3f);
    EXPECT_EQ(move.y, 0) << "the height between them counts for nothing";
    if (c.pace > 0) {
      EXPECT_GT(Dot(Normalized(move), Normalized(Vec3(c.offset.x, 0, c.offset.z))), 0.999f);
    }
  }
}

TEST_F(ZombieFrog, MeatComesFirstExceptForACop) {
  // The steak lies 3 m away along -x and the player 2 m along +z, so the sign of x or z tells
  // which one is chased.
  Spawn(R"({"name": "steak", "tag": "Meat", "position": [-3, 0, 0]})");
  EXPECT_LT(ChaseWith({0, 0, 2}).x, 0) << "the meat is chased, the nearer player not";
  zombie->isCop = true;
  EXPECT_GT(ChaseWith({0, 0, 2}).z, 0);
}

TEST_F(ZombieFrog, ItFeelsAPlayerNearWhereverThePlayersFrogHasWalkedTo) {
  const auto npc = zombie->character();
  npc->GetBody()->SetPosition({30, 0, 0});
  RunSeconds(0.5);
  EXPECT_FALSE(npc->playersLocal) << "the player's frog is 30 m away";
  // The player's frog walks over; its root stays where it was made.
  character->GetBody()->SetPosition({25, 0, 0});
  RunSeconds(0.5);
  // The root is still far behind, so being felt at 5 m must come from the body's position.
  EXPECT_GT(Distance(frog->Owner()->Position(), Position()), 20);
  EXPECT_TRUE(npc->playersLocal);
}

TEST_F(ZombieFrog, AKnockedNPCTriesToStandFourSecondsAfterItFell) {
  const auto npc = zombie->character();
  npc->GetBody()->SetPosition({20, 0, 20});
  zombie->zombieEnabled = false;
  RunSeconds(1);
  npc->ConvertEnergyToRagdoll(true);
  const auto limp = [&] { return zombie->ragdollController()->IsRagdoll(); };
  ASSERT_TRUE(limp());
  // The four seconds count from this time. The checks below bracket them: limp at 3.8 s, standing
  // by 4.8 s.
  EXPECT_NEAR(npc->lastStand, Clock::Now(), Clock::kStep);
  RunSeconds(3.8);
  EXPECT_TRUE(limp()) << "not before 4 s";
  ASSERT_TRUE(RunUntil([&] { return !limp(); }, 1)) << "by its own update, with nobody pressing Stand";
}

TEST_F(ZombieFrog, APlainNPCMakesUpNoInputAndStandsStill) {
  zombie->zombieEnabled = false;
  // The player is 2 m away, well within the scan distance, so only the switched-off zombie flag
  // keeps the move at zero.
  EXPECT_EQ(ChaseWith({0, 0, 2}), kZero);
  const Vec3 start = zombie->character()->GetBody()->Position();
  RunSeconds(2);
  EXPECT_LT(Distance(zombie->character()->GetBody()->Position(), start), 0.3f);
}

}  // namespace
}  // namespace game
