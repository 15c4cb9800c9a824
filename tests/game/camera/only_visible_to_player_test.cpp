#include "game/camera/only_visible_to_player.h"
#include "engine/render/camera.h"
#include "game/camera/camera_test.h"
#include "game/camera/player_camera_component.h"
#include "support/picture.h"

namespace game {
namespace {

class OnlyVisibleToPlayer : public CameraTest {
 protected:
  /// Two players side by side, each looking at the origin from 6 m away.
  void SetUpSplitScreen() {
    for (const int identity : {1, 2}) {
      const auto camera = Spawn(R"({"template": "camera/player"})")->Get<zvCameraComponent>();
      const auto player = AddPlayer(identity);
      player->inSelection = true;
      camera->SetPlayer(player);
      camera->Owner()->SetPosition({identity == 1 ? -2.f : 2.f, 1, -6});
      camera->Owner()->LookAt(kZero);
    }
    RunFrames(3);
  }

  Ref<zvOnlyVisibleToPlayer> AddMarker(std::string_view players) {
    return Spawn(fmt::format(R"({{"components": {{"MeshRenderer": {{"mesh": "cube", "tint": "#ff0000"}},
        "zvOnlyVisibleToPlayer": {{"playerNumList": {}, "pointAtCam": true}}}}}})",
                             players))
        ->Get<zvOnlyVisibleToPlayer>();
  }

  /// Whether each player's view shows red at the origin, in the order of their identities.
  std::vector<bool> WhoSeesIt() {
    const Picture picture;
    std::vector<bool> seen(2);
    for (int slot = 0; slot < 2; ++slot) {
      const auto player = zvCameraManager::GetPlayerFromCamera(Display(slot)->pCamera());
      if (player) seen[player->identity - 1] = LooksLike(picture.At(*Display(slot)->pCamera(), kZero), kRed, 0.3f);
    }
    return seen;
  }
};

TEST_F(OnlyVisibleToPlayer, EachViewInSplitScreenShowsOnlyWhatIsListedForItsPlayer) {
  SetUpSplitScreen();
  const auto second = AddMarker("[2]");
  EXPECT_EQ(WhoSeesIt(), (std::vector<bool>{false, true}));

  // It turns to the camera that sees it: the second player's, standing off to the right.
  const Vec3 towardsSecond = Normalized(Vec3(2, 1, -6));
  EXPECT_GT(Dot(second->Owner()->Forward(), towardsSecond), 0.99f);

  second->AddPlayerVisibility(1);
  second->AddPlayerVisibility(1);
  EXPECT_EQ(second->playerNumList, (List<int>{2, 1}));
  EXPECT_EQ(WhoSeesIt(), (std::vector<bool>{true, true}));

  second->RemovePlayerVisibility(1);
  EXPECT_EQ(WhoSeesIt(), (std::vector<bool>{false, true}));
}

TEST_F(OnlyVisibleToPlayer, AnEmptyListOrACameraWithoutAPlayerSeesNothing) {
  SetUpSplitScreen();
  AddMarker("[]");
  EXPECT_EQ(WhoSeesIt(), (std::vector<bool>{false, false}));

  const auto listed = AddMarker("[1, 2]");
  const auto spectator = SceneObject::Create("spectator")->Add<Camera>();
  spectator->depth = 100;  // over both players' views
  spectator->Owner()->SetPosition({0, 0, -5});
  const Picture picture;
  EXPECT_FALSE(LooksLike(picture.At(*spectator, kZero), kRed, 0.3f));
  EXPECT_FALSE(listed->isVisible);
}

}  // namespace
}  // namespace game
