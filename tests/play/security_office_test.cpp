/*
 * Walks the frog in and out of the security office and checks where the players' views come from,
 * along with the state of the monitors inside. A view is judged by position: SeenFrom finds the
 * display that shows a given player's camera, and the tests compare its place with the room's
 * corner camera. SetUp has to find the office and that camera first, since Door() and the tests
 * dereference them without a check.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/camera/camera_display.h"
#include "game/camera/camera_manager.h"
#include "game/camera/cctv.h"
#include "game/camera/player_camera_component.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "play/on_foot_in_town.h"
#include "play/stand_in_avatar.h"
#include "support/picture.h"

namespace game {
namespace {

/// The green frog on the lawn before the security office's doorway, facing it.
class SecurityOffice : public OnFootInTown {
 protected:
  void SetUp() override {
    OnFootInTown::SetUp();
    EnterTown();
    office = Find("security office");
    ASSERT_TRUE(office) << "south-west of the square";
    // Puts the frog 2.5 m out from the doorway, turned 180 degrees to look back along -z at the
    // office.
    Join(Door() + 2.5f * kForward + Vec3(0, 0.05f, 0), FromEuler(0, 180, 0));
    office = Find("security office");  // The town was entered afresh.
    // Looked up only after Join, from the second `office`, so that it belongs to the town now
    // loaded.
    corner = office->Find("corner camera");
  }

  Vec3 Door() const { return office->Position() + Vec3(0, 0, 2); }
  /// Where the frog's player sees from, in a split screen too.
  Vec3 SeenFrom(int slot = 0) const {
    const auto player = zvPlayerManagement::Instance()->players[slot];
    // Goes by the player each camera belongs to, because the order of the displays need not be
    // that of the players.
    for (const auto& display : zvCameraManager::Instance()->cameraDisplays()) {
      if (display->GetCamera() && zvCameraManager::GetPlayerFromCamera(display->GetCamera()) == player) {
        return display->Owner()->Position();
      }
    }
    // Infinity is near nothing, so a player without a display fails a check that the view is close
    // to some place.
    return Vec3(kInfinity);
  }
  static List<Ref<zvCCTVDisplay>> Monitors() { return FindAllInScenes<zvCCTVDisplay>(); }

  Ref<SceneObject> office;
  Ref<SceneObject> corner;
};

TEST_F(SecurityOffice, WalkingInPutsTheViewOnTheCornerCameraAndTheMonitorsShowStatic) {
  EXPECT_GT(Distance(SeenFrom(), corner->Position()), 2) << "outside, the view follows the frog";
  Picture("security_office_door");
  ASSERT_TRUE(WalkTo(office->Position() + Vec3(0, 0, 0.3f), 0.5f, 8)) << "in through the doorway";
  RunSeconds(0.5);
  EXPECT_LT(Distance(SeenFrom(), corner->Position()), 0.05f) << "the room's corner camera has the view";
  // 0.8 allows about 37 degrees between the view and the line from the camera to the room's
  // middle.
  EXPECT_GT(Dot(Camera::Main()->Owner()->Forward(), Normalized(office->Position() - corner->Position())), 0.8f);
  const Picture inside("security_office_inside");
  ContactSheet sheet(0.6f, 0.5f, 0.35f);
  for (int moment = 0; moment < 4; ++moment) {
    sheet.Add();
    RunSeconds(2);
  }
  sheet.Write("security_office_monitors");

  const auto monitors = Monitors();
  ASSERT_EQ(monitors.Count(), 3);
  for (const auto& monitor : monitors) {
    EXPECT_FALSE(monitor->allowCCTV) << "pictures are off";
    // Compares the material itself, not its look, so an equal copy would not pass.
    EXPECT_EQ(monitor->Get<Renderer>()->SharedMaterial(), monitor->staticMaterial) << "so they show static";
  }
  for (const auto& camera : FindAllInScenes<zvCCTVCamera>()) EXPECT_FALSE(camera->cam->IsEnabled());
  EXPECT_EQ(zvCCTVManager::GetGroupByName("high street")->cameras.Count(), 3) << "the lamps' cameras joined";

  ASSERT_TRUE(WalkTo(Door() + Vec3(0, 0, 2.5f), 0.5f, 8)) << "and out again";
  RunSeconds(0.5);
  EXPECT_GT(Distance(SeenFrom(), corner->Position()), 2) << "the frog's own view is back";
  Picture("security_office_outside");
  // The corner as one comes to it from the square: the office, the stand, the photographer's corner, the lamps.
  const auto look = Spawn(R"({"template": "camera/movie", "position": [-50, 3, -136], "rotation": [12, 215, 0]})");
  look->Get<zvMovieCameraComponent>()->ActivateMovieCamera();
  RunFrames(3);
  Picture("security_office_from_the_square");
}

TEST_F(SecurityOffice, InSplitScreenTheOtherPlayerKeepsTheirOwnView) {
  // The other player is handed a body that stands still, so nobody browses the plinths.
  Find("plinths")->SetActive(false);
  TestPad pad;
  Press(pad, Control::Action1);
  RunSeconds(0.5);
  const auto players = zvPlayerManagement::Instance()->players;
  ASSERT_EQ(players.Count(), 2);
  const auto other = Spawn(R"({"model": "characters/frog", "position": [-50, 0, -140]})");
  StandInAvatar::Give(players[1], other);
  RunSeconds(1);
  // Recorded before the first player moves, as the place the second view has to keep.
  const Vec3 theirs = SeenFrom(1);
  // Also makes sure that the second player has a display at all: without one the distance would be
  // infinite.
  ASSERT_LT(Distance(theirs, other->Position()), 20) << "the second player looks at their own frog";

  ASSERT_TRUE(WalkTo(office->Position() + Vec3(0, 0, 0.3f), 0.5f, 8));
  RunSeconds(0.5);
  EXPECT_LT(Distance(SeenFrom(0), corner->Position()), 0.05f);
  // The second body stands still, so a larger shift would mean that the first player's walk moved
  // this view too.
  EXPECT_LT(Distance(SeenFrom(1), theirs), 0.5f) << "the other view has not moved";
  Picture("security_office_split_screen");
}

}  // namespace
}  // namespace game
