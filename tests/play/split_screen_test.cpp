/*
 * Checks how the screen is divided as players join, a movie camera takes over and the window
 * changes shape. One test carries the state through in order: whole screen, two halves side by
 * side, whole again for the movie, back to halves, then stacked. Views() and CountEars() are read
 * afresh at each stage.
 */
#include "engine/app/screen.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "game/camera/camera_display.h"
#include "game/camera/camera_manager.h"
#include "game/camera/player_camera_component.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "play/stand_in_avatar.h"
#include "support/picture.h"

namespace game {
namespace {

/// The parts of the screen that show the world, in the order in which they are drawn.
List<Rect> Views() {
  List<Rect> views;
  for (const auto& camera : Camera::All()) {
    // Cameras without a display component are passed over, so they add no rectangle to the
    // comparison.
    if (camera->Get<zvCameraDisplay>()) views.Add(camera->viewport);
  }
  return views;
}

int CountEars() {
  // Counts enabled listeners only; one that is merely switched off does not count.
  return static_cast<int>(
      std::ranges::count_if(FindAllInScenes<AudioListener>(), [](const auto& ears) { return ears->IsEnabled(); }));
}

TEST_F(Play, SplitScreen) {
  const List<Rect> whole{{0, 0, 1, 1}};
  const List<Rect> sideBySide{{0, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}};
  const List<Rect> stacked{{0, 0.5f, 1, 0.5f}, {0, 0, 1, 0.5f}};

  EnterTown();
  EXPECT_EQ(Views(), whole);
  Picture("split_screen_town");

  // The views alone are judged here, so nobody browses the plinths: each is handed a body that stands still.
  TestPad pads[2];
  const auto players = JoinTwoByPads(pads);
  ASSERT_EQ(players.Count(), 2);

  // The second player's camera comes first, and still takes the second place.
  const auto second = Spawn(R"({"model": "characters/frog", "position": [2, 0, -4]})");
  const auto first = Spawn(R"({"model": "characters/frog", "position": [-2, 0, -8]})");
  StandInAvatar::Give(players[1], second);
  StandInAvatar::Give(players[0], first);
  RunSeconds(1);
  pads[1].PushRightStick({1, 0});
  RunSeconds(1);
  // Without letting go of the stick, the second view would go on turning during the checks that
  // follow.
  pads[1].PushRightStick({0, 0});
  RunFrames(2);

  const auto displays = zvCameraManager::Instance()->cameraDisplays();
  EXPECT_EQ(Views(), sideBySide);
  EXPECT_EQ(CountEars(), 2);
  EXPECT_EQ(zvCameraManager::GetPlayerFromCamera(displays[0]->GetCamera()), players[0]);
  // Only the second pad's stick was pushed, so the first view must still face along +z while the
  // second has swung round towards -z.
  EXPECT_GT(displays[0]->Owner()->Forward().z, 0.9f);
  EXPECT_LT(displays[1]->Owner()->Forward().z, -0.8f) << "each pad turns its own view";
  Picture("split_screen_landscape");

  const auto movie = Spawn(R"({"template": "camera/movie", "position": [6, 3, -12], "rotation": [15, -45, 0]})");
  movie->Get<zvMovieCameraComponent>()->ActivateMovieCamera();
  RunFrames(1);
  EXPECT_EQ(Views(), whole);
  EXPECT_EQ(CountEars(), 1);
  EXPECT_TRUE(zvCameraManager::IsUsingMovieCamera());
  // The movie is shown through the first player's display, which is moved to the movie camera's
  // place.
  EXPECT_TRUE(NearlyEqual(displays[0]->Owner()->Position(), movie->Position()));
  Picture("split_screen_override");

  movie->Get<zvMovieCameraComponent>()->DeActivateMovieCamera();
  RunSeconds(1);
  EXPECT_EQ(Views(), sideBySide);
  // The movie camera stands about 9.4 m from where the first body was spawned, so a distance under
  // 6 m shows that the display has left it and returned to its player.
  EXPECT_LT(Distance(displays[0]->Owner()->Position(), first->Position()), 6);

  // Taller than wide, which turns the split from side by side to stacked.
  Screen::SetResolution(540, 960, false);
  RunFrames(2);
  EXPECT_EQ(Views(), stacked);
  Picture("split_screen_portrait");
}

}  // namespace
}  // namespace game
