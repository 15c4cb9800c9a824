/*
 * Drives a follow camera with simulated pad input and judges it by the pose of the displayed
 * camera, measured from the avatar's chest. The fixture lays the ground, plugs in the pad and
 * gives the player an avatar, then runs one second so that the view has settled before a test
 * reads it. Each test makes a change, such as a stick push, a wall or a new view name, lets frames
 * pass, and then reads distance, yaw or height.
 */
#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/camera/camera_test.h"
#include "game/props/avatar_targeting_system.h"
#include "play/stand_in_avatar.h"

namespace game {
namespace {

constexpr float kViewDistance = 4.5f;

/// An avatar on level ground at the origin, facing +z, with the default camera behind it.
class FollowCamera : public CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    // The block is 2 thick and centred at y = -1, so its top lies at y = 0, level with the
    // avatar's origin.
    AddBlock("Terrain", {0, -1, 0}, {200, 2, 200});
    pad.emplace();
    avatar = StandInAvatar::Give(AddPlayer(1), SceneObject::Create("frog"));
    RunSeconds(1);
  }
  void TearDown() override { pad.reset(); }

  Ref<SceneObject> AddBlock(std::string_view layer, const Vec3& center, const Vec3& size) {
    const auto block = Spawn(fmt::format(R"({{"layer": "{}", "components": {{"BoxCollider": {{}}}}}})", layer));
    block->SetLocalScale(size);
    block->SetPosition(center);
    return block;
  }
  void Look(Vec2 stick, double seconds) {
    pad->PushRightStick(stick);
    RunSeconds(seconds);
    pad->PushRightStick({0, 0});
    RunFrames(3);
  }

  /// From the avatar's chest to where the picture is taken.
  Vec3 Offset() const { return Display()->Owner()->Position() - avatar->chest->Position(); }
  float Yaw() const { return Display()->Owner()->Euler().y; }
  // The offset runs from chest to camera, so its negative is the direction back to the chest.
  bool LooksAtAvatar() const { return Angle(Display()->Owner()->Forward(), -Offset()) < 3; }

  std::optional<TestPad> pad;
  Ref<StandInAvatar> avatar;
};

TEST_F(FollowCamera, OrbitsByTheStickWithinItsLimitsAndStaysAboveGround) {
  EXPECT_LT(Offset().z, -4);
  EXPECT_GT(Offset().y, 1);
  Look({1, 0}, 0.5);
  // Half a second of full stick at an average of 165 degrees a second gives 82.5.
  EXPECT_NEAR(Yaw(), 82.5f, 6);
  EXPECT_NEAR(Length(Offset()), kViewDistance, 0.01f);
  EXPECT_TRUE(LooksAtAvatar());

  Look({0, -1}, 2);
  EXPECT_NEAR(Display()->Owner()->Euler().x, 65, 0.1f) << "pushing down looks down";
  // Looking up swings the camera down towards the ground, so it has to come closer, from 4.5 to
  // under 2, to stay above it.
  Look({0, 1}, 2);
  EXPECT_GT(Display()->Owner()->Position().y, 0.2f);
  EXPECT_LT(Length(Offset()), 2);
}

TEST_F(FollowCamera, PullsInAtWallsCeilingsAndCarsButNotAtSmallLooseThings) {
  for (const auto& [layer, blocks] : {std::pair{"Building", true},
                                      {"RestrictCameraOnly", true},
                                      {"MovableLarge", true},
                                      {"BuildingNoCamera", false},
                                      {"MovableSmall", false}}) {
    SCOPED_TRACE(layer);
    // The wall spans z from -3.5 to -2.5, so a camera that it stops ends up nearer than -2.3,
    // while one that ignores it stays about 4 back.
    const auto wall = AddBlock(layer, {0, 5, -3}, {20, 10, 1});
    RunFrames(3);
    EXPECT_EQ(Offset().z > -2.3f, blocks);
    EXPECT_LT(Offset().z, -1.5f);
    EXPECT_TRUE(LooksAtAvatar());
    // The wall goes before the next layer's turn, which also shows that the full distance returns
    // once nothing is in the way.
    Destroy(wall);
    RunFrames(3);
    EXPECT_NEAR(Length(Offset()), kViewDistance, 0.01f);
  }
  AddBlock("Building", {0, 3.5f, 0}, {20, 1, 20});
  RunFrames(3);
  EXPECT_NEAR(Length(Offset()), 2, 0.05f);
}

TEST_F(FollowCamera, NeverEntersAWallThatTheAvatarStandsBeside) {
  // The wall's near face is at z = -0.5, and the check runs in each frame because a breach could
  // last for only part of the orbit.
  AddBlock("Building", {0, 5, -1}, {20, 10, 1});
  pad->PushRightStick({0.6f, 0});
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames(1);
    ASSERT_GT(Offset().z, -0.5f) << "at a yaw of " << Yaw();
  }
}

TEST_F(FollowCamera, SwingsBehindWhileMovingOrOnFocus) {
  Look({1, 0}, 0.5);
  const float turned = Yaw();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Yaw(), turned);
  Hold(*pad, Control::LeftStickUp, 4);
  EXPECT_LT(Yaw(), 5);

  Look({1, 0}, 1);
  Hold(*pad, Control::RightStickButton, 1);
  // DeltaAngle measures the short way round, so a yaw of 359.95 counts as 0.05 from zero.
  EXPECT_NEAR(DeltaAngle(Yaw(), 0), 0, 0.1f);
}

TEST_F(FollowCamera, StrafesOverEitherShoulderAndCyclesItsViews) {
  pad->Down(Control::LeftBumper);
  RunSeconds(0.5);
  EXPECT_NEAR(Offset().x, 0.8f, 0.01f);
  Press(*pad, Control::RightStickButton);
  EXPECT_NEAR(Offset().x, -0.8f, 0.15f);
  pad->Up(Control::LeftBumper);

  // The list begins at 7.5 because the 4.5 view is already in use, and the third press comes back
  // to it.
  for (const float distance : {7.5f, 3.0f, kViewDistance}) {
    Press(*pad, Control::DPadLeft);
    RunSeconds(0.5);
    EXPECT_NEAR(Length(Offset()), distance, 0.05f);
  }
}

TEST_F(FollowCamera, KeepsItsViewThroughASwitchAndGlidesToANewTarget) {
  Look({1, 0}, 0.5);
  const float turned = Yaw();
  avatar->UseCamera("follow_avatar_ragdoll");
  RunFrames(1);
  EXPECT_TRUE(Display()->RenderingEnabled());
  RunSeconds(1);
  EXPECT_NEAR(Yaw(), turned, 0.1f);
  EXPECT_NEAR(Length(Offset()), 5.5f, 0.01f);

  const float height = Display()->Owner()->Position().y;
  avatar->chest = Spawn(R"({"position": [0, 4, 0]})");
  RunSeconds(1.0 / 6);
  EXPECT_NEAR(Display()->Owner()->Position().y - height, 1.5f, 0.4f);

  avatar->UseCamera("no such camera");
  RunSeconds(1);
  EXPECT_NEAR(Length(Offset()), kViewDistance, 0.01f);
}

TEST_F(FollowCamera, TurnsToTheTargetThatItIsHanded) {
  zvAvatarTargetingSystem targeting;
  targeting.SetTargetPosition({500, -100, 0});
  avatar->cameras->activeCameraController->UpdateFromTargetSystem(targeting);
  RunFrames(1);
  // The target's position serves as a direction from the origin. At about 510 away, the camera's
  // own 4.5 shifts the true direction by only half a degree.
  EXPECT_LT(Angle(Display()->Owner()->Forward(), targeting.targetPosition()), 2);
}

TEST_F(FollowCamera, AZoneTakesTheViewAndGivesItBack) {
  // The view sits 9 above a parent at y = -1, hence the expected height of 8. The avatar enters 1
  // from the zone's centre, and the origin is well outside its radius of 5.
  Spawn(R"({"position": [20, -1, 0],
      "components": {"zvCameraOverrideZone": {"cameraController": "./view", "zones": [{"radius": 5, "pTransform": "."}]}},
      "children": [{"name": "view", "template": "camera/fixed", "position": [0, 9, 0]}]})");
  avatar->Owner()->SetPosition({20, 0, 0});
  RunFrames(2);
  zvCameraManager::SetDirty();
  RunFrames(2);
  EXPECT_TRUE(Display()->RenderingEnabled());
  EXPECT_TRUE(NearlyEqual(Display()->Owner()->Position(), {20, 8, 0}, 0.001f));

  avatar->Owner()->SetPosition(kZero);
  RunFrames(2);
  EXPECT_TRUE(Display()->RenderingEnabled());
  EXPECT_NEAR(Length(Offset()), kViewDistance, 0.01f);
}

}  // namespace
}  // namespace game
