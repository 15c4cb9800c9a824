/*
 * Checks which cameras the manager puts on the screen and what each display then shows. Camera
 * components compete for display slots by player, priority and kind; a display takes position and
 * field of view from the grip of the winner, blending or cutting to it. Most changes are followed
 * by a frame, in which the manager and its displays catch up, and one test covers a handover that
 * must count before that. The rest covers draw distances, extra range cameras, browsing and the
 * gimbal.
 */
#include "engine/render/quality.h"
#include "game/avatar/selection/viewable_avatar_plinth.h"
#include "game/camera/avatar/select_avatar_camera_controller.h"
#include "game/camera/camera_range_settings.h"
#include "game/camera/camera_render_profile.h"
#include "game/camera/camera_test.h"
#include "game/camera/gimbal_controller.h"
#include "game/camera/player_camera_component.h"

namespace game {
namespace {

class Cameras : public CameraTest {
 protected:
  Ref<zvCameraComponent> AddSceneCamera() { return Spawn(R"({"template": "camera/scene"})")->Get<zvCameraComponent>(); }

  // Setting inSelection is part of making the camera count: the first test clears it again and the
  // camera goes inactive.
  Ref<zvCameraComponent> AddCameraFor(const Ref<zvPlayer>& player) {
    const auto camera = Spawn(R"({"template": "camera/player"})")->Get<zvCameraComponent>();
    player->inSelection = true;
    camera->SetPlayer(player);
    return camera;
  }
};

TEST_F(Cameras, ASceneCameraGivesWayToAPlayersAndComesBack) {
  const auto background = zvCameraManager::Instance()->defaultBackground();
  EXPECT_TRUE(background->IsEnabled());
  // With no camera component there is nothing to measure to, so the distance is infinite and the
  // background camera draws alone.
  EXPECT_EQ(zvCameraManager::GetNearestCameraDistance(kZero), kInfinity);

  const auto scene = AddSceneCamera();
  scene->Owner()->SetPosition({3, 12, 4});
  RunFrames(1);
  EXPECT_FALSE(background->IsEnabled());
  // From 3, 12, 4 the full distance is the root of 9 + 144 + 16, which is 13. The bird's eye value
  // leaves out the height and stays squared: 9 + 16 = 25.
  EXPECT_FLOAT_EQ(zvCameraManager::GetNearestCameraDistance(kZero), 13);
  EXPECT_FLOAT_EQ(zvCameraManager::GetBirdsEyeCameraDistanceSqrt(kZero), 25);

  const auto player = AddPlayer(1);
  const auto own = AddCameraFor(player);
  RunFrames(1);
  EXPECT_EQ(zvCameraManager::GetActiveCameraComponents(), zvCameraManager::Cameras{own});

  player->inSelection = false;
  // The flag is changed on the player and not on the camera, so the manager is told to choose
  // again in the next frame.
  zvCameraManager::SetDirty();
  RunFrames(1);
  EXPECT_FALSE(own->IsActive());
  EXPECT_EQ(zvCameraManager::GetAvailableCameraComponentToPlayer(player), scene);

  Destroy(scene->Owner());
  RunFrames(1);
  EXPECT_EQ(Camera::All(), List<Ref<Camera>>{background});
}

TEST_F(Cameras, OneThatTakesOverInTheMiddleOfAFrameIsSeenBeforeItsFirstPicture) {
  const auto player = AddPlayer(1);
  const auto walking = AddCameraFor(player);
  // The two cameras stand 10 and 20 from the origin, so the nearest distance tells which of them
  // counts.
  walking->Owner()->SetPosition({0, 0, 10});
  const auto limp = AddCameraFor(player);
  limp->Owner()->SetPosition({0, 0, 20});
  RunFrames(1);
  limp->DeactivateCamera();
  RunFrames(1);
  ASSERT_EQ(zvCameraManager::GetActiveCameraComponents(), zvCameraManager::Cameras{walking});

  // As the frog goes limp in a physics step, one camera hands over to the other.
  walking->DeactivateCamera();
  limp->ActivateCamera();
  // No frame has run since the handover, yet the list already has to name the new camera; with an
  // empty or old list, distances asked for now would be wrong.
  EXPECT_EQ(zvCameraManager::GetActiveCameraComponents(), zvCameraManager::Cameras{limp})
      << "a sound played now is heard";
  EXPECT_FLOAT_EQ(zvCameraManager::GetNearestCameraDistance(kZero), 20);
  RunFrames(1);
  EXPECT_EQ(zvCameraManager::GetActiveCameraComponents(), zvCameraManager::Cameras{limp});
}

TEST_F(Cameras, APlayersHighestPriorityWinsAndAnArenaLiesUnderThePlayers) {
  const auto player = AddPlayer(1);
  AddCameraFor(player);
  const auto scope = AddCameraFor(player);
  scope->priority = 10;
  for (const int identity : {2, 3, 4}) AddCameraFor(AddPlayer(identity));
  RunFrames(1);
  // Player 1 has two cameras but gets one slot, and the priority of 10 decides which grip fills
  // it.
  EXPECT_EQ(Display(0)->GetGrip(), scope->GetCurrentGrip());
  // Four players share the screen in quarters, and slot 3 has the one at x 0.5 and y 0.
  EXPECT_EQ(Display(3)->GetCamera()->viewport, (Rect{0.5f, 0, 0.5f, 0.5f}));

  const auto arena = Spawn(R"({"components": {"zvCameraGrip": {},
      "zvArenaCameraComponent": {"cameraType": "ARENA", "ActivateOnStart": true}}})");
  RunFrames(1);
  // The arena takes slot 0 and the players move up by one, which needs a fifth display. Their
  // pictures shrink to 0.2 of the width and half the height.
  EXPECT_EQ(Display(0)->GetGrip()->Owner(), arena);
  EXPECT_EQ(Display(3)->GetCamera()->viewport, (Rect{0.6f, 0.5f, 0.2f, 0.5f}));
  // A greater depth is drawn later, so the players' pictures lie on top of the arena's.
  EXPECT_GT(Display(4)->GetCamera()->depth, Display(0)->GetCamera()->depth);

  arena->SetActive(false);
  RunFrames(1);
  // Without the arena the four players fit in slots 0 to 3 again, and the fifth display has to
  // stop drawing.
  EXPECT_FALSE(Display(4)->RenderingEnabled());
}

TEST_F(Cameras, ADisplayBlendsToANearGripAndCutsToAFarOne) {
  // The scene camera gives the display a place to start from, the origin, so there is something to
  // blend from.
  AddSceneCamera();
  RunFrames(1);
  const auto player = AddPlayer(1);
  const auto near = AddCameraFor(player);
  near->Owner()->SetPosition({2, 0, 0});
  RunSeconds(0.1);
  // After a tenth of a second the display is on its way but not yet halfway to 2; after another
  // second it has arrived.
  EXPECT_GT(Display()->Owner()->Position().x, 0);
  EXPECT_LT(Display()->Owner()->Position().x, 1);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Display()->Owner()->Position().x, 2);

  const auto far = AddCameraFor(player);
  far->priority = 1;
  far->Owner()->SetPosition({30, 0, 0});
  const auto grip = far->GetCurrentGrip();
  grip->fov = 50;
  grip->magnification = 4;
  RunFrames(1);
  // A grip 28 away is reached within a single frame, with no blend.
  EXPECT_FLOAT_EQ(Display()->Owner()->Position().x, 30);
  // Magnification divides the tangent of the half angle and not the angle: tan 25 is 0.466, a
  // quarter of it is 0.117, and twice its arctangent is 13.3 degrees. Dividing 50 by 4 would give
  // 12.5.
  EXPECT_NEAR(Display()->GetCamera()->fieldOfView, 13.3f, 0.05f);
  EXPECT_TRUE(grip->OnScreen({30, 0, 5}));
  EXPECT_FALSE(grip->OnScreen({30, 0, -5})) << "behind the camera";
}

TEST_F(Cameras, ABrowsingPlayerSeesThePlinthFromItsViewpoint) {
  const auto plinth = Spawn(R"({"position": [10, 1, 0], "rotation": [0, 90, 0], "components": {
      "zvViewableAvatarPlinth": {"cameraData": {"cameraTarget": ".", "viewDist": 4, "targetFOV": 40}}}})");
  const auto camera = Spawn(R"({"template": "camera/select"})")->Get<zvSelectAvatarCameraController>();
  const auto player = AddPlayer(1);
  player->inSelection = true;
  camera->SetPlayer(player);
  camera->SetPlinth(plinth->Get<zvViewableAvatarPlinth>());
  RunSeconds(1.5);
  // The plinth is turned by 90 degrees and so faces along x. The camera stands viewDist behind the
  // target on that line, at 10 - 4 = 6, and at the same height.
  EXPECT_TRUE(NearlyEqual(Display()->Owner()->Position(), {6, 1, 0}, 0.001f));
  EXPECT_FLOAT_EQ(Display()->GetCamera()->fieldOfView, 40);
}

TEST_F(Cameras, TheProfileReachesEveryVisibleLayerAtEveryQuality) {
  AddSceneCamera();
  const LayerMask unseen = LayerMask::Named({"UI", "RestrictCameraOnly", "Flesh"});  // Flesh is never drawn.
  // Starting at infinity lets the first level pass; after that each level must draw buildings less
  // far than the one before.
  float buildings = kInfinity;
  for (int level = 0; level < static_cast<int>(Quality::Levels().size()); ++level) {
    Quality::SetLevel(level);
    RunFrames(2);
    const auto camera = Display()->GetCamera();
    for (int layer = 0; layer < kLayerCount; ++layer) {
      if (LayerName(layer).empty()) continue;
      // Comparing two truth values for inequality means that exactly one holds: a named layer is
      // either drawn or in the unseen list. A new layer that the profile does not cover therefore
      // fails here.
      EXPECT_NE(camera->cullingMask.Contains(layer), unseen.Contains(layer)) << LayerName(layer);
      // A visible layer needs a distance of its own, as 0 is what the layers without one have.
      EXPECT_EQ(camera->layerCullDistances[layer] == 0, unseen.Contains(layer)) << LayerName(layer);
      EXPECT_LE(camera->layerCullDistances[layer], camera->farClip);
    }
    EXPECT_LT(camera->layerCullDistances[LayerByName("Building")], buildings);
    buildings = camera->layerCullDistances[LayerByName("Building")];
    EXPECT_FALSE(Display()->Owner()->Find("NearCamera")->Get<Camera>()->IsEnabled());
  }
}

TEST_F(Cameras, RangeCamerasShareTheDepthAndGoOffWithTheirDisplay) {
  const auto scene = AddSceneCamera();
  RunFrames(1);
  const auto ranges = Display()->Get<zvCameraRangeSettings>();
  // The setup adds the far camera, and the grip's forceUseNear adds the near one, which makes
  // three cameras on one display.
  ranges->rangeSetup = zvCameraRangeSetup::CAMERA_WITH_FAR;
  scene->GetCurrentGrip()->minDraw = 0.05f;
  scene->GetCurrentGrip()->forceUseNear = true;
  RunFrames(1);

  const Ref<Camera> far = ranges->farCamera.pCamera;
  const Ref<Camera> near = ranges->nearCamera.pCamera;
  const Ref<Camera> main = Display()->GetCamera();
  // The order of the list is the order of drawing, from the farthest range to the nearest.
  EXPECT_EQ(Camera::All(), (List<Ref<Camera>>{far, main, near}));
  EXPECT_FLOAT_EQ(near->nearClip, 0.05f);
  // The ranges join without a gap: near covers 0.05 to 1.06, main starts at 1.06, and main reaches
  // 0.01 into the far camera's range.
  EXPECT_FLOAT_EQ(near->farClip, 1.06f);
  EXPECT_FLOAT_EQ(main->nearClip, 1.06f);
  EXPECT_FLOAT_EQ(main->farClip, far->nearClip + 0.01f);
  for (const auto& camera : Camera::All()) {
    // The camera that draws first clears to the sky. If a later one did so too, it would wipe out
    // what the others had drawn.
    EXPECT_EQ(camera->clearMode == ClearMode::Sky, camera == far);
    EXPECT_EQ(camera->shadows, camera == main);
  }

  scene->DeactivateCamera();
  RunFrames(1);
  EXPECT_FALSE(near->IsEnabled() || far->IsEnabled());
}

TEST_F(Cameras, AGimbalLevelsItsCameraAndPitchesItWithinLimits) {
  // The parent is tilted about all three axes, so the eye can be upright only if the gimbal makes
  // up for it.
  const auto drone = Spawn(R"({"rotation": [25, 70, -30], "components": {"zvGimbalController": {"gimbleActive": true,
        "controlAxis": ".", "hAxis": "./roll", "vAxis": "./roll/level", "cAxis": "./roll/level/eye"}},
      "children": [{"name": "roll", "children": [{"name": "level", "children": [{"name": "eye"}]}]}]})");
  const auto eye = drone->Find("**/eye");
  RunSeconds(2);
  EXPECT_TRUE(NearlyEqual(eye->Up(), kUp, 0.01f));
  drone->Get<zvGimbalController>()->SetPitch(100);
  RunSeconds(2);
  // A pitch of 100 is asked for and the eye stops at the limit of 80.
  EXPECT_NEAR(eye->Euler().x, 80, 0.1f);
}

}  // namespace
}  // namespace game
