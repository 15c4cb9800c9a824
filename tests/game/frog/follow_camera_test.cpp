/*
 * Tests the camera that orbits a player's frog: where it stands, how walls and floors bring it in,
 * when it swings by itself and what it looks at after a fall or a death. The fixture floats a frog
 * over empty space, so that geometry affects the camera only where a test adds it. Tests set the
 * view angles directly or move a TestPad's sticks, let frames run, and then measure the camera
 * against the focus object with Bearing and Reach. The later cases cover how the camera is filed
 * for its player, the target that moves the focus, and the delayed trigger of an animated camera.
 */
#include "game/frog/camera/follow_camera.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_manager.h"
#include "game/camera/player_camera_component.h"
#include "game/frog/camera/camera_focus_target.h"
#include "game/frog/character/frog_controller.h"
#include "game/frog/frog_test.h"
#include "support/input_events.h"

namespace game {
namespace {

/// A frog in a room of its own, and the camera that follows it.
class FrogFollowCamera : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    player = AddPlayer(1);
    frog = AddFrog(player);
    // No floor here: the walking body floats where it is put, so that only the camera moves.
    frog->character()->Owner()->Get<RigidBody>()->useGravity = false;
    frog->ragdollController()->allowRagdoll = false;  // Nor does it topple, so high above nothing.
    camera = frog->followCamera();
    // A fatal failure in SetUp keeps the test body from running, so the tests use the camera and
    // the focus without checking them again.
    ASSERT_TRUE(camera);
    focus = camera->lookAtTransform;
    ASSERT_TRUE(focus);
    RunFrames(1);  // The camera takes its start angles.
  }

  /// The compass bearing from the focus to the camera, degrees in -180..180.
  float Bearing() const {
    // Height plays no part in the bearing. With x as the first argument, 0 degrees lies along +z
    // and 90 along +x: an offset of (1, 0, 0) gives 90, and (0, 0, -1) gives 180.
    const Vec3 out = camera->Owner()->Position() - focus->Position();
    return Degrees(std::atan2(out.x, out.z));
  }
  float Reach() const { return Distance(camera->Owner()->Position(), focus->Position()); }

  // The position is the centre and the size the full edge lengths, so a box 0.2 thick at z 4 has
  // its near face at 3.9.
  void AddBox(const Vec3& position, const Vec3& size, std::string_view layer) {
    Spawn(fmt::format(R"({{"layer": "{}", "position": [{}, {}, {}], "components": {{"BoxCollider": {{"size": [{}, {},
        {}]}}}}}})",
                      layer, position.x, position.y, position.z, size.x, size.y, size.z));
  }

  Ref<zvPlayer> player;
  Ref<zvFrogData> frog;
  Ref<zvFollowCamera> camera;
  Ref<SceneObject> focus;
};

TEST_F(FrogFollowCamera, OrbitsTheFocusAtHeadHeightFromItsStartBearingAndFollowsTheFrog) {
  RunFrames(3);
  EXPECT_NEAR(focus->Position().y, frog->character()->Owner()->Position().y + 1.6f, 0.01f);
  // Well above the ground the camera keeps sin 100 degrees of its distance.
  const float far = 9 * std::sin(Radians(100));
  EXPECT_NEAR(Bearing(), 55, 0.5f);
  EXPECT_NEAR(Reach(), far, 0.02f);
  EXPECT_GT(Dot(camera->Owner()->Forward(), Normalized(focus->Position() - camera->Owner()->Position())), 0.999f);

  // The frog moves and both angles change at once; the camera must settle at the same distance
  // within two frames, without trailing behind.
  frog->Owner()->SetPosition({6, 0, -3});
  camera->SetViewUpRot(-90);
  camera->SetViewXRot(-20);  // Raised.
  RunFrames(2);
  EXPECT_NEAR(Bearing(), -90, 0.5f);
  EXPECT_NEAR(Reach(), far, 0.02f);
  // Raised by 20 degrees at a distance of about 8.86, the camera stands 8.86 * sin 20, or about
  // 3.03, above the focus, just over the bound.
  EXPECT_GT(camera->Owner()->Position().y, focus->Position().y + 3);
}

TEST_F(FrogFollowCamera, ComesInAtAWallAndNearTheGroundButNeverThrough) {
  // Bearing 0 and a level view send the camera straight along +z toward the wall, so its z offset
  // from the focus is its whole distance.
  camera->SetViewUpRot(0);
  camera->SetViewXRot(0);
  AddBox({0, 1.6f, 4}, {20, 20, 0.2f}, "Building");
  RunFrames(3);
  const float z = camera->Owner()->Position().z - focus->Position().z;
  EXPECT_LT(z, 3.9f) << "through the wall";
  EXPECT_GT(z, 3.0f) << "much nearer than the wall";

  // A camera that would stand 0.2 above a floor comes in to sin 10 degrees of its distance.
  camera->SetViewUpRot(180);
  // A positive angle lowers the camera. At the full distance of 9 this one drops it by 1.4, from
  // the focus height of 1.6 to 0.2 above the floor, whose top is at 0.
  camera->SetViewXRot(Degrees(std::asin(1.4f / 9)));
  AddBox({0, -0.1f, 0}, {60, 0.2f, 60}, "Terrain");
  RunFrames(2);
  EXPECT_NEAR(Reach(), 9 * std::sin(Radians(10)), 0.05f);
  EXPECT_GT(camera->Owner()->Position().y, 0.4f);
}

TEST_F(FrogFollowCamera, SwingsAfterTheRunningFrogASecondAfterTheLastLookButNotWhenItRunsAtTheCamera) {
  TestPad pad;
  RunFrames(2);
  pad.PushLeftStick({0, -1});  // Straight at the camera.
  // Longer than the one-second wait, so that a swing would have had time to show.
  RunSeconds(2);
  EXPECT_NEAR(Bearing(), 55, 1) << "running at the camera swung it";

  pad.PushLeftStick({0.7f, 0.7f});  // Ahead and to the right of the view.
  pad.PushRightStick({1, 0});
  RunSeconds(0.3);
  pad.PushRightStick({0, 0});
  RunFrames(1);
  const float looked = Bearing();
  // Together with the one frame above, this stays inside the second that has to pass after the
  // right stick is released.
  RunSeconds(0.8);
  EXPECT_NEAR(Bearing(), looked, 1) << "swung within a second of looking";
  RunSeconds(1.5);
  // DeltaAngle keeps the comparison right if the bearing passes 180 and wraps to -180. The
  // positive sign also checks the side: the frog runs to the right of the view.
  EXPECT_GT(DeltaAngle(looked, Bearing()), 20) << "did not swing toward the running direction";
}

TEST_F(FrogFollowCamera, StrafingTakesAShoulderAtTheCloseViewAndFocusSwapsIt) {
  TestPad pad;
  camera->SetViewXRot(-20);  // High enough that the ground below does not bring it in.
  RunFrames(2);
  pad.Down(Control::LeftBumper);
  RunSeconds(0.6);  // The shoulder is reached at 3 m/s.
  const Vec3 right = camera->Owner()->Right();
  // Right() has length 1, so the tracked point lies one metre beside the focus. Covering that at 3
  // m/s takes about 0.33 s of the 0.6 s allowed.
  EXPECT_NEAR(Distance(camera->trackPosition, focus->Position() + right), 0, 0.01f);
  EXPECT_NEAR(Distance(camera->Owner()->Position(), camera->trackPosition), 2.7f * std::sin(Radians(100)), 0.02f);

  pad.Down(Control::RightStickButton);
  RunSteps(2);
  pad.Up(Control::RightStickButton);
  // Changing shoulders covers two metres, from one side to the other, which takes about 0.67 s at
  // the same speed.
  RunSeconds(1);
  EXPECT_FALSE(camera->useRightShoulder);
  EXPECT_NEAR(Distance(camera->trackPosition, focus->Position() - camera->Owner()->Right()), 0, 0.01f);
  pad.Up(Control::LeftBumper);
  RunSeconds(0.6);
  EXPECT_NEAR(Distance(camera->trackPosition, focus->Position()), 0, 0.01f);
}

TEST_F(FrogFollowCamera, IsFiledForItsPlayerAndAfterDeathStaysTurnedToTheHead) {
  RunFrames(3);
  const auto component = camera->Get<zvPlayerCameraComponent>();
  ASSERT_TRUE(component);
  EXPECT_EQ(zvCameraManager::GetCameraComponentToPlayer(player), component);
  EXPECT_EQ(zvCameraManager::Instance()->dominantCameraType, zvCameraType::PLAYER);
  EXPECT_TRUE(component->GetCurrentGrip()->displayActive) << "the player sees nothing";

  // A second pad's frog splits the screen.
  const auto second = AddFrog(AddPlayer(2));
  RunFrames(3);
  EXPECT_TRUE(second->followCamera()->Get<zvCameraGrip>()->displayActive);
  EXPECT_TRUE(component->GetCurrentGrip()->displayActive);
  EXPECT_EQ(zvCameraManager::ActivePlayerCameraCount(), 2);

  frog->KillFrog(false);
  RunFrames(1);
  const Vec3 stayed = camera->Owner()->Position();
  const auto head = frog->ragdollController()->headLimb->Owner();
  // The head is moved by hand so that the two reactions can be told apart: the position must stay
  // exactly equal, while the direction must follow.
  head->SetPosition(stayed + Vec3(5, -1, 2));
  RunFrames(2);
  EXPECT_EQ(camera->Owner()->Position(), stayed);
  EXPECT_GT(Dot(camera->Owner()->Forward(), Normalized(head->Position() - stayed)), 0.999f);
}

TEST_F(FrogFollowCamera, FocusGlidesOntoTheHeadOfAFallenFrogAndStaysAboveAnOverride) {
  const auto target = focus->Get<zvCameraFocusTarget>();
  ASSERT_TRUE(target);
  RunFrames(2);
  const auto head = frog->ragdollController()->headLimb->Owner();
  head->SetPosition(frog->Owner()->Position() + Vec3(2, 0.3f, 0));
  // The state is set directly, without knocking the frog over, so the head's offset is the one
  // chosen above.
  frog->ragdollController()->ragdollState = zvCharacterV2::RAGDOLL_STATE::RAGDOLL;
  RunSeconds(0.1);
  EXPECT_GT(Distance(focus->Position(), head->Position()), 0.3f) << "jumped at once";
  RunSeconds(0.45);
  // After 0.55 s in all the glide has ended, and lookAtHead is back at 0.
  EXPECT_NEAR(Distance(focus->Position(), head->Position()), 0, 0.01f);
  EXPECT_EQ(target->lookAtHead, 0);

  const auto over = SceneObject::Create("over");
  over->SetPosition({3, 2, 1});
  target->SetOverride(over);
  RunFrames(2);
  // The focus sits 0.6 above the override: height 2 becomes 2.6. Both taking the override and
  // leaving it are done within two frames, without the slow glide seen above.
  EXPECT_NEAR(Distance(focus->Position(), Vec3(3, 2.6f, 1)), 0, 0.001f);
  target->RemoveOverride();
  RunFrames(2);
  EXPECT_NEAR(Distance(focus->Position(), head->Position()), 0, 0.01f);
}

TEST_F(FrogFollowCamera, AnimatedCameraIsReadyAfterItsDelayUnlessResetMeanwhile) {
  const auto rig = Spawn(R"({"components": {"Animator": {"machine": {"parameters": [{"name": "ready", "kind": "Bool"}],
      "layers": [{"states": [{"name": "Still"}]}]}}, "zvActivateAnimatedCamera": {"delay": 0.5}}})");
  const auto trigger = rig->Get<zvActivateAnimatedCamera>();
  trigger->GetReady();
  RunSeconds(0.6);
  EXPECT_TRUE(rig->Get<Animator>()->GetBool("ready"));
  EXPECT_FALSE(trigger->isWaiting);

  trigger->Reset();
  trigger->GetReady();
  // 0.2 s falls inside the delay of 0.5 s, so the reset arrives while the trigger is still
  // waiting. The 0.5 s after it run past the moment the delay would have ended, so a wait that was
  // not cancelled would set "ready" again.
  RunSeconds(0.2);
  trigger->Reset();
  RunSeconds(0.5);
  EXPECT_FALSE(rig->Get<Animator>()->GetBool("ready"));
}

}  // namespace
}  // namespace game
