#include "engine/input/input.h"
#include "game/camera/avatar/follow_vehicle_avatar_camera_controller.h"
#include "game/camera/camera_test.h"
#include "play/stand_in_avatar.h"

namespace game {
namespace {

/// A seated avatar at the origin, seen through a vehicle camera whose inside view sits on an anchor in front of it.
class VehicleCamera : public CameraTest {
 protected:
  void Start(std::shared_ptr<zvPlayerActions> actions) {
    const auto player = AddPlayer(1);
    player->Actions = std::move(actions);
    avatar = StandInAvatar::Give(player, SceneObject::Create("driver"));
    anchor = Spawn(R"({"name": "inside", "position": [0, 1.2, 0.3]})");
    camera = Spawn(R"({"template": "camera/vehicle"})")->Get<zvFollowVehicleAvatarCameraController>();
    camera->zoomTarget = anchor;
    avatar->cameras->SetSceneActiveController(nullptr, camera);
    avatar->cameras->ActivateCamera(player);
    RunSeconds(1);
  }

  float InsideYaw() const { return SignedAngle(anchor->Forward(), Display()->Owner()->Forward(), kUp); }
  Vec3 Offset() const { return Display()->Owner()->Position() - avatar->chest->Position(); }

  Ref<StandInAvatar> avatar;
  Ref<SceneObject> anchor;
  Ref<zvFollowVehicleAvatarCameraController> camera;
};

TEST_F(VehicleCamera, ChasesFromBehindThenSwitchesInsideAndBack) {
  Start(zvPlayerActions::CreateWithKeyboardBindings());
  EXPECT_NEAR(Length(Offset() - Vec3(0, 0, 0)), 7.5f, 1.6f);
  EXPECT_LT(Offset().z, -5);
  Press(Key::V);
  RunFrames(2);
  EXPECT_TRUE(NearlyEqual(Display()->Owner()->Position(), anchor->Position(), 0.01f));
  EXPECT_NEAR(camera->grip()->fieldOfView(), 70, 0.01f);
  Press(Key::V);
  RunFrames(2);
  EXPECT_LT(Offset().z, -5);
  EXPECT_NEAR(camera->grip()->fieldOfView(), 55, 0.01f);
}

// Turning the mouse sideways alone is looking: the view must not spring back while it goes on.
TEST_F(VehicleCamera, InsideViewHoldsWhileEitherAxisLooksAndSpringsBackAfter) {
  Start(zvPlayerActions::CreateWithKeyboardBindings());
  Press(Key::V);
  Input::SetPointerCaptured(true);  // as it is while a keyboard player drives
  for (int frame = 0; frame < 150; ++frame) {
    MoveMouseBy({4, 0});
    RunFrames(1);
  }
  EXPECT_NEAR(std::abs(InsideYaw()), 60, 2) << "it turned as far as it may, and stayed there";
  RunSeconds(3);
  EXPECT_NEAR(InsideYaw(), 0, 1);
}

TEST_F(VehicleCamera, APadTurnsTheInsideViewByTheStickAlone) {
  TestPad pad;
  Start(zvPlayerActions::CreateWithJoystickBindings());
  Press(pad, Control::DPadLeft);
  pad.PushRightStick({1, 0});
  RunSeconds(2);
  EXPECT_NEAR(std::abs(InsideYaw()), 60, 1);
  pad.PushRightStick({0, 0});
  RunSeconds(2);
  EXPECT_NEAR(InsideYaw(), 0, 1);
}

}  // namespace
}  // namespace game
