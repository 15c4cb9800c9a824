/*
 * Puts a player behind several special cameras in turn, among them a telescope, a turret, a scope
 * and a view of a place, and checks how each answers the controls. Start does the common work: it
 * creates player and avatar, spawns the requested controller, makes it the scene's active one,
 * activates it and runs two frames. A test then feeds the pad or the mouse, lets time pass, and
 * reads either the controller's own state or the pose of the displayed camera. Rates given per
 * step are tested with RunSteps, the others with frames or seconds.
 */
#include "engine/input/input.h"
#include "game/camera/avatar/avatar_target.h"
#include "game/camera/avatar/scope_avatar_camera_controller.h"
#include "game/camera/avatar/turret_avatar_camera_controller.h"
#include "game/camera/avatar/ui_avatar_camera_controller.h"
#include "game/camera/avatar/zone_view_avatar_camera_controller.h"
#include "game/camera/camera_test.h"
#include "play/stand_in_avatar.h"

namespace game {
namespace {

/// A stand-in avatar at the origin whose player is handed a camera of one kind, made on the player camera's template.
class ViewerCameras : public CameraTest {
 protected:
  // The controller's type name becomes the component's key in the spawned JSON, and `fields` has
  // to be a JSON object with its settings. Joystick bindings are the default because most tests
  // steer with the pad; a test that moves the mouse has to pass keyboard bindings.
  template <class Controller>
  Ref<Controller> Start(std::string_view fields = "{}",
                        std::shared_ptr<zvPlayerActions> actions = zvPlayerActions::CreateWithJoystickBindings()) {
    player = AddPlayer(1);
    player->Actions = std::move(actions);
    avatar = StandInAvatar::Give(player, SceneObject::Create("viewer"));
    const auto camera = Spawn(fmt::format(R"({{"template": "camera/player", "position": [0, 1.5, 0],
        "components": {{"{}": {}}}}})",
                                          Controller::StaticType().name, fields))
                            ->template Get<Controller>();
    avatar->cameras->SetSceneActiveController(nullptr, camera);
    avatar->cameras->ActivateCamera(player);
    RunFrames(2);
    return camera;
  }

  // This is where the picture is taken from, which need not be where the controller's own object
  // stands.
  static Vec3 Seen() { return Display()->Owner()->Position(); }

  Ref<zvPlayer> player;
  Ref<StandInAvatar> avatar;
  TestPad pad;
};

// The zoom is a tenth of magnification a step at full trigger, whatever the frame rate.
TEST_F(ViewerCameras, ATelescopeZoomsByATenthAStepFromOneToForty) {
  const auto telescope = Start<zvZoomTargetAvatarCameraController>();
  EXPECT_FLOAT_EQ(telescope->grip()->magnification, 1) << "it starts unmagnified";
  pad.Set(Control::RightTrigger, 1);
  // Starting from 1, 195 steps of 0.1 give 20.5.
  RunSteps(195);
  EXPECT_NEAR(telescope->grip()->magnification, 20.5f, 0.2f);
  // Another 200 steps would lead to 40.5, just past the limit, so the exact 40 shows that the zoom
  // is held there.
  RunSteps(200);
  EXPECT_FLOAT_EQ(telescope->grip()->magnification, 40) << "and no further";
  // The right trigger is let go first, so that only the zoom out is at work: 100 steps take 10 off
  // 40.
  pad.Set(Control::RightTrigger, 0);
  pad.Set(Control::LeftTrigger, 1);
  RunSteps(100);
  EXPECT_NEAR(telescope->grip()->magnification, 30, 0.2f) << "the other trigger zooms out";
}

TEST_F(ViewerCameras, ATurretSteersItsAimByDegreesAStepSidewaysAndNeverTurnsItself) {
  const auto turret = Start<zvTurretAvatarCameraController>();
  const Quat held = turret->Owner()->Rotation();
  // The aim is taken relative to the turret, so that the angle between `before` and `after` is
  // purely the turn made by the stick.
  const Vec3 before = turret->targetPosition - turret->Owner()->Position();
  pad.PushRightStick({1, 0});
  RunSteps(10);
  pad.PushRightStick({0, 0});
  RunSteps(1);
  const Vec3 after = turret->targetPosition - turret->Owner()->Position();
  // Each step turns it by the look, which is the stick times the player's sensitivity.
  EXPECT_NEAR(std::abs(SignedAngle(before, after, kUp)), 10 * turret->settings.sensitivity, 0.5f);
  EXPECT_NEAR(Length(after), 100, 0.01f) << "the aim stays 100 m out";
  EXPECT_TRUE(NearlyEqual(turret->Owner()->Rotation(), held)) << "its object stays as its mount holds it";
  EXPECT_TRUE(NearlyEqual(turret->input.targetLocation, turret->targetPosition, 0.01f)) << "its target is put there";
}

// Near and low at one end of the curve, far and steep at the other.
TEST_F(ViewerCameras, AZoneViewCouplesDistanceAndHeightAlongItsCurve) {
  // The place is far from the avatar at the origin, so a view that circled the avatar instead
  // would fail.
  const auto place = Spawn(R"({"name": "square", "position": [20, 0, -30]})");
  const auto view = Start<zvZoneViewAvatarCameraController>();
  view->viewTarget = place;
  // The look point is set by hand because it only glides after its target, at about a metre a
  // second. From the origin, 36 m away, it would need over half a minute.
  view->viewPosition = place->Position();
  struct Case {
    float along;
    float distance;
    float height;  ///< Degrees above the place.
  };
  // Distance and height do not run in step. At 0.5 the distance is 35, halfway between 10 and 60,
  // but the height is 45 degrees and not the halfway 55. At 0.1 the distance is still 10 while the
  // height has already gone from 25 to 33.
  for (const Case& c : {Case{1, 60, 85}, Case{0.5f, 35, 45}, Case{0, 10, 25}, Case{0.1f, 10, 33}}) {
    view->Yfactor = c.along;
    RunFrames(2);
    const Vec3 out = Seen() - place->Position();
    EXPECT_NEAR(Length(out), c.distance, 0.05f) << c.along;
    // The arcsine of rise over distance gives the elevation: at 10 m and 25 degrees the camera is
    // about 4.2 m up.
    EXPECT_NEAR(Degrees(std::asin(out.y / Length(out))), c.height, 0.1f) << c.along;
  }
}

TEST_F(ViewerCameras, AZoneViewZoomsInBySticksAndOrbitsAndTheResetTakesItBack) {
  const auto view = Start<zvZoneViewAvatarCameraController>();
  view->viewTarget = Spawn(R"({"name": "square", "position": [0, 0, -30]})");
  pad.PushRightStick({0, 1});
  // The extra 0.05 seconds run past the end of the curve, so the exact zero also shows that the
  // factor stops there.
  RunSeconds(1.05);
  EXPECT_FLOAT_EQ(view->Yfactor, 0) << "a second of full stick runs the whole curve";
  pad.PushRightStick({1, 0});
  RunSeconds(1);
  pad.PushRightStick({0, 0});
  // The sign depends on the direction of turning, so only the size of the shortest angle is
  // compared.
  EXPECT_NEAR(std::abs(DeltaAngle(view->ang, 0)), 60, 2) << "sixty degrees a second about the place";
  Press(pad, Control::RightStickButton);
  RunFrames(2);
  EXPECT_FLOAT_EQ(view->Yfactor, 1);
  EXPECT_FLOAT_EQ(view->ang, 0);
}

TEST_F(ViewerCameras, AZoneViewsLookPointGlidesAfterAPlaceThatMoves) {
  const auto place = Spawn(R"({"name": "square", "position": [0, 0, -30]})");
  const auto view = Start<zvZoneViewAvatarCameraController>();
  view->viewTarget = place;
  view->viewPosition = place->Position();
  RunSeconds(1);
  // The offset from the look point is kept, so that the later check can tell a camera that moves
  // along from one that merely turns.
  const Vec3 seenFrom = Seen() - view->viewPosition;
  place->SetPosition(place->Position() + Vec3(10, 0, 0));
  // Five seconds cover only half of the 10 m that the place moved, so the look point is caught
  // while still on its way.
  RunSeconds(5);
  EXPECT_NEAR(view->viewPosition.x, 5, 0.1f) << "a metre a second";
  EXPECT_TRUE(NearlyEqual(Seen() - view->viewPosition, seenFrom, 0.01f)) << "the orbit keeps its angle and distance";
}

TEST_F(ViewerCameras, TheInterfaceCameraStartsAtItsYawAndPitchAndIgnoresTheSticks) {
  const auto ui = Start<zvUIAvatarCameraController>(R"({"avatarTarget": "./target"})");
  EXPECT_FLOAT_EQ(ui->input.yaw, 55);
  EXPECT_FLOAT_EQ(ui->input.pitch, 15);
  EXPECT_NEAR(Distance(Seen(), ui->avatarTarget->location()), 3.5f, 0.01f);
  pad.PushRightStick({1, 1});
  RunSeconds(1);
  EXPECT_FLOAT_EQ(ui->input.yaw, 55) << "only a finger on the screen turns it";

  ui->useYawLimits = true;
  RunFrames(2);
  EXPECT_FLOAT_EQ(ui->input.yaw, 15) << "with its limits on, the start yaw is held to them";
  ui->useYawLimits = false;
  // A yaw of 100, with the limits off again, gives the activation something to undo.
  ui->input.yaw = 100;
  ui->Activate(nullptr);
  EXPECT_FLOAT_EQ(ui->input.yaw, 55) << "every activation starts afresh";
}

TEST_F(ViewerCameras, AScopeStepsThroughItsMagnificationsAndOffersTheDirectionItLooks) {
  const auto scope =
      Start<zvScopeAvatarCameraController>(R"({"useMagnifications": true, "magnifications": [2, 4, 8]})");
  EXPECT_FALSE(scope->passiveTargeting());
  EXPECT_FLOAT_EQ(scope->grip()->magnification, 2);
  // The first entry, 2, is in use from the start, so the presses lead to 4 and 8 and then wrap
  // round to 2.
  for (const float step : {4.0f, 8.0f, 2.0f}) {
    Press(pad, Control::DPadUp);
    EXPECT_FLOAT_EQ(scope->grip()->magnification, step);
  }

  const float yaw = scope->input.yaw;
  pad.PushRightStick({1, 0});
  RunSeconds(1);
  pad.PushRightStick({0, 0});
  EXPECT_NEAR(scope->input.yaw - yaw, 10 * scope->settings.sensitivity, 0.3f) << "ten degrees a second a unit";
  // The offered vector is the negative of the forward axis built from pitch and yaw, so code that
  // uses it must allow for the reversed sign.
  EXPECT_TRUE(NearlyEqual(scope->camForward(), -(FromEuler(scope->input.pitch, scope->input.yaw, 0) * kForward)));
  EXPECT_FALSE(NearlyEqual(scope->camForward(), scope->Owner()->Forward(), 0.01f)) << "not its object's axis";
}

// Turning the mouse one way only is looking all the same: the view holds until a second after it stops.
TEST_F(ViewerCameras, TheExamineViewTurnsAsFarAsItMayWhileEitherAxisLooksAndSpringsBack) {
  const auto anchor = Spawn(R"({"name": "before the face", "position": [0, 1.6, 0.3]})");
  const auto examine = Start<zvExamineAvatarCameraController>("{}", zvPlayerActions::CreateWithKeyboardBindings());
  examine->zoomTarget = anchor;
  Input::SetPointerCaptured(true);
  // The mouse moves along one axis only, for long enough to reach the limit of 30 degrees and then
  // keep pushing against it.
  for (int frame = 0; frame < 150; ++frame) {
    MoveMouseBy({4, 0});
    RunFrames(1);
  }
  const float turned = SignedAngle(anchor->Forward(), Display()->Owner()->Forward(), kUp);
  EXPECT_NEAR(std::abs(turned), 30, 1) << "as far as it may, and held there";
  EXPECT_TRUE(NearlyEqual(Seen(), anchor->Position(), 0.01f)) << "from the anchor";
  // At 0.8 seconds the one-second hold is not over yet. The next 2.5 bring the total to 3.3, which
  // leaves about 2.3 seconds for the way back.
  RunSeconds(0.8);
  EXPECT_NEAR(std::abs(SignedAngle(anchor->Forward(), Display()->Owner()->Forward(), kUp)), 30, 1) << "not yet";
  RunSeconds(2.5);
  EXPECT_NEAR(SignedAngle(anchor->Forward(), Display()->Owner()->Forward(), kUp), 0, 1) << "back to the middle";
  EXPECT_FLOAT_EQ(examine->maxYaw, 30);
}

}  // namespace
}  // namespace game
