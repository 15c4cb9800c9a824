/*
 * Checks a monitor that shows pictures from closed-circuit cameras, with static in the pauses and
 * while nobody looks. The display picks a camera, from its group or a fixed one, and has it draw
 * as long as its visibility tracker says that the screen is being watched. The tests play the part
 * of the watcher by writing to that tracker in each frame, because it forgets a sighting after a
 * second. Pictures are off at first, so tests that need them set allowCCTV.
 */
#include "game/camera/cctv.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/camera/object_visibility.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A screen that cycles the group "cctv" of three cameras, watched from close by in every frame.
class CCTV : public EngineTest {
 protected:
  void SetUp() override {
    for (int index = 0; index < 3; ++index) {
      cameras.Add(Spawn(fmt::format(R"({{"name": "cctv {}", "position": [{}, 3, 0], "rotation": [0, 180, 0],
          "components": {{"Camera": {{}}, "zvCCTVCamera": {{}}}}}})",
                                    index, index * 5))
                      ->Get<zvCCTVCamera>());
    }
    display = Spawn(R"({"name": "monitor", "position": [0, 1, 10],
        "components": {"MeshRenderer": {"mesh": "cube", "materials": ["screens/glass"]},
                       "zvCCTVDisplay": {"renderCCTVGroup": true, "staticMaterial": "screens/static"}}})")
                  ->Get<zvCCTVDisplay>();
    // One frame lets the components start before a test reads or changes them.
    RunFrames(1);
  }

  /// As a camera 2 m away would when it draws the screen.
  void Watch() {
    display->oVisibility->isOnScreen = true;
    display->oVisibility->lastTimeOnScreen = Clock::Now();
    display->oVisibility->distToCamera = 2;
  }
  void WatchFor(double seconds) {
    const double until = Clock::Now() + seconds;
    // The sighting is renewed before each frame so that it cannot grow old on the way. A time of
    // zero or less runs no frame at all.
    while (Clock::Now() < until) {
      Watch();
      RunFrames(1);
    }
  }
  bool ShowsStatic() const { return display->Get<MeshRenderer>()->SharedMaterial() == display->staticMaterial; }

  List<Ref<zvCCTVCamera>> cameras;
  Ref<zvCCTVDisplay> display;
};

TEST_F(CCTV, ScreensKeepTheirStaticAsTheyStart) {
  EXPECT_FALSE(display->allowCCTV) << "pictures are switched off";
  // Ten seconds would be enough for a pause and a whole turn of a camera if pictures were allowed.
  WatchFor(10);
  EXPECT_TRUE(ShowsStatic());
  for (const auto& camera : cameras)
    EXPECT_FALSE(camera->cam->IsEnabled()) << "a closed-circuit camera draws only when asked";
  EXPECT_FALSE(display->cctvCamera);
}

// With pictures allowed, the group's cameras take turns of five seconds, each after a second of static.
TEST_F(CCTV, AScreenGoesRoundItsGroupWithStaticBetweenTheCameras) {
  display->allowCCTV = true;
  struct Moment {
    double at;  ///< Seconds since the screen was made.
    int camera;
    bool shown;  ///< Its picture is on the screen, not static.
  };
  // The first camera draws under the static: the picture goes on after the first pause.
  const Moment moments[] = {{2.5, -1, false},  {4, 0, false}, {5.5, -1, false},  {7, 1, true},
                            {11.5, -1, false}, {13, 2, true}, {17.5, -1, false}, {19, 0, true}};
  const float made = display->startTime;
  for (const Moment& moment : moments) {
    // Times count from the display's own start, so frames run during the setup do not shift them.
    // What is passed on is the time still left, which is why the moments must be in rising order.
    WatchFor(made + moment.at - Clock::Now());
    EXPECT_EQ(ShowsStatic(), !moment.shown) << moment.at;
    if (moment.camera < 0) continue;
    EXPECT_EQ(display->cctvCamera, cameras[moment.camera]) << moment.at;
    EXPECT_NEAR(display->cctvCamera->lastRenderTime, Clock::Now(), 0.1f) << "it is drawing, " << moment.at;
  }
  EXPECT_EQ(display->Get<MeshRenderer>()->SharedMaterial(), display->displayMaterial);
  EXPECT_NE(display->displayMaterial, display->staticMaterial) << "the picture's is the screen's own material";
}

TEST_F(CCTV, AFixedCameraDrawsIntoTheScreensTextureOnlyWhileItIsWatched) {
  // With the group off the display stays with the camera it is given, and that camera draws into
  // the texture set here.
  display->renderCCTVGroup = false;
  display->cctvCamera = cameras[1];
  display->rTexture = RenderTexture::Create(64, 64);
  display->allowCCTV = true;
  WatchFor(4);
  EXPECT_FALSE(ShowsStatic());
  EXPECT_EQ(cameras[1]->cam->target, display->rTexture);
  // Time passes without Watch, so the last sighting is now older than a second.
  RunSeconds(1.5);
  EXPECT_TRUE(ShowsStatic()) << "nobody has looked for over a second";
  const float drawn = cameras[1]->lastRenderTime;
  RunSeconds(1);
  // The camera stops along with the picture: its last drawing time no longer moves.
  EXPECT_FLOAT_EQ(cameras[1]->lastRenderTime, drawn);
}

TEST_F(CCTV, AScreenUnseenForASecondCountsAsFarAwayAndAnUnknownGroupFallsBack) {
  const auto tracker = display->oVisibility;
  Watch();
  EXPECT_TRUE(tracker->IsObjectOnScreen());
  tracker->distToCamera = 40;
  EXPECT_FALSE(tracker->IsObjectOnScreen()) << "too far to be watched";
  tracker->distToCamera = 2;
  RunSeconds(1.1);
  EXPECT_FALSE(tracker->IsObjectOnScreen());
  // The distance was 2 before the pause and now reads 100, so a screen that has gone unseen no
  // longer passes for a near one.
  EXPECT_FLOAT_EQ(tracker->distToCamera, 100);

  // No group is called lobby, so the lookup gives the same group as the name cctv.
  EXPECT_EQ(zvCCTVManager::GetGroupByName("lobby"), zvCCTVManager::GetGroupByName("cctv"));
  const zvCCTVGroup empty;
  // A group without cameras gives null for both lookups, even when the index passed in is 3.
  EXPECT_FALSE(empty.GetRandomCamera());
  EXPECT_FALSE(empty.GetNextCamera(3));
}

}  // namespace
}  // namespace game
