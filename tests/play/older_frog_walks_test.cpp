#include "engine/animation/animation_machine.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/camera/camera_focus_target.h"
#include "game/frog/camera/follow_camera.h"
#include "game/frog/character/character_animation_frog.h"
#include "game/frog/character/character_controls.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/frog/player/frog_system.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {
namespace {

class OlderFrogWalks : public OlderFrogPlay {};

TEST_F(OlderFrogWalks, TheKeysWalkItWhereTheCameraLooksAndItsStepsAreLouderRunning) {
  WakeByKeys();
  const Vec3 ahead = CameraForward();
  const Vec3 start = Where();
  std::vector<float> running;
  HoldWhile(Key::W, 3, [&] { RecordSteps(running); });
  const Vec3 walked = Where() - start;
  EXPECT_GT(Length(Vec3(walked.x, 0, walked.z)), 4) << "three seconds at a run";
  EXPECT_GT(Dot(Heading(walked), ahead), 0.95f) << "where the camera looks";
  EXPECT_GT(Dot(Heading(Body()->Owner()->Forward()), ahead), 0.97f) << "and facing that way";
  Picture("older_frog_walks");

  // To the left of the camera, slowly, with the slow key.
  const Vec3 left = -Heading(Camera()->Right());
  const Vec3 from = Where();
  std::vector<float> walking;
  KeyDown(Key::LeftAlt);
  Vec3 went;
  int frames = 0;
  HoldWhile(Key::A, 3, [&] {
    RecordSteps(walking);
    // Before the camera swings round after it.
    if (++frames == 50) went = Where() - from;
  });
  KeyUp(Key::LeftAlt);
  EXPECT_GT(Dot(Heading(went), left), 0.9f);
  ASSERT_GT(running.size(), 4u);
  ASSERT_GT(walking.size(), 2u);
  const auto mean = [](const std::vector<float>& values) {
    float sum = 0;
    for (const float value : values) sum += value;
    return sum / static_cast<float>(values.size());
  };
  EXPECT_GT(mean(running), mean(walking) * 1.5f) << "a run's steps are louder than a walk's";
}

TEST_F(OlderFrogWalks, ASprintLatchesAndAfterMoreThanFourSecondsEndsInACollapseAndAFart) {
  WakeByPad();
  WalkTo({56, 0, 18});
  TurnCameraToward(-kForward);  // South, down the clear east side of the hall.
  pad->PushLeftStick({0, 1});
  RunSeconds(1.5);
  const float run = SpeedOver(0.5);
  const float sprintFrom = Clock::Now();
  pad->Down(Control::LeftStickButton);
  RunSeconds(0.3);
  pad->Up(Control::LeftStickButton);
  RunSeconds(1);
  EXPECT_GT(SpeedOver(0.5), run * 1.3f) << "the sprint goes on with the button let go";
  std::vector<std::string> farts;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& source : FindAllInScenes<AudioSource>()) {
          if (source->IsPlaying() && source->clip && source->clip->Name().starts_with("fart")) {
            farts.push_back(source->clip->Name());
          }
        }
        return Limp();
      },
      4));
  EXPECT_GT(Clock::Now() - sprintFrom, 4) << "more than 4 s of sprinting";
  RunSeconds(0.5);
  Picture("older_frog_sprint_collapse");
  for (const auto& source : FindAllInScenes<AudioSource>()) {
    if (source->IsPlaying() && source->clip && source->clip->Name().starts_with("fart")) {
      farts.push_back(source->clip->Name());
    }
  }
  EXPECT_FALSE(farts.empty()) << "it farts as it falls";
  pad->PushLeftStick({0, 0});
}

TEST_F(OlderFrogWalks, APadWalksItWhereTheCameraLooksAndSlowOrHalfAZoomTakesAFullStickToAWalk) {
  WakeByPad();
  TurnCameraToward(-kForward);  // South, down the east side of the hall.
  struct Case {
    std::string_view name;
    Control control;  ///< Held with the full stick; `Control::None` for none.
    float pull;
    float move;  ///< Of the frog's run, out of 2.
  };
  const std::array cases{Case{"full stick", Control::None, 0, 2}, Case{"slow", Control::DPadRight, 1, 0.98f},
                         Case{"half zoom", Control::LeftTrigger, 0.6f, 0.98f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec3 ahead = CameraForward();
    const Vec3 start = Where();
    if (c.control != Control::None) pad->Set(c.control, c.pull);
    pad->PushLeftStick({0, 1});
    RunSeconds(2);
    EXPECT_NEAR(frog->runSpeed, c.move, 0.01f);
    const float speed = SpeedOver(1);
    const Vec3 walked = Where() - start;
    EXPECT_GT(Dot(Heading(walked), ahead), 0.9f);
    if (c.move < 2) {
      EXPECT_LT(speed, 2) << "a walk";
    } else {
      EXPECT_GT(speed, 3) << "a run";
    }
    pad->PushLeftStick({0, 0});
    if (c.control != Control::None) pad->Set(c.control, 0);
    RunSeconds(1.5);
  }
}

TEST_F(OlderFrogWalks, TouchWalksItWhereTheCameraLooks) {
  WakeByTouch();
  const Vec3 ahead = CameraForward();
  const Vec3 start = Where();
  // The stick's middle lies 190 pixels in from the bottom left corner.
  Drag({190, 190}, {190, 330}, 2.5);
  const Vec3 walked = Where() - start;
  EXPECT_GT(Length(Vec3(walked.x, 0, walked.z)), 1.5f) << "the on-screen stick walks it";
  EXPECT_GT(Dot(Heading(walked), ahead), 0.8f) << "where the camera looks";
  Picture("older_frog_walks_by_touch");
}

TEST_F(OlderFrogWalks, StrafeTakesAShoulderAndFocusSwapsIt) {
  WakeByPad();
  const auto camera = frog->followCamera();
  const auto focus = frog->frog->cameraFocus->Owner();
  WalkTo({42, 0, 20});  // In the open, away from the beds, which would bring a shoulder in.
  // Looking down a little, so that the floor behind does not bring the camera in.
  pad->PushRightStick({0, -1});
  RunSeconds(0.3);
  pad->PushRightStick({0, 0});
  pad->Down(Control::LeftBumper);
  RunSeconds(1);
  const Vec3 right = camera->Owner()->Right();
  EXPECT_NEAR(Distance(camera->trackPosition, focus->Position() + right), 0, 0.05f) << "1 m to the right";
  EXPECT_NEAR(Distance(camera->Owner()->Position(), camera->trackPosition), 2.7f, 0.3f) << "close up";
  EXPECT_GT(Dot(Heading(Body()->Owner()->Forward()), Heading(camera->Owner()->Forward())), 0.99f)
      << "the frog faces the camera's way";
  Picture("older_frog_strafes");

  Press(*pad, Control::RightStickButton);
  RunSeconds(1);
  EXPECT_NEAR(Distance(camera->trackPosition, focus->Position() - camera->Owner()->Right()), 0, 0.05f)
      << "the left shoulder";

  // Strafing, the stick steps it sideways without turning it.
  const Vec3 facing = Heading(Body()->Owner()->Forward());
  const Vec3 start = Where();
  pad->PushLeftStick({1, 0});
  RunSeconds(1.5);
  pad->PushLeftStick({0, 0});
  EXPECT_GT(Dot(Heading(Where() - start), Heading(camera->Owner()->Right())), 0.9f);
  EXPECT_GT(Dot(Heading(Body()->Owner()->Forward()), facing), 0.99f);
  EXPECT_EQ(frog->characterAnimation()->GetAnimator()->Machine(), frog->characterAnimation()->strafeController);
  pad->Up(Control::LeftBumper);
  RunSeconds(1);
  EXPECT_NEAR(Distance(camera->trackPosition, focus->Position()), 0, 0.05f);
}

TEST_F(OlderFrogWalks, ASecondAfterTheLastLookTheCameraSwingsTowardWhereTheFrogRuns) {
  WakeByPad();
  const auto bearing = [&] {
    const Vec3 forward = CameraForward();
    return Degrees(std::atan2(forward.x, forward.z));
  };
  pad->PushRightStick({1, 0});
  RunSeconds(0.3);
  pad->PushRightStick({0, 0});
  const float looked = bearing();
  // Running to the camera's right, the frog shows its side; the camera holds still for a second, then comes round.
  pad->PushLeftStick({1, 0});
  RunSeconds(0.8);
  EXPECT_NEAR(DeltaAngle(looked, bearing()), 0, 2) << "a second after the look has not passed";
  const float sideOn = Dot(CameraForward(), Level(Body()->Owner()->Forward()));
  EXPECT_LT(sideOn, 0.4f) << "side on";
  RunSeconds(2);
  EXPECT_GT(std::abs(DeltaAngle(looked, bearing())), 20) << "swung round";
  EXPECT_GT(Dot(CameraForward(), Level(Body()->Owner()->Forward())), sideOn + 0.2f) << "toward the frog's back";
  Picture("older_frog_runs_round");
  pad->PushLeftStick({0, 0});
}

TEST_F(OlderFrogWalks, AtAWallTheCameraComesInAndNeverGoesThrough) {
  WakeByPad();
  const auto camera = frog->followCamera();
  // Looking west, the camera stands east of the frog: in the open first, then with the hall's east wall behind it.
  TurnCameraToward(-kRight);
  const float open = Distance(camera->Owner()->Position(), camera->trackPosition);
  EXPECT_GT(open, 6);
  WalkTo({57.5f, 0, 24});
  TurnCameraToward(-kRight);
  RunSeconds(0.5);
  const float cornered = Distance(camera->Owner()->Position(), camera->trackPosition);
  EXPECT_LT(cornered, open - 3) << "the wall brings it in";
  EXPECT_LT(camera->Owner()->Position().x, 60) << "on the frog's side of the wall";
  Picture("older_frog_camera_at_the_wall");
}

TEST_F(OlderFrogWalks, StandingStillItPlaysIdleExpressionsEachWaitingFiveSecondsLonger) {
  WakeByKeys();
  const auto animation = frog->characterAnimation();
  const auto animator = animation->GetAnimator();
  // The wait for the first runs from the start of play.
  std::vector<float> played;
  bool wasPlaying = false;
  bool shot = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        const bool playing =
            animator->Machine() == animation->standingController && !animator->CurrentState().Is("Idle");
        if (playing && !wasPlaying) played.push_back(Clock::Now());
        if (!shot && played.size() == 1 && Clock::Now() > played[0] + 1) {
          Picture("older_frog_idle_expression");
          shot = true;
        }
        wasPlaying = playing;
        return played.size() == 3;
      },
      70));
  // The first is due 15 s into play; a frog still getting up from its jump out of bed plays it once it stands.
  EXPECT_GE(played[0], 15);
  EXPECT_LT(played[0], 18);
  EXPECT_NEAR(played[1] - played[0], 20, 2) << "from when the first was asked for";
  EXPECT_NEAR(played[2] - played[1], 25, 0.5f);
}

TEST_F(OlderFrogWalks, TauntPlaysTheSavedExpressionAndAttackWalksTheDefaultCombo) {
  WakeByKeys();
  const auto animation = frog->characterAnimation();
  const auto animator = animation->GetAnimator();
  Press(Key::T);
  RunSeconds(0.4);
  EXPECT_TRUE(animator->CurrentState().Is("ScratchHead")) << "expression 5";
  RunSeconds(2);

  // Each press comes once the last attack has had its least time, and before it has ended.
  struct Attack {
    std::string_view state;
    double wait;  ///< Seconds from the press to the next.
  };
  for (const Attack& attack : {Attack{"Jab", 0.4}, Attack{"Hook", 0.6}, Attack{"Kick", 0.8}}) {
    SCOPED_TRACE(attack.state);
    bool seen = false;
    KeyDown(Key::F);
    RunWatching(attack.wait, [&] {
      KeyUp(Key::F);
      seen = seen || animator->CurrentState().Is(attack.state) || animator->NextState().Is(attack.state);
    });
    EXPECT_TRUE(seen);
  }
  Picture("older_frog_kicks");
}

}  // namespace
}  // namespace game
