/*
 * Puts props in a frog's hand and checks that using them changes the camera view, the avatar's
 * controller or a device. Input reaches a prop in steps: keys or buttons change, a frame turns
 * them into actions, and the test hands those actions to the prop. Some changes show only at the
 * next step, so the order of these calls matters. The two counting devices stand in for real ones
 * and record how often they are called. Most checks compare the active view with the prop's own
 * camera, both on the way in and on the way out.
 */
#include "game/props/controllers/camera_prop_controllers.h"
#include "game/activities/lcd/lcd_device.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/body/pose/blend_shape_controller.h"
#include "game/camera/avatar/avatar_camera_manager.h"
#include "game/camera/avatar/scope_avatar_camera_controller.h"
#include "game/mechanics/doors/remote_controller.h"
#include "game/props/held_props.h"

namespace game {

/// A remote that counts the steps of input it is handed.
class CountingRemote : public zvRemoteController {
  ZV_GENERIC_TYPE(CountingRemote, zvRemoteController) {}

 public:
  // Only the count matters, so the player is ignored and nothing is steered.
  void ProcessInput(const Ref<zvPlayer>& /*player*/) override { ++inputs; }
  int inputs = 0;
};

/// A handheld game that counts its starts and resets.
class CountingHandheld : public zvLCDDevice {
  ZV_GENERIC_TYPE(CountingHandheld, zvLCDDevice) {}

 public:
  // The real start and reset are replaced, so no game runs and each call leaves just a number
  // behind.
  void Init() override { ++inits; }
  void ResetDevice() override { ++resets; }
  int inits = 0;
  int resets = 0;
};

namespace {

/// The frog with the camera props of the town, held in its hand.
class CameraProps : public HeldProps {
 protected:
  Ref<zvPropItem> Hold(std::string_view name) {
    const auto prop = Prop(fmt::format(R"({{"template": "props/{}"}})", name));
    // The prop is held before frames run, so the avatar's camera and controller have settled by
    // the time a test sends input.
    props->PickUpPropItem(prop);
    EXPECT_TRUE(prop->IsHeld());
    RunFrames(2);
    return prop;
  }
  /// Keys down for a frame, with the actions of that frame handed to the prop, and up again.
  void With(const Ref<zvPropItem>& prop, std::initializer_list<Key> keys) { PressFor(prop, keys); }
  /// A click of that button, each frame's actions handed to the prop.
  void ClickOn(const Ref<zvPropItem>& prop, Mouse button = Mouse::Left) {
    MouseDown(button);
    RunFrames(1);
    // The prop is handed input twice, once with the button down and once after it is up. A prop
    // that filmed only while the button is held would be stopped by the second call, which is how
    // the camcorder case tells a toggle from a hold.
    Input(prop);
    MouseUp(button);
    RunFrames(1);
    Input(prop);
  }
  Ref<zvAvatarCameraController> View() const { return avatar->cameraManager()->GetActiveCameraController(); }
  std::string Controller() const { return avatar->controllerManager()->activeControllerName; }
};

TEST_F(CameraProps, TheSpyglassIsLookedThroughWhileStrafeIsHeldWithAFullZoomOrScope) {
  const auto spyglass = Hold("spyglass");
  const auto scope = spyglass->Get<zvScopePropController>();
  struct Case {
    std::initializer_list<Key> keys;
    bool through;
  };
  // No single key is enough. Left Control is in both pairs that work, and either J or Left Shift
  // completes it.
  for (const Case& c : {Case{{Key::LeftControl}, false}, Case{{Key::LeftShift}, false}, Case{{Key::J}, false},
                        Case{{Key::LeftControl, Key::J}, true}, Case{{Key::LeftControl, Key::LeftShift}, true}}) {
    for (const Key key : c.keys) KeyDown(key);
    RunFrames(1);
    Input(spyglass);
    EXPECT_EQ(scope->cameraActive, c.through);
    // The state and the view are checked separately, so a flag that changed without the camera
    // following would be caught.
    EXPECT_EQ(View() == scope->cameraController, c.through);
    for (const Key key : c.keys) KeyUp(key);
    RunFrames(1);
    // The release has to be handed over too, because the prop gives the view back only when it
    // sees the keys are up.
    Input(spyglass);
    EXPECT_NE(View(), scope->cameraController) << "letting go gives the view back";
  }
}

TEST_F(CameraProps, ShootFilmsThroughTheCamcorderAndStopsAndDroppingItGivesTheViewBack) {
  const auto camcorder = Hold("camcorder");
  const auto filming = camcorder->Get<zvCamcorderPropController>();
  ClickOn(camcorder);
  EXPECT_EQ(View(), filming->cameraController) << "filming, and still after the button is let go";
  ClickOn(camcorder);
  EXPECT_NE(View(), filming->cameraController) << "the second shot stops it";
  // A missing view would also differ from the camcorder's, so this makes sure a real one came
  // back.
  EXPECT_TRUE(View());

  ClickOn(camcorder);
  ASSERT_TRUE(filming->cameraActive);
  // The third click starts filming again, so the drop happens with the camera on. It has to end
  // the filming and clear the input, or the next pickup would start with it still set.
  camcorder->ReleaseObject();
  EXPECT_FALSE(filming->cameraActive);
  EXPECT_NE(View(), filming->cameraController);
  EXPECT_FALSE(filming->input.filming);
}

// The left mouse starts examining, whose use opens the leaflet and then moves the view; C ends it all.
TEST_F(CameraProps, APamphletOpensBeforeTheViewMovesToItAndShutsAsTheFrogWalksOn) {
  const auto pamphlet = Hold("pamphlet");
  const auto view = pamphlet->Get<zvPamphletViewPropController>();
  const auto folding = view->pamphletBlendShape;
  // 100 is fully folded and 0 is fully open.
  EXPECT_FLOAT_EQ(folding->pamphlet.value, 100) << "it starts shut";

  MouseDown();
  RunFrames(1);
  Input(pamphlet);
  MouseUp();
  RunFrames(1);
  EXPECT_EQ(Controller(), "examine_controller");
  // The first step only switches to examining and records the wish to view. The camera moves in
  // the next one, which is why input is handed over again below.
  EXPECT_TRUE(view->input.view);
  Input(pamphlet);
  EXPECT_EQ(View(), view->cameraController);
  // The unfolding takes half a second, so 0.6 leaves a small margin, and the same holds for
  // folding it up.
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(folding->pamphlet.value, 0) << "open after half a second";

  With(pamphlet, {Key::C});
  EXPECT_EQ(Controller(), "walking_controller");
  // Control goes back to walking at once, but the camera leaves the leaflet only with this further
  // step of input.
  Input(pamphlet);
  EXPECT_NE(View(), view->cameraController);
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(folding->pamphlet.value, 100);
}

TEST_F(CameraProps, TheWayOutOfExaminingWinsOverTheWayInWhenBothArePressedAtOnce) {
  const auto pamphlet = Hold("pamphlet");
  const auto examine = pamphlet->Get<zvExaminePropController>();
  MouseDown(Mouse::Middle);  // The middle button is both ways at once.
  RunFrames(1);
  Input(pamphlet);
  MouseUp(Mouse::Middle);
  RunFrames(1);
  // Both actions arrive in the same step. If the way in were handled last, the frog would be left
  // examining with the button already up.
  EXPECT_FALSE(examine->input().focus);
  EXPECT_EQ(Controller(), "walking_controller");
}

TEST_F(CameraProps, ARemotesViewPassesTheInputOnOnlyWhileFocusedAndAHandheldStartsAndResets) {
  const auto box = Prop(R"({"template": "props/ball"})");
  const auto user = box->Owner()->Add<zvPropController>();
  const auto remote = box->Owner()->Add<CountingRemote>();
  const auto taranis = box->Owner()->Add<zvTaranisViewPropController>();
  // The view follows the use of this separate controller, so it is used and stopped through that
  // controller and not through the view itself.
  taranis->actionController = user;
  taranis->remote = remote;
  taranis->Init();
  // Nothing has been used yet, so this input has to be swallowed.
  taranis->ProcessInput(player);
  EXPECT_EQ(remote->inputs, 0);
  user->OnUseProp();
  taranis->ProcessInput(player);
  EXPECT_EQ(remote->inputs, 1);
  user->OnStopUsingProp();
  taranis->ProcessInput(player);
  // The count stays at 1, so the remote got nothing once its use had stopped.
  EXPECT_EQ(remote->inputs, 1);

  const auto handheld = box->Owner()->Add<CountingHandheld>();
  const auto game = box->Owner()->Add<zvDeviceViewPropController>();
  game->device = handheld;
  game->actionController = user;
  game->Init();
  // A second Init must not start the device again, which the count of 1 checks.
  game->Init();
  EXPECT_EQ(handheld->inits, 1);
  user->OnUseProp();
  EXPECT_TRUE(game->input.view);
  // Letting go while the view is on has to both reset the device and clear the view, without a
  // separate call to stop using it.
  game->OnReleaseProp();
  EXPECT_EQ(handheld->resets, 1);
  EXPECT_FALSE(game->input.view);
}

}  // namespace
}  // namespace game
