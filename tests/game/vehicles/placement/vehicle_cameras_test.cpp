/*
 * Places a vehicle root with a focus and a camera under it, then checks where the camera stands
 * and how its heading and tilt move. The vehicle cameras are given a driver and follow the pad as
 * frames run; the blimp camera is not activated, so its tests call UpdateCamera() by hand after
 * each frame. Headings are in degrees, and behind a focus facing +z is 180. Tests that loop over
 * cases destroy the whole vehicle between rows, so one row's camera cannot affect the next.
 */
#include "engine/physics/rigid_body.h"
#include "game/frog/frog_test.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/vehicles/placement/vehicle_camera.h"
#include "game/vehicles/systems/blimp_camera.h"
#include "support/input_events.h"

namespace game {
namespace {

/// A focus facing +z with a camera that orbits it 10 m out, and a pad player's frog to drive it.
class VehicleCameras : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    frog = AddFrog(AddPlayer(1));
    RunSteps(2);
  }
  Ref<zvVehicleCamera> Camera(std::string_view type = "zvVehicleCamera", std::string_view fields = "") {
    // The camera is fetched as zvVehicleCamera whatever `type` names, so `type` must be that class
    // or one derived from it. `fields` comes last in the entry and needs a leading comma.
    const auto root = Spawn(fmt::format(R"({{"name": "vehicle", "position": [0, 1, 0],
        "components": {{"RigidBody": {{"isKinematic": true}}}},
        "children": [{{"name": "focus"}},
                     {{"name": "camera", "components": {{"{}": {{"cameraFocus": "../focus", "followBody": "..:RigidBody",
                        "viewDist": 10, "startTilt": 0, "stopCameraLayers": ["Building"] {}}}}}}}]}})",
                                        type, fields));
    const auto camera = root->Find("camera")->Get<zvVehicleCamera>();
    camera->ActivatePlayerControl(frog, nullptr);
    return camera;
  }
  Ref<SceneObject> Wall(const Vec3& at, bool trigger = false) {
    // `at` is the centre of a slab 0.1 thick, so the face toward the focus is 0.05 nearer than
    // `at`.
    return Spawn(fmt::format(R"({{"layer": "Building", "position": [{}, {}, {}], "scale": [20, 20, 0.1],
        "components": {{"BoxCollider": {{"isTrigger": {}}}}}}})",
                             at.x, at.y, at.z, trigger));
  }
  /// Degrees from `camera`'s heading to the heading behind its focus.
  static float OffBehind(const Ref<zvVehicleCamera>& camera) {
    return std::abs(DeltaAngle(camera->viewUpRot, zvVehicleOrbit::HeadingBehind(camera->cameraFocus->Forward())));
  }

  /// A press of the pad's button, as a player gives it.
  void Press(Control control) {
    pad.Down(control);
    RunFrames(2);
    pad.Up(control);
    RunFrames(1);
  }

  TestPad pad;
  Ref<zvFrogData> frog;
};

TEST_F(VehicleCameras, ItStartsBehindItsFocusAndTheLookStickOrbitsIt) {
  const auto camera = Camera();
  RunFrames(2);
  EXPECT_NEAR(DeltaAngle(180, camera->viewUpRot), 0, 0.01f) << "behind a focus that faces +z";
  EXPECT_NEAR(Distance(camera->Owner()->Position(), Vec3(0, 1, -10)), 0, 0.01f);
  EXPECT_LT(Angle(camera->Owner()->Forward(), kForward), 0.1f) << "looking at the focus";
  pad.PushRightStick({1, 0});
  // Half a second at 100 degrees a second gives the 50 expected below; the tolerance of 3 is just
  // under two frames of turning.
  RunSeconds(0.5);
  // Pushing the stick straight up also ends the yaw, so the heading stays while the tilt runs into
  // its limit.
  pad.PushRightStick({0, 1});
  RunSeconds(10);
  pad.PushRightStick({0, 0});
  RunFrames(1);
  EXPECT_NEAR(DeltaAngle(180, camera->viewUpRot), 50, 3) << "100 degrees a second";
  EXPECT_EQ(camera->viewXRot, camera->maxXrot) << "looking up tilts it to its limit";
}

TEST_F(VehicleCameras, AWallKeepsTheCameraThreeTenthsOfAMetreOff) {
  struct Case {
    float wallAt;
    float cameraAt;
  };
  // A face at -4 puts the camera at -4 + 0.3 = -3.7. At -0.2 the same sum would give 0.1, ahead of
  // the focus, so the camera stays 0.3 behind it instead. A wall at -20 is beyond the 10 m orbit
  // and changes nothing.
  for (const Case& c : {Case{-4, -3.7f}, Case{-0.2f, -0.3f}, Case{-20, -10}}) {
    const auto wall = Wall({0, 1, c.wallAt - 0.05f});
    const auto camera = Camera();
    RunFrames(2);
    EXPECT_NEAR(camera->Owner()->Position().z, c.cameraAt, 0.01f) << "a wall at " << c.wallAt;
    Destroy(camera->Owner()->Parent());
    Destroy(wall);
    RunFrames(1);
  }
}

TEST_F(VehicleCameras, FocusSwingsItBehindSlowlyOrAtOnceWithTheStickHeld) {
  struct Case {
    Vec2 stick;
    std::string_view fields;
    bool snaps;
  };
  // A stick at 0.05 is too slight to count as held, so it gets the slow turn; alignToBody snaps
  // even with the stick at rest.
  for (const Case& c : {Case{{0, 0}, "", false}, Case{{0, 1}, "", true}, Case{{0.05f, 0}, "", false},
                        Case{{0, 0}, R"(, "alignToBody": true)", true}}) {
    const auto camera = Camera("zvVehicleCamera", c.fields);
    RunFrames(1);
    // A quarter turn from behind. The slow turn closes 90 / 5 = 18 degrees a second, about 0.3 a
    // frame, so after a few frames it is still over 80.
    camera->viewUpRot = 90;
    pad.PushLeftStick(c.stick);
    RunFrames(2);
    Press(Control::RightStickButton);
    const float before = OffBehind(camera);
    RunFrames(1);
    EXPECT_TRUE(camera->forceCamAlign) << c.fields;
    if (c.snaps) {
      EXPECT_NEAR(OffBehind(camera), 0, 0.01f) << c.stick.x << "," << c.stick.y << c.fields;
      EXPECT_TRUE(camera->targetReached);
    } else {
      EXPECT_GT(OffBehind(camera), 80) << "a slow turn, a fifth of the angle a second";
      EXPECT_LT(OffBehind(camera), before);
      EXPECT_FALSE(camera->targetReached);
    }
    RunSeconds(0.5);
    EXPECT_FALSE(camera->forceCamAlign) << "half a second, then it stops";
    pad.PushLeftStick({0, 0});
    Destroy(camera->Owner()->Parent());
    RunFrames(1);
  }
}

TEST_F(VehicleCameras, FocusIsIgnoredWhileZoomedAndEasyCameraKeepsAligning) {
  const auto zoomed = Camera();
  RunFrames(1);
  Press(Control::DPadLeft);
  EXPECT_TRUE(zoomed->useZoom) << "Switch Camera zooms";
  Press(Control::RightStickButton);
  EXPECT_FALSE(zoomed->forceCamAlign);
  Destroy(zoomed->Owner()->Parent());

  const auto easy = Camera("zvVehicleCamera", R"(, "forceEasyCamera": true)");
  // Four times the half second that a button press lasts, and no button is pressed for this
  // camera.
  RunSeconds(2);
  EXPECT_TRUE(easy->forceCamAlign) << "easy camera never stops aligning";
}

TEST_F(VehicleCameras, WithoutYawTheHeadingIsNoughtWhateverTheStick) {
  const auto camera = Camera("zvVehicleCamera", R"(, "allowYaw": false, "allowPitch": false)");
  pad.PushRightStick({1, 1});
  RunSeconds(0.5);
  // With yaw allowed it would start at 180; without it the heading is exactly 0, not the one
  // behind the focus.
  EXPECT_EQ(camera->viewUpRot, 0);
  EXPECT_EQ(camera->viewXRot, 0);
}

TEST_F(VehicleCameras, TheHelicopterCameraSeesThroughTriggers) {
  Wall({0, 1, -4}, true);
  const auto vehicle = Camera();
  const auto helicopter = Camera("zvHelicopterCamera");
  helicopter->Owner()->Parent()->SetPosition({0, 1, 0});
  RunFrames(2);
  // The slab's centre is at -4, so its face is at -3.95 and the camera at -3.65; the tolerance of
  // 0.06 takes in that half thickness.
  EXPECT_NEAR(vehicle->Owner()->Position().z, -3.7f, 0.06f) << "a trigger stops the car's camera";
  EXPECT_NEAR(helicopter->Owner()->Position().z, -10, 0.01f);
  EXPECT_LT(Angle(helicopter->Owner()->Forward(), kForward), 0.1f) << "no host frog: it looks at the focus";
}

/// The blimp camera of a frog car, on a body moving north, driven each frame as the car does.
class BlimpCamera : public VehicleCameras {
 protected:
  Ref<zvBlimpCamera> Blimp(const Vec3& velocity) {
    const auto root =
        Spawn(R"({"name": "car", "position": [0, 1, 0], "components": {"RigidBody": {"useGravity": false}},
        "children": [{"name": "focus"}, {"name": "camera", "components": {"zvBlimpCamera": {"cameraFocus": "../focus",
          "followBody": "..:RigidBody", "viewDist": 10, "startTilt": 0}}}]})");
    // The body is not kinematic, so this velocity carries it along, and without gravity it keeps
    // its height.
    root->Get<RigidBody>()->SetVelocity(velocity);
    return root->Find("camera")->Get<zvBlimpCamera>();
  }
  void Drive(const Ref<zvBlimpCamera>& camera, double seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      camera->UpdateCamera(frog->GetPlayer());
    }
  }
};

TEST_F(BlimpCamera, ASecondAfterTheLastLookItSwingsBehindTheTravelInVehicleViewOne) {
  struct Case {
    int view;
    Vec3 velocity;
    bool swings;
  };
  // Both conditions are needed, vehicle view 1 and a moving body: the second row lacks the view,
  // the third the movement.
  for (const Case& c : {Case{1, {-5, 0, 0}, true}, Case{0, {-5, 0, 0}, false}, Case{1, {0, 0, 0}, false}}) {
    zvSaveDataManager::SetInteger(c.view, zvSaveDataManager::CONTROLS, "vehicleview", 1);
    const auto camera = Blimp(c.velocity);
    EXPECT_NEAR(DeltaAngle(180, camera->viewUpRot), 0, 0.01f) << "it starts behind the focus";
    pad.PushRightStick({0.5f, 0});
    Drive(camera, 0.2);
    pad.PushRightStick({0, 0});
    const float looked = camera->viewUpRot;
    // This stops 0.1 s short of the second, so the 3 s after it leave about 2.9 s for the swing.
    Drive(camera, 0.9);
    EXPECT_NEAR(camera->viewUpRot, looked, 0.01f) << "not within the second";
    Drive(camera, 3);
    // Behind a body moving west is east, a heading of 90.
    const float off = std::abs(DeltaAngle(camera->viewUpRot, 90));
    if (c.swings) {
      EXPECT_LT(off, std::abs(DeltaAngle(looked, 90)) - 20) << "view " << c.view;
    } else {
      EXPECT_NEAR(camera->viewUpRot, looked, 0.01f) << "view " << c.view << ", speed " << Length(c.velocity);
    }
    Destroy(camera->Owner()->Parent());
    RunFrames(1);
  }
}

TEST_F(BlimpCamera, ItsTiltStopsAtItsLimitsAndZoomStandsItAtTheCloseUp) {
  // Invert is pinned because it decides which way the stick tilts: with it off, stick down reaches
  // maxXrot here, while the vehicle camera above gets there with stick up.
  zvSaveDataManager::SetBoolean(false, zvSaveDataManager::CONTROLS, "invert", 1);
  const auto camera = Blimp({0, 0, 0});
  pad.PushRightStick({0, -1});
  Drive(camera, 5);
  EXPECT_EQ(camera->viewXRot, camera->maxXrot);
  pad.PushRightStick({0, 0});
  // It stands about 3.3 m from the focus and faces east, so the 10 m orbit cannot match it by
  // chance.
  const auto close = Spawn(R"({"position": [3, 2, 1], "rotation": [0, 90, 0]})");
  camera->cameraZoomed = close;
  camera->useZoom = true;
  Drive(camera, 0.1);
  EXPECT_NEAR(Distance(camera->Owner()->Position(), close->Position()), 0, 0.001f);
  EXPECT_LT(Angle(camera->Owner()->Rotation(), close->Rotation()), 0.1f);
}

}  // namespace
}  // namespace game
