#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/body/pose/blend_shape_controller.h"
#include "game/camera/avatar/avatar_camera_manager.h"
#include "game/camera/avatar/scope_avatar_camera_controller.h"
#include "game/camera/camera_grip.h"
#include "game/props/controllers/camera_prop_controllers.h"
#include "play/props_in_town.h"

namespace game {
namespace {

/// The green frog with a camera prop in its hand: the spyglass and the camcorder laid before it on the street, or a
/// pamphlet from the newsagent's stand.
class SpyglassAndPamphlet : public PropsInTown {
 protected:
  /// Lays the prop before the frog, which picks it up by E.
  Ref<zvPropItem> HandOver(std::string_view name) {
    StartAt({0, 0.05f, -8}, 180);
    const auto prop =
        Spawn(fmt::format(R"({{"template": "props/{}", "position": [0, 0.2, -8.9]}})", name))->Get<zvPropItem>();
    RunSeconds(1);
    EXPECT_TRUE(PickUp(prop)) << name;
    return prop;
  }
  Ref<zvAvatarCameraController> View() const { return frog->cameraManager()->GetActiveCameraController(); }
  static Ref<SceneObject> Seen() { return Camera::Main()->Owner(); }
};

TEST_F(SpyglassAndPamphlet, StrafeWithShiftOrAFullZoomLooksThroughTheSpyglassAndIStepsItsMagnification) {
  const auto spyglass = HandOver("spyglass");
  const auto scope = spyglass->Get<zvScopePropController>()->cameraController.As<zvScopeAvatarCameraController>();
  const auto own = View();
  KeyDown(Key::LeftControl);
  RunSeconds(0.3);
  EXPECT_EQ(View(), own) << "strafing alone does not";
  KeyDown(Key::LeftShift);
  RunSeconds(0.5);
  ASSERT_EQ(View(), scope) << "with Shift it looks through";
  EXPECT_LT(Distance(Seen()->Position(), scope->Owner()->Position()), 0.05f) << "from the glass, in the hand";
  EXPECT_FLOAT_EQ(scope->grip()->magnification, 2);
  Picture("spyglass_at_two");
  for (const float step : {4.0f, 8.0f, 2.0f}) {
    Press(Key::I);
    RunFrames(2);
    EXPECT_FLOAT_EQ(scope->grip()->magnification, step);
    if (step == 8) Picture("spyglass_at_eight");
  }
  KeyUp(Key::LeftShift);
  RunSeconds(0.3);
  EXPECT_EQ(View(), own);
  KeyDown(Key::J);  // A full Zoom does as Shift does.
  RunSeconds(0.3);
  EXPECT_EQ(View(), scope);
  KeyUp(Key::J);
  KeyUp(Key::LeftControl);
  RunSeconds(0.5);
  EXPECT_EQ(View(), own) << "letting Strafe go gives the follow view back";
}

TEST_F(SpyglassAndPamphlet, ShootFilmsThroughTheCamcorderUntilShotAgainOrDropped) {
  const auto camcorder = HandOver("camcorder");
  const auto lens = camcorder->Get<zvCamcorderPropController>()->cameraController;
  const auto own = View();
  MouseDown();
  RunFrames(3);
  MouseUp();
  RunSeconds(0.5);
  ASSERT_EQ(View(), lens) << "filming through its lens";
  EXPECT_LT(Distance(Seen()->Position(), lens->Owner()->Position()), 0.05f);
  Picture("camcorder_filming");
  MouseDown();
  RunFrames(3);
  MouseUp();
  RunSeconds(0.5);
  EXPECT_EQ(View(), own) << "and it stops";
  MouseDown();
  RunFrames(3);
  MouseUp();
  RunSeconds(0.5);
  ASSERT_EQ(View(), lens);
  Press(Key::E);
  RunSeconds(1);
  EXPECT_FALSE(Holds(camcorder)) << "put down";
  EXPECT_EQ(View(), own) << "dropping it gives the view back";
}

// The left mouse opens the leaflet and the view moves to it; the look turns it a little way, and it springs back a
// second after the looking stops, also while only one axis moves; C folds it and the frog walks on.
TEST_F(SpyglassAndPamphlet, APamphletOpensToBeReadAndShutsAsTheFrogWalksOn) {
  EnterTown();
  const Ref<SceneObject> stand = Find("newsagent");
  ASSERT_TRUE(stand) << "the newsagent's stand by the square";
  StartAt(stand->Position() + 1.3f * stand->Forward() + Vec3(0, 0.05f, 0),
          Degrees(std::atan2(-stand->Forward().x, -stand->Forward().z)));
  const auto pamphlet = Nearest<zvPamphletViewPropController>(frog->controllerManager()->GetCorePosition());
  ASSERT_TRUE(PickUp(pamphlet->prop)) << "one of the stand's pamphlets";
  const auto folding = pamphlet->pamphletBlendShape;
  EXPECT_FLOAT_EQ(folding->pamphlet.value, 100) << "folded shut";
  Hold(Key::S, 1);  // Away from the counter, to read it in the open.
  RunSeconds(0.5);
  const auto own = View();
  Picture("pamphlet_held");

  ContactSheet sheet(1, 1, 0);
  MouseDown();
  RunFrames(3);
  MouseUp();
  for (int moment = 0; moment < 4; ++moment) {
    RunSeconds(0.15);
    sheet.Add();
  }
  EXPECT_EQ(Controller(), "examine_controller");
  EXPECT_FLOAT_EQ(folding->pamphlet.value, 0) << "opened in half a second";
  const auto reading = pamphlet->cameraController.As<zvExamineAvatarCameraController>();
  ASSERT_EQ(View(), reading);
  const Ref<SceneObject> anchor = reading->zoomTarget;
  EXPECT_LT(Distance(Seen()->Position(), anchor->Position()), 0.01f);
  const Picture open("pamphlet_open");
  // Held up before the face, it is read with the sky over it, not from inside the frog under its shirt.
  for (const float x : {0.35f, 0.5f, 0.65f}) {
    const Color above = open.At(x, 0.93f);
    EXPECT_GT(above.b, above.r + 0.1f) << "the sky above the leaflet at " << x << ", not " << ToHex(above);
  }

  const auto turned = [&] { return std::abs(SignedAngle(anchor->Forward(), Seen()->Forward(), anchor->Up())); };
  Input::SetPointerCaptured(true);
  for (int frame = 0; frame < 150; ++frame) {
    MoveMouseBy({5, 0});
    RunFrames(1);
  }
  EXPECT_NEAR(turned(), 30, 1.5f) << "thirty degrees at the most, held while the mouse goes on sideways";
  sheet.Add();
  sheet.Write("pamphlet_opening");
  RunSeconds(0.8);
  EXPECT_NEAR(turned(), 30, 1.5f) << "held for a second after the looking stopped";
  RunSeconds(2.2);
  EXPECT_LT(turned(), 1) << "then back";

  Press(Key::C);
  RunSeconds(0.6);
  EXPECT_EQ(Controller(), "walking_controller");
  EXPECT_EQ(View(), own);
  EXPECT_FLOAT_EQ(folding->pamphlet.value, 100) << "shut again";
  EXPECT_TRUE(Holds(pamphlet->prop));
  const Vec3 from = Where();
  Hold(Key::W, 1);
  EXPECT_GT(Distance(Where(), from), 0.5f) << "and the frog walks on";
}

}  // namespace
}  // namespace game
