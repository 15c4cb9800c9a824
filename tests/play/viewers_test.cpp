/*
 * Each test sits a frog on one of the town's viewing seats, drives that seat's camera to the ends
 * of its range and gets the frog up again. SitAt has to come first: it enters the town and fills
 * in `frog`, which Controller, View and GetUp use without a check. The tests read the camera
 * controller's own numbers and, beside them, where the main camera really stands or how wide it
 * sees, so a value that changes without moving the view fails too.
 */
#include <optional>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/camera/avatar/avatar_camera_manager.h"
#include "game/camera/avatar/avatar_target.h"
#include "game/camera/avatar/turret_avatar_camera_controller.h"
#include "game/camera/avatar/ui_avatar_camera_controller.h"
#include "game/camera/avatar/zone_view_avatar_camera_controller.h"
#include "game/camera/camera_grip.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys whose frog starts by one of the town's viewing seats, facing it.
class Viewers : public Play {
 protected:
  /// Puts the frog `ahead` metres before the seat along the way that it faces, turned to it, and sits it down by E,
  /// or by the pad's right button when a pad is plugged in (which then joins and plays).
  Ref<zvSeatedViewedAvatarController> SitAt(std::string_view place, float ahead = 1) {
    EnterTown();
    Ref<SceneObject> seat = Find(place);
    EXPECT_TRUE(seat) << place;
    if (!seat) return nullptr;
    // Flattened to the horizontal, so that a tilted seat neither lifts the starting point nor tips
    // the frog.
    const Vec3 facing = ProjectOnPlane(seat->Forward(), kUp);
    const Vec3 at = seat->Position() + ahead * facing + Vec3(0, 0.05f, 0);
    // A negative `ahead` starts the frog behind the seat, where it must look the same way as the
    // seat to face it: -0.6 puts it 0.6 metres behind, 1 puts it a metre in front and looking
    // back.
    const Quat turned = LookRotation(ahead > 0 ? -facing : facing, kUp);
    if (pad) {
      zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
      RunFrames(2);
      // The home is moved before the pad's presses, because a frog joined by pad starts from
      // there, not from a position handed over as in the branch for the keys.
      Find("green frog's home")->SetPose(at, turned);
      Press(*pad, Control::Action1);
      RunSeconds(1);
      Press(*pad, Control::Action1);
      const auto& players = zvPlayerManagement::Instance()->players;
      // With no player or several, `frog` stays empty, and the check below reports it and returns
      // null, which stops the test at its ASSERT_TRUE.
      if (players.Count() == 1) frog = players[0]->avatar;
    } else {
      frog = PickTheGreenFrogByKeys(at, turned);
      seat = Find(place);  // The town was entered afresh.
    }
    EXPECT_TRUE(frog) << "a frog picked on the plinths";
    if (!frog) return nullptr;
    RunSeconds(1.5);
    if (pad) {
      Press(*pad, Control::Action4);
    } else {
      Press(Key::E);
    }
    RunSeconds(1.5);
    const auto viewed = seat->Get<zvSeatedViewedAvatarController>();
    // Compared with this seat's own controller, so a frog that stayed on foot or sat down
    // elsewhere fails, and the message names what it is doing instead.
    EXPECT_EQ(frog->controllerManager()->activeController, viewed) << Controller();
    return viewed;
  }
  /// E (the pad's right button) gets the frog up, and it walks off on its feet.
  void GetUp() {
    if (pad) {
      Press(*pad, Control::Action4);
    } else {
      Press(Key::E);
    }
    RunSeconds(2);
    EXPECT_EQ(Controller(), "walking_controller");
    // Measured once the two seconds of getting up are over, so that only the walk counts towards
    // the half metre.
    const Vec3 from = frog->controllerManager()->GetCorePosition();
    if (pad) {
      pad->PushLeftStick({0, 1});
      RunSeconds(1);
      pad->PushLeftStick({0, 0});
    } else {
      Hold(Key::W, 1);
    }
    EXPECT_GT(Distance(frog->controllerManager()->GetCorePosition(), from), 0.5f) << "and goes where it likes";
  }

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  Ref<zvAvatarCameraController> View() const { return frog->cameraManager()->GetActiveCameraController(); }
  static Ref<SceneObject> Seen() { return Camera::Main()->Owner(); }

  // Empty until SitAt has picked it.
  Ref<zvAvatar> frog;
  std::optional<TestPad> pad;  ///< Plays with this when there is one, and with the keys and the mouse otherwise.
};

// The coin telescope's tube zooms a tenth of magnification for each physics step of the wheel.
TEST_F(Viewers, TheCoinTelescopeZoomsByTheWheelFromOneToForty) {
  const auto seat = SitAt("coin telescope/seat", -0.6f);
  ASSERT_TRUE(seat);
  const auto scope = seat->viewCamera.As<zvZoomTargetAvatarCameraController>();
  ASSERT_EQ(View(), scope) << "the view through the tube";
  EXPECT_FLOAT_EQ(scope->grip()->magnification, 1);
  EXPECT_LT(Distance(Seen()->Position(), scope->Owner()->Position()), 0.01f);
  EXPECT_GT(Dot(Seen()->Forward(), kBack), 0.95f) << "out to sea";
  Picture("viewers_telescope_at_one");

  // The zoom goes by physics steps, which need not match the 40 frames, so the steps are counted:
  // 50 of them would give 1 + 0.1 * 50 = 6. The tolerance of 0.25 leaves room for two steps either
  // way.
  const int steps = Clock::StepCount();
  for (int frame = 0; frame < 40; ++frame) {
    TurnWheel(1);
    RunFrames(1);
  }
  const float zoomed = scope->grip()->magnification;
  EXPECT_NEAR(zoomed, 1 + 0.1f * static_cast<float>(Clock::StepCount() - steps), 0.25f);
  // From 1 to 40 takes 390 steps of 0.1. The bound of 600 frames makes a zoom that sticks fail
  // below rather than loop for ever.
  for (int frame = 0; frame < 600 && scope->grip()->magnification < 40; ++frame) {
    TurnWheel(1);
    RunFrames(1);
  }
  EXPECT_FLOAT_EQ(scope->grip()->magnification, 40);
  RunFrames(2);
  EXPECT_LT(Camera::Main()->fieldOfView, 2) << "the view is forty times narrower";
  Picture("viewers_telescope_at_forty");
  for (int frame = 0; frame < 30; ++frame) {
    TurnWheel(-1);
    RunFrames(1);
  }
  EXPECT_LT(scope->grip()->magnification, 40) << "the wheel down zooms out";
  GetUp();
  EXPECT_NE(View(), scope);
}

TEST_F(Viewers, TheRoofBenchOrbitsTheSquareAlongItsCurveWhileTheMiddleButtonIsHeld) {
  const auto seat = SitAt("roof bench/seat");
  ASSERT_TRUE(seat);
  const auto view = seat->viewCamera.As<zvZoneViewAvatarCameraController>();
  ASSERT_EQ(View(), view);
  const Vec3 square = view->viewTarget->Position();
  RunSeconds(1);
  // Degrees of the camera above the horizontal, seen from the point it circles. At a distance of
  // 60 and 85 degrees it is about 59.8 up and 5.2 out; at 10 and 25 degrees it is about 4.2 up and
  // 9.1 out. Yfactor runs between these two places, from 1 at the far one to 0 at the near one.
  const auto height = [&] {
    const Vec3 out = Seen()->Position() - view->viewPosition;
    return Degrees(std::asin(out.y / Length(out)));
  };
  EXPECT_NEAR(Distance(Seen()->Position(), view->viewPosition), 60, 0.5f);
  EXPECT_NEAR(height(), 85, 0.5f);
  EXPECT_LT(Distance(view->viewPosition, square), 1) << "over the square";
  Picture("viewers_roof_bench_far");

  Input::SetPointerCaptured(true);
  // The same kind of movement without the button comes first, so that the change after it can be
  // put down to the button.
  for (int frame = 0; frame < 60; ++frame) {
    MoveMouseBy({0, 20});
    RunFrames(1);
  }
  EXPECT_FLOAT_EQ(view->Yfactor, 1) << "the mouse alone does not move it";
  MouseDown(Mouse::Middle);
  // The 6 across turns `ang`, while the 20 takes Yfactor down from 1 to 0, where it has to stop
  // exactly.
  for (int frame = 0; frame < 120; ++frame) {
    MoveMouseBy({6, 20});
    RunFrames(1);
  }
  MouseUp(Mouse::Middle);
  RunFrames(2);
  EXPECT_FLOAT_EQ(view->Yfactor, 0);
  EXPECT_NEAR(Distance(Seen()->Position(), view->viewPosition), 10, 0.5f);
  EXPECT_NEAR(height(), 25, 0.5f);
  EXPECT_GT(std::abs(DeltaAngle(view->ang, 0)), 10) << "and it went round";
  Picture("viewers_roof_bench_near");
  Press(Key::V);
  RunFrames(2);
  EXPECT_FLOAT_EQ(view->Yfactor, 1);
  EXPECT_FLOAT_EQ(view->ang, 0);
  GetUp();
  EXPECT_NE(View(), view);
}

// By a pad: the right trigger zooms the telescope in a tenth a physics step, the left one out.
TEST_F(Viewers, ThePadsTriggersZoomTheCoinTelescopeFromOneToFortyAndBack) {
  // The pad must be there before SitAt, which chooses between pad and keys by whether `pad` holds
  // a value.
  pad.emplace();
  const auto seat = SitAt("coin telescope/seat", -0.6f);
  ASSERT_TRUE(seat);
  const auto scope = seat->viewCamera.As<zvZoomTargetAvatarCameraController>();
  ASSERT_EQ(View(), scope) << "the view through the tube";
  EXPECT_FLOAT_EQ(scope->grip()->magnification, 1);

  pad->Down(Control::RightTrigger);
  // Counted from before the first frame with the trigger down, so that no zooming step is missed.
  const int steps = Clock::StepCount();
  RunFrames(40);
  EXPECT_NEAR(scope->grip()->magnification, 1 + 0.1f * static_cast<float>(Clock::StepCount() - steps), 0.25f);
  EXPECT_TRUE(RunUntil([&] { return scope->grip()->magnification >= 40; }, 10));
  // The trigger stays down for ten frames after 40 is reached, so the check shows that the zoom
  // stops there and not just that it arrives. The left trigger is held on past 1 in the same way.
  RunFrames(10);
  pad->Up(Control::RightTrigger);
  EXPECT_FLOAT_EQ(scope->grip()->magnification, 40) << "and no further";
  EXPECT_LT(Camera::Main()->fieldOfView, 2) << "the view is forty times narrower";

  pad->Down(Control::LeftTrigger);
  EXPECT_TRUE(RunUntil([&] { return scope->grip()->magnification <= 1; }, 10)) << "the left trigger zooms out";
  RunFrames(10);
  pad->Up(Control::LeftTrigger);
  EXPECT_FLOAT_EQ(scope->grip()->magnification, 1) << "to one and no less";
  GetUp();
  EXPECT_NE(View(), scope);
}

// By a pad the right stick always orbits the roof bench's view; pressing it sets the view back.
TEST_F(Viewers, ThePadsRightStickOrbitsTheSquareFromTheRoofBenchAndItsPressResetsTheView) {
  pad.emplace();
  const auto seat = SitAt("roof bench/seat");
  ASSERT_TRUE(seat);
  const auto view = seat->viewCamera.As<zvZoneViewAvatarCameraController>();
  ASSERT_EQ(View(), view);
  RunSeconds(1);
  const auto height = [&] {
    const Vec3 out = Seen()->Position() - view->viewPosition;
    return Degrees(std::asin(out.y / Length(out)));
  };
  EXPECT_NEAR(Distance(Seen()->Position(), view->viewPosition), 60, 0.5f);
  EXPECT_NEAR(height(), 85, 0.5f);

  // The full push one way takes Yfactor from 1 to 0 within the four seconds, and the 0.4 across
  // carries the view round meanwhile.
  pad->PushRightStick({0.4f, 1});
  RunSeconds(4);
  pad->PushRightStick({0, 0});
  RunFrames(2);
  EXPECT_FLOAT_EQ(view->Yfactor, 0);
  EXPECT_NEAR(Distance(Seen()->Position(), view->viewPosition), 10, 0.5f);
  EXPECT_NEAR(height(), 25, 0.5f);
  EXPECT_GT(std::abs(DeltaAngle(view->ang, 0)), 10) << "and it went round";
  Picture("viewers_roof_bench_near_by_pad");

  Press(*pad, Control::RightStickButton);
  RunFrames(2);
  EXPECT_FLOAT_EQ(view->Yfactor, 1);
  EXPECT_FLOAT_EQ(view->ang, 0);
  // The numbers are back already; these frames give the camera time to follow them before its
  // distance is measured.
  RunFrames(2);
  EXPECT_NEAR(Distance(Seen()->Position(), view->viewPosition), 60, 0.5f) << "far over the square again";
  GetUp();
  EXPECT_NE(View(), view);
}

TEST_F(Viewers, ThePhotoBoothStartsFromItsAngleAndAFingerTurnsItWithinItsPitch) {
  const auto seat = SitAt("photo booth/stool");
  ASSERT_TRUE(seat);
  const auto view = seat->viewCamera.As<zvUIAvatarCameraController>();
  ASSERT_EQ(View(), view);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(view->input.yaw, 55);
  EXPECT_FLOAT_EQ(view->input.pitch, 15);
  EXPECT_NEAR(Distance(Seen()->Position(), view->avatarTarget->location()), 3.5f, 0.05f);
  Picture("viewers_photo_booth");

  const Vec2 middle(640, 360);
  FingerDown(middle);
  for (int frame = 1; frame <= 40; ++frame) {
    FingerMove(middle + Vec2(frame * 8, frame * 8));
    RunFrames(1);
  }
  // The finger lifts where its last move ended, 40 * 8 = 320 from the middle both ways, so that
  // lifting adds no jump.
  FingerUp(middle + Vec2(320, 320));
  RunFrames(2);
  EXPECT_GT(std::abs(view->input.yaw - 55), 5) << "the drag turned it";
  EXPECT_GE(view->input.pitch, -15);
  EXPECT_LE(view->input.pitch, 15);
  // The pitch starts at 15, one end of its range, so the drag either holds it there or takes it to
  // -15. The absolute value accepts both ends and nothing between.
  EXPECT_FLOAT_EQ(std::abs(view->input.pitch), 15) << "as far as its pitch goes";
  Picture("viewers_photo_booth_turned");
  // Dragged on round either way, it stops where the backdrop would end behind the frog.
  for (const float way : {1.0f, -1.0f}) {
    FingerDown(middle);
    for (int frame = 1; frame <= 60; ++frame) {
      // The finger goes 60 * 10 = 600 sideways from x 640, to 1240 or to 40.
      FingerMove(middle + Vec2(way * frame * 10, 0));
      RunFrames(1);
    }
    FingerUp(middle + Vec2(way * 600, 0));
    RunFrames(2);
    // The yaw carries over between the drags, so the second one has to cross the whole range, from
    // maxYaw to minYaw.
    EXPECT_FLOAT_EQ(view->input.yaw, way > 0 ? view->maxYaw : view->minYaw);
    const Vec3 backdrop = Find("photo booth")->Find("set")->Position();
    const Vec3 front = Find("photo booth")->Forward();
    // The dot product is how far the camera stands in front of the backdrop along the way the
    // booth faces; it would be negative behind it.
    EXPECT_GT(Dot(Seen()->Position() - backdrop, front), 0.5f) << "the view stays before the backdrop";
    Picture(way > 0 ? "viewers_photo_booth_right" : "viewers_photo_booth_left");
  }
  GetUp();
}

}  // namespace
}  // namespace game
